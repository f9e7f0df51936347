#pragma once
// The fat rival rider of the endless road.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class controls : public kr::Component {
    KR_COMPONENT(controls)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Vec3 dir = kr::Vec3{0.0f, 0.0f, 1.0f};  // forward
};
