/*
 * Turns motor and brake torque into forces on the nearest simulated Rigidbody at or above the
 * wheel's object. applyForces casts a ray to set grounded_, then pushes at the contact point;
 * updateRpm reads the body's speed back into rpm_, even off the ground. Both look the body up
 * afresh on each call.
 */
#include "platform/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace kr {

KR_REGISTER_CLASS(WheelCollider) { KR_FIELDS(radius, suspensionDistance, motorTorque, brakeTorque); }

Rigidbody* WheelCollider::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().getComponent<Rigidbody>(); rb && rb->simulated()) return rb;
    return nullptr;
}

void WheelCollider::onEnable() {
    if (PhysicsWorld* p = findPhysics()) p->add(*this);
}

void WheelCollider::onDisable() {
    if (PhysicsWorld* p = findPhysics()) p->remove(*this);
    // Cleared so that a disabled wheel does not keep reporting its last speed and contact.
    rpm_ = 0;
    grounded_ = false;
}

void WheelCollider::applyForces(float dt) {
    Rigidbody* rb = attachedRigidbody();
    grounded_ = false;
    if (!rb || radius <= 0) return;
    Vec3 centre = transform().position();
    Vec3 down = -transform().up();
    float reach = radius + std::max(suspensionDistance, 0.0f);
    // Hits on the wheel's own body are skipped, so the chassis cannot pass for ground.
    for (const RaycastHit& h :
         physics().raycastAll(centre, down, reach, kDefaultRaycastLayers, TriggerInteraction::Ignore))
        if (h.rigidbody != rb) {
            grounded_ = true;
            break;
        }
    if (!grounded_ || rb->isKinematic()) return;
    Vec3 forward = transform().forward();
    Vec3 contact = centre + down * radius;
    if (motorTorque != 0) rb->addForceAtPosition(forward * (motorTorque / radius), contact);
    if (brakeTorque > 0) {
        // Braking opposes the rolling speed but never turns it round within a step.
        float along = dot(rb->pointVelocity(contact), forward);
        // The force that would use up this speed in one step: 0.05 m/s at 200 kg and 0.02 s gives
        // 500 N.
        float stop = std::fabs(along) * rb->mass() / dt;
        float f = std::min(brakeTorque / radius, stop);
        if (along != 0) rb->addForceAtPosition(forward * (along > 0 ? -f : f), contact);
    }
}

void WheelCollider::updateRpm() {
    Rigidbody* rb = attachedRigidbody();
    if (!rb || radius <= 0) {
        rpm_ = 0;
        return;
    }
    float along = dot(rb->pointVelocity(transform().position()), transform().forward());
    // At radius 0.35, 11 m/s is about 5 turns a second, so 300 rpm.
    rpm_ = along / (2 * kPi * radius) * 60.0f;
}

}  // namespace kr
