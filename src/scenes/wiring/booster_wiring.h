#pragma once
// Wiring of the endless pickups' spawners: the rider they spawn ahead of, the lanes, the
// templates.
#include "scenes/prefabs/pickups.h"

namespace kr::scenes {

// The three lane centres of the endless road (x -0.6 .. 6.4).
inline constexpr float kPickupLanes[] = {0.9f, 2.9f, 4.9f};

void wire(const PickupsRig& pickups, const Ref<GameObject>& rider);

}  // namespace kr::scenes
