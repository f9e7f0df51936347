#pragma once
// The heavy-bike showcase rider loop.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class animateHeavy : public kr::Component {
    KR_COMPONENT(animateHeavy)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool startAnimation = false;  // the next frame step of any instance restarts the loop
};
