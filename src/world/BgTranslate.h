#pragma once
// Slow drift backwards of far background (clouds, hills).
#include "platform/core/engine.h"

class BgTranslate : public kr::Component {
    KR_COMPONENT(BgTranslate)
public:
    static constexpr kr::Vec3 kVelocity = kr::Vec3::back() * 8.0f;  // own axes, metres per second of game time

    void frameStep() override;
};
