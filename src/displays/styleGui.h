#pragma once
// HUD, pause and result screens of the light-bike race levels; on the object "graphics".
// Its behaviour comes with the race displays; the fields other classes read are here.
#include <string>

#include "platform/core/engine.h"
#include "state/screen_rect.h"
#include "state/run_states.h"

class styleGui : public kr::Component {
    KR_COMPONENT(styleGui)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::state::ScreenRect pausePos = {};  // pause button rectangle
    static inline std::string gameMode = kr::runstate::kIdle;  // game state: "Idle", "Pause", "GameOver" or "LevelComplete"
    static inline float deltaTime = 0.0f;  // real seconds between the last two refreshes of _lastframetime
    static inline float _lastframetime = 0.0f;  // real time since start-up at the last refresh
    static inline bool ispaused = false;  // a dialog screen is showing; drives the advert-button pulse

    // ---- per-display state ----
    int totalOpp = 0;  // riders in this round, the player included; 0 outside rounds 1..5
};
