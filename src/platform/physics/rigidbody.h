#pragma once
// A simulated body. Colliders on its object and on children without a nearer body of
// their own make up its shape. Dynamic bodies move under forces and write their pose
// back to the transform after each physics step; kinematic bodies follow their
// transform and push dynamic ones. Game code that moves the object (set position,
// translate, a parent that moves) teleports the body before the next step; its velocity
// is kept.
//
// Values set before the body joins the simulation (object inactive, no physics world
// yet) are kept and applied when it does.
#include "platform/core/component.h"
#include "platform/physics/physics_types.h"

namespace kr {

namespace physics_detail {
struct BodyRec;
}

class Rigidbody : public Component {
    KR_COMPONENT(Rigidbody)
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float kg);  // clamped to at least 1e-7 kg
    // Linear drag: each step v *= 1 / (1 + drag * dt). Same rule for angular drag.
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    bool useGravity() const { return gravity_; }
    void setUseGravity(bool on);
    uint32_t constraints() const { return constraints_; }
    void setConstraints(uint32_t flags);  // RigidbodyConstraints, world axes

    // In the object's own space. Until set, the volume-weighted centre of the colliders.
    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 local);
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(Vec3 w);
    // Velocity of the body at a world point (linear plus the spin's share).
    Vec3 pointVelocity(Vec3 worldPoint) const;

    void addForce(Vec3 f, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 f, ForceMode mode = ForceMode::Force);  // own axes
    void addForceAtPosition(Vec3 f, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 t, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 t, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `centre` with `force` falling off linearly to 0 at
    // `radius` (measured to the centre of mass). `upwardsModifier` moves the centre down
    // by that much, which lifts the body. Out of range: nothing.
    void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // True while the body takes part in the simulation.
    bool simulated() const { return rec_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend struct physics_detail::BodyRec;
    friend class PhysicsScene;
    void changed();
    Vec3 toWorldForce(Vec3 f, ForceMode mode) const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool gravity_ = true;
    uint32_t constraints_ = kFreezeNone;
    bool comSet_ = false;
    Vec3 com_{};
    // Held while not simulated; the simulated values live in the body.
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    physics_detail::BodyRec* rec_ = nullptr;  // owned by the physics scene; nulled by it
};

}  // namespace kr
