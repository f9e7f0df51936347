#pragma once
// The race position floating over a light race bike: a 3D text child high enough to clear
// the rider, and the `positionss` that keeps it current (unwired: see scenes/wiring).
#include "platform/core/engine.h"

namespace kr::scenes {

// Returns the number's text object.
GameObject* buildPositionNumber(World& world, GameObject* bike);

}  // namespace kr::scenes
