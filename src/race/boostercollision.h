#pragma once
// A boost pickup of the endless road.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class boostercollision : public kr::Component {
    KR_COMPONENT(boostercollision)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int boostCount = 0;  // boost pickups collected
};
