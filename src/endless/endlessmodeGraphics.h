#pragma once
// HUD, pause and result screens and the run state of the four endless scenes; on the object "graphics".
#include <string>

#include "platform/core/engine.h"
#include "state/screen_rect.h"
#include "state/run_states.h"

class endlessmodeGraphics : public kr::Component {
    KR_COMPONENT(endlessmodeGraphics)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool ispaused = false;  // a pause or end screen is up
    static inline kr::state::ScreenRect pausePos = {};  // pause button rectangle
    static inline std::string gameMode = kr::runstate::kIdle;  // run state: "Idle", "Pause", "GameOver" or "LevelComplete"
    static inline int adCount = 0;  // advert counter
    static inline bool isClear = false;  // the level-complete screen is up; stops the cameras
    static inline float deltaTime = 0.0f;  // real seconds between the last two refreshes of _lastframetime
    static inline float _lastframetime = 0.0f;  // real time since start-up at the last refresh
};
