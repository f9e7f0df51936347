#include "scenes/placeholder_scene.h"

#include "platform/core/engine.h"
#include "state/object_names.h"

namespace kr::scenes {

void buildPlaceholderScene(Engine& engine) {
    // A plain object until the renderer's camera component lands.
    GameObject* camera = engine.world().create(kr::names::kMainCamera);
    camera->tag = kr::tags::kMainCamera;
}

}  // namespace kr::scenes
