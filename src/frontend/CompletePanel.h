#pragma once
// The endless display's level-complete panel. The display sends the win advert itself.
// Each action shows or hides the object the component sits on.
#include "platform/core/engine.h"

class CompletePanel : public kr::Component {
    KR_COMPONENT(CompletePanel)
public:
    // ---- public actions (retained-interface buttons) ----
    void ShowPanel();  // shown
    void HidePanel();  // hidden

private:
    void show(bool on) { gameObject().setActive(on); }
};
