/*
 * Damps a body's velocity along world z once each physics step and leaves sideways and vertical
 * speed as they are.
 */
#include "scenes/prefabs/race_air_drag.h"

#include "platform/physics/rigidbody.h"

KR_REGISTER_CLASS(raceAirDrag) { KR_FIELDS(drag); }

void raceAirDrag::fixedStep() {
    auto* rb = gameObject().getComponent<kr::Rigidbody>();
    if (!rb || !rb->simulated() || drag <= 0) return;
    kr::Vec3 v = rb->velocity();
    if (v.z == 0) return;
    // Dividing cannot reverse the direction however large the drag: drag 0.5 over a 0.02 s step
    // turns 50 into about 49.5.
    v.z /= 1 + drag * kr::time::deltaTime();
    rb->setVelocity(v);
}
