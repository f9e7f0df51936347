#pragma once
// Spawns health pickups ahead of the endless rider.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class playerHealthPick : public kr::Component {
    KR_COMPONENT(playerHealthPick)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool gameStatus = true;  // spawning is allowed
};
