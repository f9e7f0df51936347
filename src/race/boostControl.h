#pragma once
// The boost meter of the light-bike race level "sceneNewEnv".
#include "platform/core/engine.h"

class boostControl : public kr::Component {
    KR_COMPONENT(boostControl)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool runBoost = false;  // nothing reads it
    static inline bool booster = false;  // only ever cleared
};
