#pragma once
// The heavy-bike showcase rider loop: animate's loop on its own start flag, without the
// cancellations.
#include "world/showcase_loop.h"

class animateHeavy : public ShowcaseLoop<animateHeavy, false> {
    KR_COMPONENT(animateHeavy)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool startAnimation = false;  // the next frame step of any instance restarts the loop
};
