#pragma once
// Pays points for the player's blows that land on rivals (light bike, endless).
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class scoreOnAttack : public kr::Component {
    KR_COMPONENT(scoreOnAttack)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool opponentCrashedonce = false;  // a knock-down bonus may be paid
};
