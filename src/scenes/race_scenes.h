#pragma once
// Builders of the four knockout race scenes: light bike "scene" and "sceneNewEnv", heavy
// bike "heavyBike" and "heavyBikeEnvoirment" (scenes/heavy_race_scenes.h). Every one is the
// same race level (`buildRaceLevel`): a look, the road laid per round, the grid, the knockout
// field, the countdown; a rider kit brings what differs by rider family.
#include <functional>
#include <vector>

#include "platform/core/engine.h"

namespace kr::scenes {

namespace race {
struct RaceLook;
}

// The riders a kit puts on the grid: the player's bike (the camera follows it, positions
// count from it) and the five rivals, the knockout field's bike1..bike5 in order.
struct RaceRiders {
    Ref<GameObject> player;
    std::vector<Ref<GameObject>> rivals;
};

// What differs between the rider families of a race level, in the order the level is laid:
// `prepare` (physics layers, sounds and pictures the family uses), `obstacles` on the road
// up to the finish at `finishZ` (wrecks, ramps), `riders` (the rider, its rivals and their
// wiring), `positionNumbers` over the round's riders (the player first), the chase camera
// on "Main Camera" and the HUD on "graphics".
struct RaceRiderKit {
    std::function<void(World&)> prepare;
    std::function<void(World&, float finishZ)> obstacles;
    std::function<RaceRiders(World&, const race::RaceLook&)> riders;
    std::function<void(World&, const std::vector<Ref<GameObject>>& riders)> positionNumbers;
    std::function<void(GameObject& camera, const RaceRiders&)> camera;
    std::function<void(World&, GameObject& graphics, int round)> hud;
};

void buildRaceLevel(Engine& engine, const race::RaceLook& look, const RaceRiderKit& kit);

void buildRaceScene(Engine& engine);  // "scene"
void buildSceneNewEnv(Engine& engine);

}  // namespace kr::scenes
