#pragma once
// Hit receiver of the heavy-bike race rivals.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class attacked : public kr::Component {
    KR_COMPONENT(attacked)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int count = 0;  // landed hits, shared by all rivals of the level
};
