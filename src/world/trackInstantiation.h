#pragma once
// Lays the finite track of the heavy-bike race levels.
#include "platform/core/engine.h"

class trackInstantiation : public kr::Component {
    KR_COMPONENT(trackInstantiation)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    // Nothing uses it.
    static inline kr::Ref<kr::GameObject> audioSource;
};
