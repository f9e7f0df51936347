#pragma once
// Where the F3 frame-time overlay sits: one line of small text along the middle of the
// bottom edge, below the on-screen controls and clear of the HUD's corners (coin, score,
// timer, distance) and of the page titles at the top.
#include <algorithm>

#include "platform/gui/rect.h"

namespace kr {

inline constexpr float kFrameTimesLineHeight = 16.0f;
inline constexpr int kFrameTimesFontSize = 11;

// GUI pixels for a screen of w x h.
inline Rect frameTimesBox(int w, int h) {
    const float width = std::min(480.0f, float(w));
    return {(float(w) - width) / 2, float(h) - kFrameTimesLineHeight, width, kFrameTimesLineHeight};
}

}  // namespace kr
