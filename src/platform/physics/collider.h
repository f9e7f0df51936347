#pragma once
// Base of the box, sphere and capsule colliders. A collider belongs to the nearest
// enabled Rigidbody among its object and its parents; without one it is static.
// Disabling it (setEnabled(false)) takes it out of the simulation; contacts it had end.
// Shape changes (centre, size, trigger flag) take effect at the next physics step.
//
// Which pairs report:
//   contacts (onContactBegin / onContactEnd): two solid colliders, at least one of them
//     on a dynamic (non-kinematic) body. Kinematic-kinematic and kinematic-static pairs
//     do not touch and do not report.
//   triggers (onTriggerEnter / onTriggerExit): a trigger collider and any other collider
//     (solid or trigger) when at least one of the two belongs to a body, kinematic or
//     not. Two colliders without a body never report.
// Events go to every component of the collider's object and, when the body sits on
// another object, of the body's object too (disabled components included). An end or
// exit goes where the begin or enter went. Destroying an object mid-contact gives the
// other side its end or exit in that frame's destroy pass (see physics_world.h).
#include "platform/core/component.h"
#include "platform/physics/physics_types.h"

namespace kr {

namespace physics_detail {
struct ColliderRec;
}

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    // In the object's own space (scaled by the object's scale).
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);

    // The body this collider belongs to now, null when static or not simulated.
    Rigidbody* attachedRigidbody() const;
    // True while the collider takes part in the simulation.
    bool simulated() const { return rec_ != nullptr; }
    // Whether a world point lies inside the shape (used by casts, which skip colliders
    // that contain their origin).
    bool containsPoint(Vec3 worldPoint) const;

    virtual ColliderShape shape() const = 0;
    // Volume at the given scale; weights the automatic centre of mass of a body.
    virtual float volume(Vec3 lossyScale) const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    void changed();  // shape or flags changed: rebuilt before the next step

private:
    friend struct physics_detail::ColliderRec;
    friend class PhysicsScene;
    bool trigger_ = false;
    Vec3 center_{};
    physics_detail::ColliderRec* rec_ = nullptr;  // owned by the physics scene; nulled by it
};

}  // namespace kr
