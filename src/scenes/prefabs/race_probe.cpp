#include "scenes/prefabs/race_probe.h"

#include "platform/physics/rigidbody.h"

KR_REGISTER_CLASS(raceProbe) { KR_FIELDS(restPosition); }

void raceProbe::fixedStep() {
    auto* rb = gameObject().getComponent<kr::Rigidbody>();
    if (!rb) return;  // disarmed: the collider is off
    // Next to nothing in weight and free to move: an armed probe overlapping a rival is
    // pushed out itself instead of shoving the rival away (a frozen body would throw a
    // rival tens of metres back on every blow, landed or not).
    rb->setMass(kProbeMass);
    rb->setConstraints(kr::kFreezeRotation);
    transform().setLocalPosition(restPosition);
    transform().setLocalRotation(restRotation);
    const kr::Transform* parent = transform().parent();
    const auto* bike = parent ? parent->gameObject().getComponent<kr::Rigidbody>() : nullptr;
    rb->setVelocity(bike ? bike->velocity() : kr::Vec3{});
}
