#pragma once
// Spawns health pickups ahead of the endless rider.
#include "platform/core/engine.h"

class playerHealthPick : public kr::Component {
    KR_COMPONENT(playerHealthPick)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool gameStatus = true;  // spawning is allowed
};
