#include "race/pickUpButton.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

KR_REGISTER_CLASS(pickUpButton) {
    KR_FIELDS(playerCamera, button, dist);
}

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
    if (!in || !in->pointerDown() || !cam || !ph || !button) return;
    kr::Ray ray = cam->screenPointToRay(in->pointerPosition());
    kr::RaycastHit hit;
    if (!ph->raycast(ray.origin, ray.direction, hit, cam->farClip) || !hit.collider) return;
    if (&hit.collider->gameObject() != button.get()) return;
    // The button is this object's first child, so its parent is this object.
    sendMessageUpwards("PickUpItem");
}
