#pragma once
// What the boost and health spawners share: a pickup every `range` seconds of the level,
// a random template in a random lane, ahead of the endless rider.
#include <vector>

#include "platform/core/engine.h"

namespace kr::pickups {

// A copy of a random entry of `templates` at (random lane, y, z), unrotated; none when
// either list is empty (logged once).
GameObject* spawn(const std::vector<Ref<GameObject>>& templates, const std::vector<float>& lanes, float y, float z,
                  const char* owner);

}  // namespace kr::pickups
