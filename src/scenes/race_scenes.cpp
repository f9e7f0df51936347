#include "scenes/race_scenes.h"

#include "scenes/placeholder_scene.h"

namespace kr::scenes {

// Placeholders: an empty scene with its camera until the race tracks are built.
void buildRaceScene(Engine& e) { buildPlaceholderScene(e); }
void buildSceneNewEnv(Engine& e) { buildPlaceholderScene(e); }
void buildHeavyBike(Engine& e) { buildPlaceholderScene(e); }
void buildHeavyBikeEnvoirment(Engine& e) { buildPlaceholderScene(e); }

}  // namespace kr::scenes
