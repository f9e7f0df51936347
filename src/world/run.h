#pragma once
// A showcase rider or car that rides on the spot: loops its clip `race1` on its own
// animation player and spins its two wheel models about their own z axis.
#include <string>

#include "platform/core/engine.h"

class run : public kr::Component {
    KR_COMPONENT(run)
public:
    kr::Ref<kr::GameObject> player;  // kept for the scene; nothing reads it
    std::string race1;               // clip name on the own animation player
    bool xScale = false;             // mirror the object (it faces the other way)
    kr::Ref<kr::GameObject> wheelFL, wheelRL;

    static constexpr float kWheelDegreesPerSecond = 1000;
    static constexpr kr::Vec3 kWheelAxis = kr::Vec3::forward();

    void start() override;
    void frameStep() override;
};
