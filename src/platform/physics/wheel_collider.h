#pragma once
// A wheel on a rigid body (the nearest among its object and parents). It rolls along
// its object's forward axis: motor torque drives the body while the wheel touches the
// ground, brake torque slows it, and rpm follows the body's speed at the wheel. The
// least the game needs: no suspension travel, no tyre slip model.
#include "platform/core/component.h"
#include "platform/physics/physics_types.h"

namespace kr {

class WheelCollider : public Component {
    KR_COMPONENT(WheelCollider)
public:
    float radius = 0.35f;
    // Extra ray length below the wheel when looking for ground.
    float suspensionDistance = 0.1f;
    float motorTorque = 0;  // N m, positive drives forward
    float brakeTorque = 0;  // N m, at least 0

    // Revolutions per minute, signed (positive rolling forward).
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    // Called by the physics world before each step.
    void applyForces(float dt);
    void updateRpm();
    float rpm_ = 0;
    bool grounded_ = false;
};

}  // namespace kr
