/*
 * Keeps a body's settings and velocities in plain fields and passes them on to a Bullet body once
 * one exists. Setters store their value and then report the change to the physics world, while
 * velocity writes and pushes need the Bullet body itself and have it built first if it is still
 * waiting. Velocity reads take the live value from a built body and the field otherwise. On a
 * kinematic or unsimulated body a velocity write reaches only the field, and a push is dropped.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/bullet/bullet_convert.h"
#include "platform/backend/bullet/physics_scene.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/time/clock.h"

namespace kr {

using physics_detail::toBt;
using physics_detail::toKr;

// Settings go through the setters (they reach the simulation), so no by-name fields.
KR_REGISTER_CLASS(Rigidbody) {}

namespace {
void warnNoWorld(const GameObject& go) {
    log::warnOnce("physics: no world for bodies", "no physics world in the engine: bodies and colliders (first on '" +
                                                      go.name() + "') are not simulated");
}

// Null both without a record and while the record still waits for its body, so callers test once
// for the two cases.
btRigidBody* built(const physics_detail::BodyRec* rec) { return rec ? rec->body.get() : nullptr; }
}  // namespace

// Velocities come through the accessors because the fields of a simulated source can be out of
// date. The record is not copied: the copy starts unsimulated and gets its own through onEnable.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      kinematic_(o.kinematic_),
      gravity_(o.gravity_),
      constraints_(o.constraints_),
      comSet_(o.comSet_),
      com_(o.com_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

// A record still held here means the scene still refers to this object, so it must be unregistered
// before its memory goes. findPhysics gives null when there is no engine any more.
Rigidbody::~Rigidbody() {
    if (rec_)
        if (PhysicsWorld* p = findPhysics()) p->remove(*this);
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* p = findPhysics())
        p->add(*this);
    else
        warnNoWorld(gameObject());
}

void Rigidbody::onDisable() {
    if (PhysicsWorld* p = findPhysics()) p->remove(*this);
}

void Rigidbody::changed() {
    if (!rec_) return;
    if (PhysicsWorld* p = findPhysics()) p->changed(*this);
}

void Rigidbody::setMass(float kg) {
    // Zero and negative masses end up at the minimum, since Bullet takes a mass of 0 to mean a
    // static body.
    mass_ = std::max(kg, 1e-7f);
    changed();
}
void Rigidbody::setDrag(float d) {
    drag_ = std::max(d, 0.0f);
    changed();
}
void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
    changed();
}
void Rigidbody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    // The live velocities are saved while the old body still holds them; a body waiting for its
    // rebuild is read from these fields.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    kinematic_ = on;
    changed();
}
void Rigidbody::setUseGravity(bool on) {
    gravity_ = on;
    changed();
}
void Rigidbody::setConstraints(uint32_t flags) {
    // Bits outside the freeze flags are dropped: 0x83 is stored as 0x02.
    constraints_ = flags & kFreezeAll;
    changed();
}

Vec3 Rigidbody::centerOfMass() const {
    // With a rebuild pending the record's centre may be outdated, so the field answers instead; it
    // is zero when no centre was set.
    if (rec_ && !rec_->rebuild) return toKr(rec_->com);
    return com_;
}
void Rigidbody::setCenterOfMass(Vec3 local) {
    comSet_ = true;
    com_ = local;
    changed();
}
void Rigidbody::resetCenterOfMass() {
    comSet_ = false;
    com_ = {};
    changed();
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = built(rec_)) return toKr(b->getCenterOfMassPosition());
    return transform().transformPoint(centerOfMass());
}

// Reads never rebuild the world: a body waiting for its rebuild reports the velocity it
// will start with.
Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = built(rec_)) return toKr(b->getLinearVelocity());
    return velocity_;
}
Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = built(rec_)) return toKr(b->getAngularVelocity());
    return angularVelocity_;
}

Vec3 Rigidbody::pointVelocity(Vec3 worldPoint) const {
    // Bullet wants the offset from the centre of mass, not the world point. The fallback uses the
    // same rule: at rest with spin (0, 2, 0), a point 3 along x from the centre moves at (0, 0,
    // -6).
    if (btRigidBody* b = built(rec_))
        return toKr(b->getVelocityInLocalPoint(toBt(worldPoint) - b->getCenterOfMassPosition()));
    return velocity_ + cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

namespace {
// A write needs the body itself: build it if it is waiting for the next step.
btRigidBody* forWrite(physics_detail::BodyRec*& rec) {
    // The record is taken by reference so that whatever the sync does to the pointer is seen by
    // the look-up after it.
    if (rec && !rec->body)
        if (PhysicsWorld* p = findPhysics()) p->syncNow();
    btRigidBody* b = built(rec);
    return b && !b->isKinematicObject() ? b : nullptr;
}

// Gives a factor of 0 for each frozen axis and 1 for the others: with y frozen, (3, 5, 1) becomes
// (3, 0, 1).
btVector3 freeAxes(uint32_t c, uint32_t x, uint32_t y, uint32_t z) {
    return {(c & x) ? 0.0f : 1.0f, (c & y) ? 0.0f : 1.0f, (c & z) ? 0.0f : 1.0f};
}
}  // namespace

void Rigidbody::setVelocity(Vec3 v) {
    v = toKr(toBt(v) * freeAxes(constraints_, kFreezePositionX, kFreezePositionY, kFreezePositionZ));
    // Stored before forWrite, which may build the body: a new body starts from this field.
    velocity_ = v;
    if (btRigidBody* b = forWrite(rec_)) b->setLinearVelocity(toBt(v));
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    w = toKr(toBt(w) * freeAxes(constraints_, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ));
    angularVelocity_ = w;
    if (btRigidBody* b = forWrite(rec_)) b->setAngularVelocity(toBt(w));
}

void Rigidbody::addForce(Vec3 f, ForceMode mode) {
    btRigidBody* b = forWrite(rec_);
    if (!b) return;
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(toBt(f));
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: 2 on a 1200 kg body becomes
            // a force of 2400, which still accelerates it by 2.
            b->applyCentralForce(toBt(f * mass_));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(toBt(f));
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(toBt(f * mass_));
            break;
    }
}

void Rigidbody::addRelativeForce(Vec3 f, ForceMode mode) { addForce(transform().rotation() * f, mode); }

void Rigidbody::addForceAtPosition(Vec3 f, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* b = forWrite(rec_);
    if (!b) return;
    // Bullet takes the offset from the centre of mass and derives the torque from it. The
    // mass-free modes below cancel only the mass; the spin they cause still depends on the
    // inertia.
    btVector3 rel = toBt(worldPoint) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(toBt(f), rel);
            break;
        case ForceMode::Acceleration:
            b->applyForce(toBt(f * mass_), rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(toBt(f), rel);
            break;
        case ForceMode::VelocityChange:
            b->applyImpulse(toBt(f * mass_), rel);
            break;
    }
}

void Rigidbody::addTorque(Vec3 t, ForceMode mode) {
    btRigidBody* b = forWrite(rec_);
    if (!b) return;
    btVector3 bt = toBt(t);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(bt);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(bt);
            break;
        // These two ignore the inertia: they set the spin change directly.
        case ForceMode::Acceleration:
            // One step's worth is added at once: 10 gives 10 * 0.02 = 0.2 rad/s.
            // setAngularVelocity does not apply the angular factor itself, so without it here a
            // locked axis would start to turn.
            b->setAngularVelocity(b->getAngularVelocity() + bt * b->getAngularFactor() * Clock::kFixedStep);
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + bt * b->getAngularFactor());
            break;
    }
}

void Rigidbody::addRelativeTorque(Vec3 t, ForceMode mode) { addTorque(transform().rotation() * t, mode); }

void Rigidbody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
    // Also builds a waiting body, so the centre of mass read below is the simulated one.
    if (!forWrite(rec_)) return;
    // Range and falloff are measured from the lowered centre too. With centre (0, 0, 0), modifier
    // 3, radius 10, force 100 and a body at (4, 0, 0), the distance is 5, the falloff 0.5 and the
    // push (40, 30, 0).
    Vec3 from = centre - Vec3::up() * upwardsModifier;
    Vec3 d = worldCenterOfMass() - from;
    float dist = d.magnitude();
    // A radius of 0 or less reaches everywhere at full strength.
    float falloff = 1.0f;
    if (radius > 0) {
        if (dist > radius) return;
        falloff = 1.0f - dist / radius;
    }
    // At the centre itself there is no direction to divide out, so the push goes straight up.
    Vec3 dir = dist > 1e-6f ? d / dist : Vec3::up();
    addForce(dir * (force * falloff), mode);
}

}  // namespace kr
