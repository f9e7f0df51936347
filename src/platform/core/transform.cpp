/*
 * Stores position, rotation and scale relative to the parent and derives world values by recursing
 * up the parent chain. Derived values are kept, with one mask bit each, until they no longer hold.
 * World setters convert into the parent's space and go through the local setters; a root's local
 * values are its world values.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace kr {

Vec3 Transform::position() const {
    if (!parent_) return localPos_;
    if (kept(kKeptPosition)) return keptPosition_;
    keptPosition_ = parent_->transformPoint(localPos_);
    keptMask_ |= kKeptPosition;
    return keptPosition_;
}

void Transform::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

Quat Transform::rotation() const {
    if (!parent_) return localRot_;
    if (kept(kKeptRotation)) return keptRotation_;
    keptRotation_ = parent_->rotation() * localRot_;
    keptMask_ |= kKeptRotation;
    return keptRotation_;
}

void Transform::setRotation(Quat q) { setLocalRotation(parent_ ? (parent_->rotation().inverse() * q) : q); }

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    if (kept(kKeptScale)) return keptScale_;
    keptScale_ = scale(parent_->lossyScale(), localScale_);
    keptMask_ |= kKeptScale;
    return keptScale_;
}

// Scale, then rotation, then position; inverseTransformPoint undoes them in reverse. Unrotated at
// x = 10 with scale 2, local x 1 becomes 12, and (12 - 10) / 2 gives 1 again.
Vec3 Transform::transformPoint(Vec3 p) const { return position() + rotation() * scale(lossyScale(), p); }

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
    Vec3 local = rotation().inverse() * (p - position());
    Vec3 s = lossyScale();
    // An axis scaled to zero cannot be inverted, so it yields 0 instead of dividing by zero.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(local.x, s.x), safeDiv(local.y, s.y), safeDiv(local.z, s.z)};
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    worldChanged();
    GameObject::hierarchyChanged();
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

// A transform counts as its own child here, so the check in setParent also rejects parenting a
// transform to itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    KR_CHECK(!parent || !parent->isChildOf(*this), "a transform cannot become a child of its own child");
    // World values are taken before detaching, since the old parent chain is needed to compute
    // them.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    detachFromParent();
    GameObject::hierarchyChanged();
    parent_ = parent;
    worldChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // These convert through the new parent, so parent_ must already be set. When
        // worldPositionStays is false the local values are kept, and the object moves to wherever
        // they place it under the new parent.
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        // World scale 6 under a parent scale of 2 gives local 3. A zero parent scale leaves the
        // world value as the local one.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        setLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
    }
    touch();
}

Transform* Transform::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string::npos) return c;
        // Siblings may share a name: for "arm/hand", if the first "arm" has no "hand", the next
        // "arm" is tried.
        if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

void Transform::translate(Vec3 d, Space space) {
    // Only rotation is applied to a Self offset, so its length is in world units whatever the
    // scale.
    Vec3 worldDelta = space == Space::Self ? rotation() * d : d;
    setPosition(position() + worldDelta);
}

void Transform::rotate(Vec3 eulerDeg, Space space) {
    Quat r = Quat::euler(eulerDeg);
    // Multiplying on the right turns about the object's own axes; on the left, about the world's.
    if (space == Space::Self)
        setLocalRotation(localRot_ * r);
    else
        setRotation(r * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    Quat r = Quat::angleAxis(degrees, axis);
    if (space == Space::Self)
        setLocalRotation(localRot_ * r);
    else
        setRotation(r * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
    // it is.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quat::lookRotation(d, up));
}

}  // namespace kr
