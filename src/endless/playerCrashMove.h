#pragma once
// Moves the left rival column aside while the endless rider is down.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class playerCrashMove : public kr::Component {
    KR_COMPONENT(playerCrashMove)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool skip = false;  // the endless rider skipped its fall time
    static inline bool playerCrashed = false;  // the endless rider is down
};
