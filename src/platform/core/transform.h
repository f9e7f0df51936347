#pragma once
// Position, rotation and scale of a game object within its parent. World values are
// computed from the chain of parents on demand, and kept until any transform changes
// (a deep rig's parts would otherwise work their whole chain out again for every read).
// Own-axis moves and direction transforms use rotation only, never scale (a rider
// mirrored with x scale -1 still moves along +z).
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace kr {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) {
        localPos_ = p;
        touch();
    }
    Quat localRotation() const { return localRot_; }
    void setLocalRotation(Quat q) {
        localRot_ = q.normalized();
        touch();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touch();
    }
    Vec3 localEulerAngles() const { return localRot_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    Vec3 lossyScale() const;
    void setPositionAndRotation(Vec3 p, Quat q) {
        setPosition(p);
        setRotation(q);
    }

    Transform* parent() const { return parent_; }
    Transform* root();
    // Keeps the world pose by default, like a reparent in the editor would.
    void setParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name; "a/b" walks a path. Inactive children are found too.
    Transform* find(const std::string& path) const;
    bool isChildOf(const Transform& other) const;

    void translate(Vec3 d, Space space = Space::Self);
    void rotate(Vec3 eulerDeg, Space space = Space::Self);
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 transformPoint(Vec3 p) const;         // with scale
    Vec3 inverseTransformPoint(Vec3 p) const;  // with scale
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }

    // Bumped on every change of this transform's local values; modules that mirror the
    // pose (physics) compare it with what they saw last.
    uint64_t version() const { return version_; }

private:
    friend class GameObject;
    friend class World;
    friend class Cloner;
    void touch() {
        ++version_;
        worldChanged();
    }
    void detachFromParent();
    // Some transform's local values or parent changed: every kept world value is old.
    static void worldChanged() { ++epoch_; }
    enum : uint8_t { kKeptPosition = 1, kKeptRotation = 2, kKeptScale = 4 };
    bool kept(uint8_t what) const {
        if (keptEpoch_ != epoch_) {
            keptEpoch_ = epoch_;
            keptMask_ = 0;
        }
        return (keptMask_ & what) != 0;
    }

    static inline uint64_t epoch_ = 1;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPos_{};
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 1;
    // World values worked out since the epoch last moved (main thread only).
    mutable Vec3 keptPosition_;
    mutable Quat keptRotation_;
    mutable Vec3 keptScale_;
    mutable uint64_t keptEpoch_ = 0;
    mutable uint8_t keptMask_ = 0;
};

}  // namespace kr
