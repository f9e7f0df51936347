#pragma once
// Carries the endless rider's root forward by fixed steps per frame: 0.9 while riding,
// 2.4 while boosting. Stops while the rider is down, dead or through, and whenever the
// HUD is not "Idle". Sits on the root "PlayerRoot".
#include "platform/core/engine.h"

class playerTranslate : public kr::Component {
    KR_COMPONENT(playerTranslate)
public:
    kr::Ref<kr::GameObject> childplayer;  // the object carrying endlessmodeControl

    static constexpr float kRide = 0.9f;   // per frame step
    static constexpr float kBoost = 1.5f;  // added while boosting

    void frameStep() override;
};
