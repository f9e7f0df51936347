#pragma once
// What the fingers on the screen hold, for the tall race riders' touch steps: every finger
// down on an area holds it, whatever the other fingers do (one thumb brakes or boosts while
// the other strikes), and a tap that began and ended between two physics steps still asks
// for its blow or stunt.
#include <vector>

#include "platform/core/engine.h"
#include "state/screen_rect.h"

namespace kr {
class Input;
}

namespace kr::race {

struct FingerAreas {
    state::ScreenRect brake, punch, stunt, kick, boost;
};

struct FingerHolds {
    bool lifted = false;  // a finger ended or was cancelled
    bool brake = false, punch = false, stunt = false, kick = false, boost = false;
};

// `pendingTaps`: GUI points of taps no physics step saw (the holds wait for a finger still down).
FingerHolds readFingers(const Input& in, float screenH, const FingerAreas& areas, const std::vector<Vec2>& pendingTaps);

// While `shown`, the punch, kick, stunt and brake areas are registered as on-screen controls
// (so a key presses them as a thumb would), owned by `owner`; otherwise they are dropped.
void syncRideControls(bool shown, const FingerAreas& areas, const Component* owner);

// Adds this frame's new touches to `pendingTaps` when no physics step ran in the frame.
void stashTaps(const Input& in, float screenH, std::vector<Vec2>& pendingTaps);

}  // namespace kr::race
