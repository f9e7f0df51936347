#pragma once
// An in-world pick-up button: it faces the camera, shows within 5 m of it, and a tap on it
// by any finger asks the item it belongs to to be picked up ("PickUpItem" sent upwards
// from the button's parent; an item without a receiver is no error).
#include "platform/core/engine.h"
#include "platform/math/vec.h"

namespace kr {
class Camera;
class PhysicsWorld;
}  // namespace kr

class pickUpButton : public kr::Component {
    KR_COMPONENT(pickUpButton)
public:
    kr::Ref<kr::GameObject> playerCamera;
    kr::Ref<kr::GameObject> button;  // the first child
    float dist = 0;

    void start() override;
    void frameStep() override;

    static constexpr float kShowWithin = 5.0f;

private:
    // A ray from the camera through `at` (touch pixels) meets the button first.
    bool tapHits(kr::Camera& cam, kr::PhysicsWorld& ph, kr::Vec2 at) const;
};
