#pragma once
// A rival rider of the heavy-bike race levels.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class opponentControl : public kr::Component {
    KR_COMPONENT(opponentControl)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Vec3 dir = kr::Vec3{0.0f, 0.0f, 1.0f};  // race direction
};
