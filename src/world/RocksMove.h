#pragma once
// Slower drift backwards of roadside rocks and scrub.
#include "platform/core/engine.h"

class RocksMove : public kr::Component {
    KR_COMPONENT(RocksMove)
public:
    static constexpr kr::Vec3 kVelocity = kr::Vec3::back() * 4.0f;  // own axes, metres per second of game time

    void frameStep() override;
};
