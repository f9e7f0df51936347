#pragma once
// The game's own exit panel. Opening it first asks the host whether the game shows its
// own panel: when the host says no, the host's exit dialog is shown instead (AdQuitFrom).
#include "platform/core/engine.h"

class ExitPanel : public kr::Component {
    KR_COMPONENT(ExitPanel)
public:
    // ---- public actions (retained-interface buttons) ----
    void ShowPanel();  // the exit check; its answer: AdCom, shown
    void HidePanel();  // AdHome, hidden
    void QuitGame();   // AdQuit: the host closes the game
};
