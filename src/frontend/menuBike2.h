#pragma once
// A showcase bike of the menus that rides forward along its own axes, its rider racing.
// In the menu scenes it carries the camera and the road's trigger volume, so the road
// scrolls past behind the menus.
#include <string>

#include "platform/core/engine.h"

class menuBike2 : public kr::Component {
    KR_COMPONENT(menuBike2)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int count = 0;  // showcase step counter; nothing raises it

    kr::Ref<kr::GameObject> childplayer;  // the rider with the animation player
    std::string race;                     // clip played on it at start
    kr::Ref<kr::GameObject> wheelFL, wheelRL;
    kr::Vec3 dir;  // last forward direction

    static constexpr float kSpeed = 20.0f;       // metres per second of game time
    static constexpr float kWheelSpin = 400.0f;  // degrees per second of game time

    void start() override;
    void frameStep() override;
};
