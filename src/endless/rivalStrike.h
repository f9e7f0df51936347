#pragma once
// Carries a rival's striking collider along with its blow: clips pose the rig only when
// it is drawn, so the collider object takes the pose of its own joint (its name) from
// the rider's animation player before each physics step, and the blow's contact lands
// where the fist or boot swings. Its collider is on only while the blow swings it out.
// Sits on the striking collider, below the rider model.
#include "platform/core/engine.h"

class rivalStrike : public kr::Component {
    KR_COMPONENT(rivalStrike)
public:
    kr::Vec3 rest;  // local position when no blow swings it

    void start() override;
    void fixedStep() override;
};
