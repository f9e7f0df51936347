#pragma once
// Shows a press on an on-screen control: while a finger (or a binding's synthesised
// finger) is down on the control's rectangle its picture darkens, so the player sees
// the control took the press.
#include "platform/core/engine.h"
#include "platform/resources/color.h"

class PressFeedback : public kr::Component {
    KR_COMPONENT(PressFeedback)
public:
    float pressedShade = 0.6f;  // colour factor while held
    bool pressed = false;

    void start() override;
    void frameStep() override;

private:
    kr::Color base_ = kr::Color::white();  // the picture's own colour
};
