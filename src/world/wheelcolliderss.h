#pragma once
// A showcase bike driven by its rear wheel collider: a gentle torque when it starts,
// then a steady one every frame step, its wheel model spinning and its clip playing.
#include <string>

#include "platform/core/engine.h"

class wheelcolliderss : public kr::Component {
    KR_COMPONENT(wheelcolliderss)
public:
    kr::Ref<kr::GameObject> FrontLeftWheel;  // kept for the scene; nothing reads it
    kr::Ref<kr::GameObject> BackLeftWheel;   // carries the WheelCollider that drives
    kr::Ref<kr::GameObject> wheel;           // the wheel model that spins
    std::string race;                        // clip name on the own animation player

    static constexpr float kStartTorque = 13.0f;  // times the frame time
    static constexpr float kRideTorque = 500.0f;  // times the frame time
    static constexpr float kWheelDegreesPerSecond = 1000.0f;

    void start() override;
    void frameStep() override;

private:
    void setTorque(float perSecond);
};
