#pragma once
// The boost meter of the tall rider ("heavyBikeEnvoirment", "heavybikeGame").
#include "platform/core/engine.h"

class tallguyboost : public kr::Component {
    KR_COMPONENT(tallguyboost)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool runBoost = false;  // nothing reads it
    static inline bool booster = false;  // only ever cleared
};
