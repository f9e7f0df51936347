#pragma once
// A showcase bike of the menus that rides backward along its own axes, racing: its model
// faces own -z, so it comes toward a viewer who rides forward.
#include <string>

#include "platform/core/engine.h"

class menuMove : public kr::Component {
    KR_COMPONENT(menuMove)
public:
    std::string race;  // clip on this object's animation player
    kr::Ref<kr::GameObject> wheelFL, wheelRL;

    static constexpr float kSpeed = 20.0f;       // metres per second of game time
    static constexpr float kWheelSpin = 400.0f;  // degrees per second of game time

    void start() override;
    void frameStep() override;
};
