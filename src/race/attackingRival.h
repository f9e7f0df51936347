#pragma once
// Side probes of the tall rider: tells tallguyControls whether a rival rides beside it on
// the right or the left, so that the rider turns towards it before a punch or kick.
#include "platform/core/engine.h"

class attackingRival : public kr::Component {
    KR_COMPONENT(attackingRival)
public:
    static constexpr float kReach = 10.0f;

    void frameStep() override;
};
