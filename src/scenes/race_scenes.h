#pragma once
// Builders of the four knockout race scenes: light bike "scene" and "sceneNewEnv", heavy
// bike "heavyBike" and "heavyBikeEnvoirment".
namespace kr {
class Engine;
}

namespace kr::scenes {

void buildRaceScene(Engine& engine);  // "scene"
void buildSceneNewEnv(Engine& engine);
void buildHeavyBike(Engine& engine);
void buildHeavyBikeEnvoirment(Engine& engine);

}  // namespace kr::scenes
