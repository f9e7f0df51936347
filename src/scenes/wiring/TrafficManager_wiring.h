#pragma once
// Wiring of the endless traffic spawner: the bike it spawns ahead of, the camera whose
// far clip sets how far ahead in the objective scene, the lanes and the templates.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"
#include "scenes/prefabs/traffic.h"

class TrafficManager;

namespace kr::scenes {

// Three lanes inside the cars' weaving band 0.83..4.26 of the road -0.6..6.4: the left
// one at its edge, the rider's own lane centre, the right one at its edge.
inline constexpr float kTrafficLanes[3] = {0.9f, 2.9f, 4.2f};

void wire(TrafficManager& traffic, const TrafficRig& rig, const PlayerBikeRig& bike, const Ref<GameObject>& camera);

}  // namespace kr::scenes
