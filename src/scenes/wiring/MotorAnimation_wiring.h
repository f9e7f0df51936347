#pragma once
// Wiring of the race bike's look-ahead (sidestep and brake) from its rig.
#include "platform/core/engine.h"

class MotorAnimation;

namespace kr::scenes {

struct RaceBikeRig;

void wire(MotorAnimation& look, const RaceBikeRig& bike);

}  // namespace kr::scenes
