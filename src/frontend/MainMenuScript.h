#pragma once
// The main menu: play, sound switch, quit dialog.
#include "platform/core/engine.h"

class MainMenuScript : public kr::Component {
    KR_COMPONENT(MainMenuScript)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool helpbool = false;  // the help overlay is showing; no control sets it
};
