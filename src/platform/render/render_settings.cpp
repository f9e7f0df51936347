/*
 * Returns the engine's render settings, adding a module with the default look if there is none
 * yet.
 */
#include "platform/render/render_settings.h"

namespace kr {

RenderSettings& renderSettings(Engine& e) {
    if (RenderSettings* r = e.findModule<RenderSettings>()) return *r;
    return e.addModule(std::make_unique<RenderSettings>());
}

RenderSettings& renderSettings() { return renderSettings(engine()); }

}  // namespace kr
