#pragma once
// The traffic of the light-bike endless scenes: the spawner's object and the templates
// it copies, as the rider's gun and crash rules expect them:
//
//   "TrafficManager"                TrafficManager (unwired: see scenes/wiring)
//   car templates                   "whictecar", "CarParent", "greyCar", "blackParent",
//     (copies "<name>(Clone)")      "car5parent"; tag "hurdle", pivot 0.88 up (the
//                                   spawn height) with the model on the ground; a box
//                                   collider on the root, so the gun's ray names the car;
//                                   move (looks ahead from its "nose"), hideit and a
//                                   source for the passing sound, run or runing spinning
//                                   the two axles and bobbing the "carShell"
//   obstacle templates              "barrier", "cones", "block": tag "hurdle", lying on
//                                   their back for the spawner's turn; hideit removes them
//                                   once passed; the crate breaks (DestroyIntoPieces) into
//   "crateDebris"                   planks blown apart, gone after 3 s (destroy), with a
//                                   crack (soundPlay)
#include <vector>

#include "platform/core/engine.h"

namespace kr::scenes {

// Breakable crates and their planks: the planks never touch the crate they came from.
constexpr int kBreakableLayer = 10;
constexpr int kDebrisLayer = 11;

struct TrafficRig {
    Ref<GameObject> manager;                 // "TrafficManager"
    std::vector<Ref<GameObject>> cars;       // the five car templates, in the order above
    std::vector<Ref<GameObject>> obstacles;  // empty when built without
    Ref<GameObject> debris;                  // "crateDebris"
    // Everything the spawner copies: the cars, then the obstacles.
    std::vector<Ref<GameObject>> templates() const;
};

// Obstacles only where the spawner stands them up ("endlessMode"); a scene that keeps the
// templates' rotation ("knockout") gets cars only.
TrafficRig buildTraffic(World& world, bool withObstacles);

}  // namespace kr::scenes
