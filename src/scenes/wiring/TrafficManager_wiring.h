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

// The objective scenes' traffic for the missions that count many cars: every car brings
// the next car template along one lane over (`convoy`), so the cars come twice as close
// as the spawn pace alone brings them. The spawn pace brings about 30 cars in the first
// two and a half minutes and 20 a minute after that: missions 4 to 6 count 45 to 80
// (wrecked and passed), which would take 3.5 to 5 minutes of riding; paired, 2.3 to 3.
inline constexpr float kPairGap = 30.0f;  // metres between a pair's cars: 0.55 s at the plain pace
inline constexpr int kMostCarsUnpaired = 30;
bool missionPairsCars(int mission);  // its car objectives ask for more than kMostCarsUnpaired
void pairCars(const TrafficRig& rig);

}  // namespace kr::scenes
