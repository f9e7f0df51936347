/*
 * Connects the traffic spawner to the bike, camera, lanes and car templates, and can pair the cars
 * for missions with high car targets. missionPairsCars makes that choice from the mission number,
 * and pairCars adds the convoys.
 */
#include "scenes/wiring/TrafficManager_wiring.h"

#include "displays/MissionSet.h"
#include "world/TrafficManager.h"
#include "world/convoy.h"

namespace kr::scenes {

void wire(TrafficManager& traffic, const TrafficRig& rig, const PlayerBikeRig& bike, const Ref<GameObject>& camera) {
    traffic.Player = bike.bike;  // the bike, not the root: it carries the rider whose lap clear stops spawning
    traffic.mainCamera = camera;
    traffic.xAxisLanes.assign(std::begin(kTrafficLanes), std::end(kTrafficLanes));
    traffic.bike = rig.templates();
}

bool missionPairsCars(int mission) {
    // Numbers outside 1..kMissions never reach targetsFor.
    if (mission < 1 || mission > MissionSet::kMissions) return false;
    const auto targets = MissionSet::targetsFor(mission);
    // A sum of exactly 30 stays unpaired; 31 pairs.
    return targets[MissionSet::kCarHits] + targets[MissionSet::kCarsPassed] > kMostCarsUnpaired;
}

void pairCars(const TrafficRig& rig) {
    const size_t n = rig.cars.size();
    for (size_t i = 0; i < n; ++i) {
        auto* pair = rig.cars[i]->addComponent<convoy>();
        // The modulo wraps the last car round to the first: of three cars, 0 brings 1, 1 brings 2
        // and 2 brings 0.
        pair->follower = rig.cars[(i + 1) % n];
        pair->lanes.assign(std::begin(kTrafficLanes), std::end(kTrafficLanes));
        pair->gap = kPairGap;
    }
}

}  // namespace kr::scenes
