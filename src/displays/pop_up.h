#pragma once
// Floating texts ("+50", checkpoint times): the template's text is set, a copy is placed
// and destroyed after the pop-up's life, so a long run does not pile them up. Setting
// the template's text first is deliberate: copies made later show the same text, as the
// scenes' templates expect.
#include <string>

#include "platform/core/engine.h"

namespace kr::display {

inline constexpr float kPopUpLife = 1.5f;  // seconds a pop-up floats before it goes

// Pop-ups farther than this from the camera grow with the distance, so one over a car far
// down the road keeps about the size on screen it has at this distance (up to
// kPopUpMaxGrowth times its made size).
inline constexpr float kPopUpReadableDistance = 20.0f;
inline constexpr float kPopUpMaxGrowth = 4.0f;
float popUpGrowthAt(float distance);
// `copy` kept at a readable size from then on (see ReadablePopUp).
void keepReadable(GameObject& copy);

// Does nothing without a template. Returns the copy (valid for this frame).
GameObject* popUp(const Ref<GameObject>& tmpl, const std::string& text, Vec3 at, float life = kPopUpLife);
// The text of the first 3D text under `go` (inactive children included).
void setPopUpText(GameObject& go, const std::string& text);

}  // namespace kr::display
