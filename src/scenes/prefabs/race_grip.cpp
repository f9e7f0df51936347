/*
 * Each physics step moves the body's sideways speed, and its vertical speed if asked, towards zero
 * and keeps the speed along z.
 */
#include "scenes/prefabs/race_grip.h"

#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"

KR_REGISTER_CLASS(raceTyreGrip) { KR_FIELDS(grip, vertical); }

void raceTyreGrip::fixedStep() {
    auto* rb = gameObject().getComponent<kr::Rigidbody>();
    if (!rb || !rb->simulated()) return;
    kr::Vec3 v = rb->velocity();
    float step = grip * kr::time::deltaTime();
    // moveTowards stops at zero, so the slide never reverses: grip 30 over a 0.02 s step takes at
    // most 0.6 m/s.
    kr::Vec3 held{kr::mathf::moveTowards(v.x, 0, step), vertical ? kr::mathf::moveTowards(v.y, 0, step) : v.y, v.z};
    if (held.x != v.x || held.y != v.y) rb->setVelocity(held);
}
