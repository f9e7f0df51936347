#pragma once
// A showcase bike of the menu scenes.
#include "platform/core/engine.h"

class menuBike2 : public kr::Component {
    KR_COMPONENT(menuBike2)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int count = 0;  // showcase step counter
};
