#pragma once
// The garage showcase rider loop (punch, drive, one-wheel, kick, stunt), restarted by the
// garage through the shared start flag; each step cancels the one before.
#include "world/showcase_loop.h"

class animate : public ShowcaseLoop<animate, true> {
    KR_COMPONENT(animate)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool startAnimation = false;  // the next frame step of any instance restarts the loop
};
