#include "scenes/placeholder_scene.h"

#include "platform/core/engine.h"
#include "state/object_names.h"

namespace kr::scenes {

void buildPlaceholderScene(Engine& engine) {
    // The camera object only, without a camera component: a scene whose builder is still
    // to come draws nothing, which the render test tells apart from content scenes.
    GameObject* camera = engine.world().create(kr::names::kMainCamera);
    camera->setTag(kr::tags::kMainCamera);
}

}  // namespace kr::scenes
