#pragma once
// The level-choice panel of the garage: opening and closing it both tell the publisher
// the player is choosing a level.
// Each action shows or hides the object the component sits on.
#include "platform/core/engine.h"

class LevelPanel : public kr::Component {
    KR_COMPONENT(LevelPanel)
public:
    // ---- public actions (retained-interface buttons) ----
    void ShowPanel();  // AdLevelChoose, shown
    void HidePanel();  // AdLevelChoose, hidden

private:
    void show(bool on) { gameObject().setActive(on); }
};
