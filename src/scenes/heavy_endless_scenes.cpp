#include "scenes/heavy_endless_scenes.h"

#include "scenes/placeholder_scene.h"

namespace kr::scenes {

// Placeholders: an empty scene with its camera until the heavy-bike endless rig is built.
void buildHeavybikeGame(Engine& e) { buildPlaceholderScene(e); }
void buildHeavybikeGameNew(Engine& e) { buildPlaceholderScene(e); }

}  // namespace kr::scenes
