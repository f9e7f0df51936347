#pragma once
// Wiring of the race position numbers: one over every bike in the round, each counting
// the round's other bikes ahead of its own (`positionss` on the light bikes,
// `positioningText` on the heavy race's).
#include <vector>

#include "platform/core/engine.h"

namespace kr::scenes {

// `bikes`: the round's riders (the player's bike among them), each carrying its number
// (buildPositionNumber). A number compares its bike with up to five others.
void wirePositionNumbers(const std::vector<Ref<GameObject>>& bikes, const Ref<GameObject>& playerBike);
// The same for the heavy race's numbers (buildHeavyPositionNumber).
void wirePositioningTexts(const std::vector<Ref<GameObject>>& bikes, const Ref<GameObject>& playerBike);

}  // namespace kr::scenes
