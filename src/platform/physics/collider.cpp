/*
 * Connects colliders to the physics world and gives the three shapes their sizes, volumes and
 * point test. Enabling adds a collider to the world and disabling removes it; while it has a
 * record in rec_, setters pass their edits on through changed(). The world is looked up on each
 * use and may be absent, in which case the fields still work but nothing is simulated.
 * containsPoint() and the volumes are computed from the fields and the scale alone, without asking
 * the world.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/bullet/physics_scene.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"

namespace kr {

namespace {
void warnNoWorld(const GameObject& go) {
    log::warnOnce("physics: no world for colliders",
                  "no physics world in the engine: colliders (first on '" + go.name() + "') are not simulated");
}
float axis(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
}  // namespace

// rec_ is deliberately left out of the copy, so two colliders do not claim one world record.
Collider::Collider(const Collider& o) : Component(o), trigger_(o.trigger_), center_(o.center_) {}

Collider::~Collider() {
    // Covers a collider destroyed while it still has a record, which would leave the world with a
    // dangling pointer.
    if (rec_)
        if (PhysicsWorld* p = findPhysics()) p->remove(*this);
}

void Collider::onEnable() {
    if (PhysicsWorld* p = findPhysics())
        p->add(*this);
    else
        warnNoWorld(gameObject());
}

void Collider::onDisable() {
    if (PhysicsWorld* p = findPhysics()) p->remove(*this);
}

void Collider::onDestroy() {
    if (PhysicsWorld* p = findPhysics()) p->colliderDestroyed(*this);
}

void Collider::changed() {
    // The new value is already stored; without a record the world has nothing to update.
    if (!rec_) return;
    if (PhysicsWorld* p = findPhysics()) p->changed(*this);
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    changed();
}

void Collider::setCenter(Vec3 c) {
    center_ = c;
    changed();
}

// Null as long as the collider has no record or its record has no owner.
Rigidbody* Collider::attachedRigidbody() const { return rec_ && rec_->owner ? rec_->owner->raw : nullptr; }

bool Collider::containsPoint(Vec3 worldPoint) const {
    const Transform& t = transform();
    Vec3 s = absScale(t.lossyScale());
    // Undoes the rotation but not the scale, so p is in world units measured from the shape's
    // centre. The sizes below are therefore multiplied by s.
    Vec3 p = t.rotation().inverse() * (worldPoint - t.transformPoint(center_));
    // The casts below rely on shape() naming the real class; a new shape needs its own case or it
    // contains no point.
    switch (shape()) {
        case ColliderShape::Box: {
            Vec3 half = scale(static_cast<const BoxCollider*>(this)->size(), s) * 0.5f;
            return std::fabs(p.x) <= std::fabs(half.x) && std::fabs(p.y) <= std::fabs(half.y) &&
                   std::fabs(p.z) <= std::fabs(half.z);
        }
        case ColliderShape::Sphere: {
            // The largest axis scale is used, so an unevenly scaled sphere stays a sphere, as in
            // volume().
            float r = static_cast<const SphereCollider*>(this)->radius() * std::max({s.x, s.y, s.z});
            return p.sqrMagnitude() <= r * r;
        }
        case ColliderShape::Capsule: {
            auto* cap = static_cast<const CapsuleCollider*>(this);
            float r = 0, h = 0;
            cap->scaledDimensions(s, r, h);
            float halfLine = std::max(0.0f, h * 0.5f - r);
            int d = cap->direction();
            // Takes the nearest point on the capsule's inner line, then tests it like a sphere.
            // With radius 0.5 and height 2 the line runs from -0.5 to 0.5; a point 0.9 up the axis
            // is 0.4 from its end and so inside.
            float along = std::clamp(axis(p, d), -halfLine, halfLine);
            Vec3 onLine = d == 0 ? Vec3{along, 0, 0} : (d == 1 ? Vec3{0, along, 0} : Vec3{0, 0, along});
            return (p - onLine).sqrMagnitude() <= r * r;
        }
    }
    return false;
}

// ---- shapes ----

KR_REGISTER_CLASS(BoxCollider) {}

void BoxCollider::setSize(Vec3 s) {
    size_ = absScale(s);
    changed();
}

float BoxCollider::volume(Vec3 s) const {
    // Mirroring scales are made positive, so the volume does not turn negative.
    Vec3 v = scale(size_, absScale(s));
    return v.x * v.y * v.z;
}

KR_REGISTER_CLASS(SphereCollider) {}

void SphereCollider::setRadius(float r) {
    radius_ = std::max(r, 0.0f);
    changed();
}

float SphereCollider::volume(Vec3 s) const {
    Vec3 a = absScale(s);
    float r = radius_ * std::max({a.x, a.y, a.z});
    return 4.0f / 3.0f * kPi * r * r * r;
}

KR_REGISTER_CLASS(CapsuleCollider) {}

void CapsuleCollider::setRadius(float r) {
    radius_ = std::max(r, 0.0f);
    changed();
}
void CapsuleCollider::setHeight(float h) {
    height_ = std::max(h, 0.0f);
    changed();
}
void CapsuleCollider::setDirection(Direction d) {
    direction_ = d;
    changed();
}

void CapsuleCollider::scaledDimensions(Vec3 lossyScale, float& radius, float& height) const {
    Vec3 a = absScale(lossyScale);
    int d = direction_;
    // The two axes other than d: for Y (1) these are 2 and 0.
    float across = std::max(axis(a, (d + 1) % 3), axis(a, (d + 2) % 3));
    radius = radius_ * across;
    // The height never drops below two radii, so the cylinder part cannot be negative. Radius 0.5
    // and height 2 along Y under scale (3, 1, 1) give radius 1.5 and height 3, a sphere.
    height = std::max(height_ * axis(a, d), 2 * radius);
}

float CapsuleCollider::volume(Vec3 s) const {
    float r = 0, h = 0;
    scaledDimensions(s, r, h);
    // Cylinder between the caps plus one whole sphere for the two caps: radius 0.5 and height 2
    // give about 0.785 + 0.524 = 1.309.
    return kPi * r * r * (h - 2 * r) + 4.0f / 3.0f * kPi * r * r * r;
}

}  // namespace kr
