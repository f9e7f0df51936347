#pragma once
// Chase camera of the light-bike riders; on "Main Camera".
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class MotorCamera : public kr::Component {
    KR_COMPONENT(MotorCamera)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool reverse = false;  // the lap is won and the camera faces the rider
    static inline int Switch = 0;  // nothing reads it
    static inline bool afterboost = false;  // a boost has ended; the camera eases back to distance 8
    static inline bool followPlayer = false;  // the camera follows
};
