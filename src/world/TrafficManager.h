#pragma once
// Spawns the traffic of the endless road.
#include "platform/core/engine.h"

class TrafficManager : public kr::Component {
    KR_COMPONENT(TrafficManager)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool gameStatus = false;  // spawning is allowed; set when the component starts
};
