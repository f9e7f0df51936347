#include "scenes/wiring/TrafficManager_wiring.h"

#include "world/TrafficManager.h"

namespace kr::scenes {

void wire(TrafficManager& traffic, const TrafficRig& rig, const PlayerBikeRig& bike, const Ref<GameObject>& camera) {
    traffic.Player = bike.bike;  // the bike, not the root: it carries the rider whose lap clear stops spawning
    traffic.mainCamera = camera;
    traffic.xAxisLanes.assign(std::begin(kTrafficLanes), std::end(kTrafficLanes));
    traffic.bike = rig.templates();
}

}  // namespace kr::scenes
