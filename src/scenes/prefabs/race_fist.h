#pragma once
// A race rival's striking collider (tag "attack"): live only while the rival's punch or
// kick plays, so a rival riding alongside bumps the rider only with its body. It reaches
// one lane out to both sides, as the rival's blows do. Light and heavy race rivals alike.
#include "platform/core/engine.h"

class raceRivalFist : public kr::Component {
    KR_COMPONENT(raceRivalFist)
public:
    kr::Ref<kr::GameObject> fist;  // child with the disabled box collider

    void frameStep() override;
};
