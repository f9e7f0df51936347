#pragma once
// A boost pickup of the endless road.
#include "platform/core/engine.h"

class boostercollision : public kr::Component {
    KR_COMPONENT(boostercollision)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int boostCount = 0;  // boost pickups collected
};
