#pragma once
// What the menu showcase carriers do alike: spin their wheels, mirror the model between
// moves by negating its x scale, and play a sound once per move unless the main menu's
// help overlay is up.
#include <string>

#include "endless/rider_rig.h"
#include "platform/core/engine.h"

namespace kr::showcase {

// Turns both wheels about their own z axis (either may be missing).
void spinWheels(const Ref<GameObject>& front, const Ref<GameObject>& rear, float degrees);

// A model is mirrored while its x scale is negative; carriers are scaled 1.5 or more, so
// the thresholds tell a mirrored model from a plain one. Each returns whether it flipped.
bool mirrorIfPlain(Transform& t);       // x scale >= 1.5: negate it
bool unmirrorIfMirrored(Transform& t);  // x scale <= -1.5: negate it
// The rule both flips follow, on the x scale alone.
float flippedScaleX(float x, bool towardMirrored);

// Plays `sound` on the carrier's own source when `playOnce` is set and the help overlay is
// not shown, then clears `playOnce`.
void soundOnce(const RiderRig& rig, bool& playOnce, const std::string& sound);

}  // namespace kr::showcase
