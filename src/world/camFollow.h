#pragma once
// Chase camera of the heavy-bike riders; on "Main Camera".
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include "platform/core/engine.h"

class camFollow : public kr::Component {
    KR_COMPONENT(camFollow)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool follow = false;  // the camera follows
    static inline bool reverse = false;  // the lap is won and the camera faces the rider
    static inline int Switch = 0;  // nothing reads it
    static inline bool afterboost = false;  // a boost has ended
};
