#pragma once
// The garage showcase rider loop (punch, drive, stunt, kick).
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class animate : public kr::Component {
    KR_COMPONENT(animate)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool startAnimation = false;  // the next frame step of any instance restarts the loop
};
