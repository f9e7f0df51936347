#pragma once
// A conveyor: slides its object backwards (own -z) at road speed.
#include "platform/core/engine.h"

class tracktranslate : public kr::Component {
    KR_COMPONENT(tracktranslate)
public:
    static constexpr kr::Vec3 kVelocity = kr::Vec3::back() * 15.0f;  // own axes, metres per second of game time

    void frameStep() override;
};
