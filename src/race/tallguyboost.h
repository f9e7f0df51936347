#pragma once
// The boost meter of the tall rider ("heavyBikeEnvoirment", "heavybikeGame").
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class tallguyboost : public kr::Component {
    KR_COMPONENT(tallguyboost)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool runBoost = false;  // nothing reads it
    static inline bool booster = false;  // only ever cleared
};
