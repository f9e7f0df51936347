#pragma once
// The missions of objective mode: targets, progress badges and the level unlocks.
#include <string>

#include "platform/core/engine.h"
#include "state/run_states.h"

class MissionSet : public kr::Component {
    KR_COMPONENT(MissionSet)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline std::string gameMode = kr::runstate::kIdle;  // copy of the endless HUD's game state
    static inline int cash = 0;  // the run's score, the "cash" objective
    static inline int cashTarget = 0;  // score target of the current mission
    static inline float MAX_HEALTH = 0.0f;  // read by nobody
    static inline float MAX_HEALTH1 = 0.0f;  // read by nobody
    static inline float MAX_HEALTH2 = 0.0f;  // read by nobody
    static inline float MAX_HEALTH3 = 0.0f;  // read by nobody
    static inline float MAX_HEALTH4 = 0.0f;  // read by nobody
    static inline float MAX_HEALTH5 = 0.0f;  // read by nobody
    static inline float MAX_HEALTH6 = 0.0f;  // read by nobody
};
