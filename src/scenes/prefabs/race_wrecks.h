#pragma once
// The wrecks on the race road's lanes, from 300 m on up to 100 m short of the finish.
#include <vector>

#include "platform/core/engine.h"

namespace kr::scenes {

// `clearStartLane`: wrecks only in the outer lanes (a level without steering).
std::vector<Ref<GameObject>> buildRaceWrecks(World& world, float finishZ, bool clearStartLane);

}  // namespace kr::scenes
