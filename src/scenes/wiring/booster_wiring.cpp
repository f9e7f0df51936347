/*
 * Gives both pickup spawners the same rider, lanes and height, each with its own template as the
 * single entry of its list.
 */
#include "scenes/wiring/booster_wiring.h"

#include "race/booster.h"
#include "race/playerHealthPick.h"

namespace kr::scenes {

void wire(const PickupsRig& pickups, const Ref<GameObject>& rider) {
    const std::vector<float> lanes(std::begin(kPickupLanes), std::end(kPickupLanes));
    // Either spawner may be absent: its block is skipped and the other is still wired.
    if (booster* b = pickups.boosts.get()) {
        b->Player = rider;
        b->xAxisLanes = lanes;
        b->yAxis = 1.2f;  // about the rider's chest: it flies through them
        b->boosters = {pickups.boostTemplate};
    }
    if (playerHealthPick* h = pickups.health.get()) {
        h->Player = rider;
        h->xAxisLanes = lanes;
        h->yAxis = 1.2f;
        h->Pickup = {pickups.healthTemplate};
    }
}

}  // namespace kr::scenes
