#pragma once
// Spawns boost pickups ahead of the endless rider.
#include "platform/core/engine.h"

class booster : public kr::Component {
    KR_COMPONENT(booster)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool gameStatus = true;  // spawning is allowed
};
