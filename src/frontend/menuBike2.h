#pragma once
// A showcase bike of the menu scenes.
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class menuBike2 : public kr::Component {
    KR_COMPONENT(menuBike2)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int count = 0;  // showcase step counter
};
