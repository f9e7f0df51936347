#pragma once
// Carries a marker (a column anchor, the boost-end marker) forward with the rider, 0.9
// per frame step, while the run is under way, the rider is up and the HUD is "Idle".
#include "platform/core/engine.h"

class targetMove : public kr::Component {
    KR_COMPONENT(targetMove)
public:
    kr::Ref<kr::GameObject> player;  // the rider's bike, carrying the controller
    bool playerCrashed = false;
    bool start = false;

    static constexpr float kRide = 0.9f;

    void frameStep() override;
};
