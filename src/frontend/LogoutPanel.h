#pragma once
// The account panel of the front end: log out of the host's account.
// Each action shows or hides the object the component sits on.
#include "platform/core/engine.h"

class LogoutPanel : public kr::Component {
    KR_COMPONENT(LogoutPanel)
public:
    // ---- public actions (retained-interface buttons) ----
    void ShowPanel();   // AdCom, shown
    void HidePanel();   // AdHome, hidden
    void LogoutGame();  // the host logs the player out

private:
    void show(bool on) { gameObject().setActive(on); }
};
