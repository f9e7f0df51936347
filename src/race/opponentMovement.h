#pragma once
// Steers the two rival columns of the endless road.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class opponentMovement : public kr::Component {
    KR_COMPONENT(opponentMovement)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool skip = false;  // the endless rider skipped its fall time
    static inline bool playerCrashed = false;  // the endless rider is down
    static inline bool oppocrashed = false;  // the middle bike of the left column is knocked down
    static inline bool rightoppocrashed = false;  // the middle bike of the right column is knocked down
};
