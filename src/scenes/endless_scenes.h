#pragma once
// Builders of the endless scenes: "endlessMode" (endless and time runs) and "knockout"
// (objective runs, the same road with the mission checker) on the light bike; the heavy
// bike's "heavybikeGame" and "heavybikeGameNew" are the same scenes with another rider kit.
#include <functional>

#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/prefabs/endless_road.h"
#include "scenes/prefabs/player_bike.h"
#include "scenes/wiring/endlessmodeControl_wiring.h"

class GamePanel;

namespace kr::scenes {

// What differs between the rider families of an endless scene: the rider's prefab, the
// look of the world around it, its chase camera, the wiring of its controller (with the
// scene parts only it uses: wreck templates, skip panel, hit scorers) and its on-screen
// controls, which the countdown shows when it ends. `road`, when set, dresses the road
// pieces and tunnel after they are laid (the heavy scenes' own look).
struct EndlessRiderKit {
    std::function<PlayerBikeRig(World&)> prefab;
    std::function<void(World&)> look;
    std::function<void(GameObject& camera, const PlayerBikeRig&)> camera;
    std::function<void(World&, const PlayerBikeRig&, EndlessRiderScene&)> wireRider;
    std::function<GamePanel*(World&, const PlayerBikeRig&)> controls;
    std::function<void(const EndlessRoad&)> road;
};

void buildEndlessScene(Engine& engine, bool objective, const EndlessRiderKit& kit);

void buildEndlessMode(Engine& engine);
void buildKnockout(Engine& engine);

}  // namespace kr::scenes
