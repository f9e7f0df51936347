#pragma once
// A conveyor: slides its object sideways (own right) at a steady speed.
#include "platform/core/engine.h"

class trackMove : public kr::Component {
    KR_COMPONENT(trackMove)
public:
    static constexpr kr::Vec3 kVelocity = kr::Vec3::right() * 15.0f;  // own axes, metres per second of game time

    void frameStep() override;
};
