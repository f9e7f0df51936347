#pragma once
// One finger as the game sees it in a frame. Positions are pixels with the origin at
// the bottom-left corner of the screen, as a phone reports them.
#include "platform/math/vec.h"

namespace kr {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

const char* toString(TouchPhase p);

struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Cancelled;
    Vec2 position;
    Vec2 deltaPosition;  // since the finger's previous frame; zero on Began
    bool ending() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace kr
