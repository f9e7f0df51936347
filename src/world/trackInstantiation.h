#pragma once
// Lays the finite track of the heavy-bike race levels.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class trackInstantiation : public kr::Component {
    KR_COMPONENT(trackInstantiation)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    // Nothing uses it. The audio source's object until platform/audio lands.
    static inline kr::Ref<kr::GameObject> audioSource;
};
