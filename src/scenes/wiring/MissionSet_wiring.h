#pragma once
// Wiring of the objective-mode missions on "graphics": the rider, the finish gate it
// moves ahead when the mission is met, and the badge pictures.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"

class MissionSet;

namespace kr::scenes {

struct MissionGateRig {
    Ref<GameObject> gate;          // "lapComplete": arch and trigger across the road, parked behind the start
    Ref<GameObject> snowEntrance;  // "snowEnterance": moved along with the gate
};

// The gate and the snow-entrance marker the missions move.
MissionGateRig buildMissionGate(World& world);

void wire(MissionSet& missions, const PlayerBikeRig& bike, const MissionGateRig& gate);

}  // namespace kr::scenes
