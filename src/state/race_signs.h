#pragma once
// The words of the short sign a race shows near the top centre when a blow knocks a rider
// down: a rival knocked down drops back behind the camera, where only the score would say so.
#include "state/words.h"

namespace kr::racesigns {

using Words = kr::Words;

inline constexpr Words kRivalDown{"Knocked down!", "击倒对手!"};
inline constexpr Words kRiderDown{"You're down!", "你被击倒了!"};

inline constexpr float kShowFor = 1.0f;  // seconds of game time the sign stays

}  // namespace kr::racesigns
