#pragma once
// The endless display's game-over panel. The display sends the lost advert itself.
// Each action shows or hides the object the component sits on.
#include "platform/core/engine.h"

class OverPanel : public kr::Component {
    KR_COMPONENT(OverPanel)
public:
    // ---- public actions (retained-interface buttons) ----
    void ShowPanel();  // shown
    void HidePanel();  // hidden

private:
    void show(bool on) { gameObject().setActive(on); }
};
