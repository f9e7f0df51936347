#pragma once
// Spawns the traffic of the endless road.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class TrafficManager : public kr::Component {
    KR_COMPONENT(TrafficManager)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool gameStatus = false;  // spawning is allowed; set when the component starts
};
