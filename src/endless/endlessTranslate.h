#pragma once
// Carries a tall rival forward with the rider, 0.9 per frame step along the root's own
// -x (the root is turned so that its left points down the road). Stops while the rider
// is down or through, the HUD is not "Idle", or the rival is down or dying.
#include "platform/core/engine.h"

class endlessTranslate : public kr::Component {
    KR_COMPONENT(endlessTranslate)
public:
    kr::Ref<kr::GameObject> childplayer;                          // the tall rival's rider
    bool playerCrashed = false, start = false, lapclear = false;  // copies from the controller
    kr::Ref<kr::GameObject> player;                               // the player's bike

    static constexpr float kRide = 0.9f;

    void frameStep() override;
};
