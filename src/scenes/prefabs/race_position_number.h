#pragma once
// The race position floating over a race bike: a 3D text child high enough to clear the
// rider, and the component that keeps it current (unwired: see scenes/wiring): `positionss`
// on the light bikes, `positioningText` on the heavy race's.
#include "platform/core/engine.h"

namespace kr::scenes {

// Paths of the number's text object under its bike.
inline constexpr const char* kPositionNumber = "positionNo";
inline constexpr const char* kHeavyPositionNumber = "positionMount/positionNo";

// Returns the number's text object.
GameObject* buildPositionNumber(World& world, GameObject* bike);
// Under a bike on the heavy bike's frame: positioningText turns the text to its own fixed
// angles, so a mount turns those to face the chase camera as the light bikes' numbers do.
GameObject* buildHeavyPositionNumber(World& world, GameObject* bike);

}  // namespace kr::scenes
