#pragma once
// The flyover sections of the heavy-bike race road: a ramp across the road with a deck
// at its top, and the ground beyond it that the bikes land on. The riders' rules act on
// the two trigger volumes of each section: "flyoverStart" at the ramp's foot frees the
// bikes' fall (and sets their drag by speed), "flyoverend" past the landing holds them at
// ride height again. Off the sections the bikes glide over the road without touching it.
#include <vector>

#include "platform/core/engine.h"

namespace kr::scenes {

struct RampSection {
    Ref<GameObject> start, end;  // "flyoverStart", "flyoverend"
    float footZ = 0;             // where the slope leaves the road
};

// Ramp geometry along the road (z) and up (y), in metres.
inline constexpr float kRampLength = 24.0f, kRampHeight = 2.4f, kRampDeck = 16.0f;
// Ground from the start volume to the end volume: the longest jump lands on it.
inline constexpr float kRampLanding = 150.0f;

// Sections a third and two thirds of the way to the finish at `finishZ`, on `layer`
// (the finish's, which the bikes' tails and probes never enter).
std::vector<RampSection> buildRaceRamps(World& world, float finishZ, int layer);

}  // namespace kr::scenes
