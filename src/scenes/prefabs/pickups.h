#pragma once
// The endless road's boost and health pickups: a template of each (a floating nitro
// canister, a floating green cross, each a trigger volume with its collision component
// and collect sound), and the "pickups" object with the two spawners that copy them
// ahead of the rider.
#include "platform/core/engine.h"

class booster;
class playerHealthPick;

namespace kr::scenes {

struct PickupsRig {
    Ref<GameObject> boostTemplate, healthTemplate;
    Ref<booster> boosts;
    Ref<playerHealthPick> health;
};

PickupsRig buildPickups(World& world);

}  // namespace kr::scenes
