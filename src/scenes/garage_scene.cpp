#include "scenes/front_end_scenes.h"

#include "scenes/placeholder_scene.h"

namespace kr::scenes {

// Placeholder: an empty scene with its camera until the garage is built.
void buildGarage(Engine& e) { buildPlaceholderScene(e); }

}  // namespace kr::scenes
