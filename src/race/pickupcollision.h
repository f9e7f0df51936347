#pragma once
// A health pickup of the endless road: the rider riding through it is healed back to its
// last knock-down step. It goes once 5 behind the player (or when the level is finished).
#include <string>

#include "platform/core/engine.h"

class pickupcollision : public kr::Component {
    KR_COMPONENT(pickupcollision)
public:
    kr::Ref<kr::GameObject> player;  // the object tagged "Player"
    std::string collectsound;
    bool playonce = false;

    void start() override;
    void frameStep() override;
    void onTriggerEnter(kr::Collider& other) override;
};
