#pragma once
// The garage showcase rider loop (punch, drive, stunt, kick).
#include "platform/core/engine.h"

class animate : public kr::Component {
    KR_COMPONENT(animate)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool startAnimation = false;  // the next frame step of any instance restarts the loop
};
