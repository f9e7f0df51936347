#pragma once
// Side probes of the race rider: each frame a ray 10 long to either side tells whether a
// rival rides beside it (PlayerControl::rivalOnLeft / rivalOnRight).
#include "platform/core/engine.h"

class attackRivals : public kr::Component {
    KR_COMPONENT(attackRivals)
public:
    void frameStep() override;

    static constexpr float kReach = 10.0f;
};
