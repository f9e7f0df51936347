#include "race/pickUpButton.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

KR_REGISTER_CLASS(pickUpButton) { KR_FIELDS(playerCamera, button, dist); }

void pickUpButton::start() {
    kr::Transform* first = transform().child(0);
    button = first ? &first->gameObject() : nullptr;
    if (button) button->setActive(false);
}

void pickUpButton::frameStep() {
    if (!playerCamera) return;
    kr::Vec3 eye = playerCamera->transform().position();
    transform().lookAt(eye);
    dist = kr::distance(transform().position(), eye);
    if (button) button->setActive(dist < kShowWithin);

    kr::Input* in = kr::engine().findModule<kr::Input>();
    kr::Camera* cam = kr::Camera::main();
    kr::PhysicsWorld* ph = kr::findPhysics();
    if (!in || !cam || !ph || !button) return;
    // Any finger that lands on the button picks the item up, not only the first one down:
    // the other thumb is usually steering or holding a control when the item comes by.
    for (const kr::Touch& t : in->touches()) {
        // Fingers a key binding synthesises press a HUD control, not the world behind it.
        if (t.phase != kr::TouchPhase::Began || t.fingerId >= kr::Input::kControlFingerBase) continue;
        if (!tapHits(*cam, *ph, t.position)) continue;
        // The button is this object's first child, so its parent is this object. One pick
        // a frame, however many fingers land on it together.
        sendMessageUpwards("PickUpItem");
        return;
    }
}

bool pickUpButton::tapHits(kr::Camera& cam, kr::PhysicsWorld& ph, kr::Vec2 at) const {
    kr::Ray ray = cam.screenPointToRay(at);
    kr::RaycastHit hit;
    return ph.raycast(ray.origin, ray.direction, hit, cam.farClip) && hit.collider &&
           &hit.collider->gameObject() == button.get();
}
