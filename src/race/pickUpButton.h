#pragma once
// An in-world pick-up button: it faces the camera, shows within 5 m of it, and a tap on it
// asks the item it belongs to to be picked up ("PickUpItem" sent upwards from the
// button's parent; an item without a receiver is no error).
#include "platform/core/engine.h"

class pickUpButton : public kr::Component {
    KR_COMPONENT(pickUpButton)
public:
    kr::Ref<kr::GameObject> playerCamera;
    kr::Ref<kr::GameObject> button;  // the first child
    float dist = 0;

    void start() override;
    void frameStep() override;

    static constexpr float kShowWithin = 5.0f;
};
