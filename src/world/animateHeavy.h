#pragma once
// The heavy-bike showcase rider loop.
#include "platform/core/engine.h"

class animateHeavy : public kr::Component {
    KR_COMPONENT(animateHeavy)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool startAnimation = false;  // the next frame step of any instance restarts the loop
};
