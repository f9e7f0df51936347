#pragma once
// A loading screen: tells the publisher a load is showing, waits two seconds of real time
// (so it also runs out while the game is paused), then goes to the main menu.
#include "platform/core/engine.h"

class LoadPanel : public kr::Component {
    KR_COMPONENT(LoadPanel)
public:
    static constexpr float kWaitSeconds = 2.0f;
    void start() override;

private:
    kr::Routine waitThenOpenMenu();
};
