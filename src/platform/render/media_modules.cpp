/*
 * Passes the engine to each module's accessor in a fixed order; the returned modules are not
 * needed here.
 */
#include "platform/render/media_modules.h"

#include "platform/audio/audio.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"

namespace kr {

void installMediaModules(Engine& e) {
    resources(e);
    audio(e);
    meshes(e);
    renderSettings(e);
}

}  // namespace kr
