#pragma once
// Carries a fat rival forward with the rider, 0.9 per frame step along the root's own
// +z. A fat rival that is down slides on at 0.8 whatever the run's state, so it falls
// back slowly behind the rider.
#include "platform/core/engine.h"

class fatguyTranslate : public kr::Component {
    KR_COMPONENT(fatguyTranslate)
public:
    kr::Ref<kr::GameObject> childplayer;  // the fat rival's rider
    bool start = false;                   // copy of the controller's startGame

    static constexpr float kRide = 0.9f;
    static constexpr float kSlide = 0.8f;

    void frameStep() override;
};
