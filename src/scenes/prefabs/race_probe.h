#pragma once
// Keeps one of the race rider's blow probes on the bike while it is armed. An armed probe
// carries a rigid body of its own (frozen, no gravity), and physics writes a body's pose
// back after each step, so at racing speed the probe would stay where the blow began while
// the bike rode on, and a blow would land only on a rival met at that spot. Each physics
// step puts it back at its place on the bike, at the bike's velocity, before the step runs.
#include "platform/core/engine.h"

class raceProbe : public kr::Component {
    KR_COMPONENT(raceProbe)
public:
    kr::Vec3 restPosition;                         // local, on the bike
    kr::Quat restRotation = kr::Quat::identity();  // local (the heavy bike's probes stand upright)
    static constexpr float kProbeMass = 0.05f;     // kg: a rival weighs 50

    void fixedStep() override;
};
