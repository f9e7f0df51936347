#pragma once
// The panel that offers to skip the fall time after a knock-down (endless rider). While it
// shows, game time stands still, so the fall time does not run out behind it.
#include "platform/core/engine.h"

class SkipPanel : public kr::Component {
    KR_COMPONENT(SkipPanel)
public:
    // ---- public actions (the rider and the panel's own buttons) ----
    void ShowPanel();  // time scale 0, the in-game pause advert, shown
    void HidePanel();  // time scale 1, hidden
};
