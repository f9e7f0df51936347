#include "scenes/placeholder_scene.h"

#include "platform/core/engine.h"

namespace kr::scenes {

void buildPlaceholderScene(Engine& engine) {
    // A plain object until the renderer's camera component lands.
    GameObject* camera = engine.world().create("Main Camera");
    camera->tag = "MainCamera";
}

}  // namespace kr::scenes
