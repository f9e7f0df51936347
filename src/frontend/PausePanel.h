#pragma once
// The endless display's pause panel: pausing is the publisher's interstitial moment.
// The display stops game time itself.
// Each action shows or hides the object the component sits on.
#include "platform/core/engine.h"

class PausePanel : public kr::Component {
    KR_COMPONENT(PausePanel)
public:
    // ---- public actions (retained-interface buttons) ----
    void ShowPanel();  // AdPause (native then interstitial), shown
    void HidePanel();  // hidden

private:
    void show(bool on) { gameObject().setActive(on); }
};
