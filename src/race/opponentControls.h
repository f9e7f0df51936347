#pragma once
// A rival rider of the light-bike race levels.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class opponentControls : public kr::Component {
    KR_COMPONENT(opponentControls)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Vec3 dir = kr::Vec3{0.0f, 0.0f, 1.0f};  // race direction

    bool crashed = false;  // knocked down; hit scoring looks at it after a blow
};
