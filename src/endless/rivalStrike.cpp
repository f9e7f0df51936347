/*
 * Before each physics step, looks up the joint named like this object in the nearest Animation
 * above it and adds that joint's offset to the local position saved in `start()`.
 */
#include "endless/rivalStrike.h"

#include "platform/anim/animation.h"
#include "platform/physics/collider.h"

KR_REGISTER_CLASS(rivalStrike) { KR_FIELDS(rest); }

void rivalStrike::start() { rest = transform().localPosition(); }

void rivalStrike::fixedStep() {
    kr::Animation* player = nullptr;
    for (kr::Transform* t = transform().parent(); t && !player; t = t->parent())
        player = t->gameObject().getComponent<kr::Animation>();
    if (!player) return;
    kr::JointPose joint;
    // A joint with a zero offset counts as not swung, so a clip that leaves it at rest keeps the
    // collider off.
    const bool swung = player->jointPose(gameObject().name(), joint) && !(joint.offset == kr::Vec3{});
    const kr::Vec3 at = swung ? rest + joint.offset : rest;
    if (!(transform().localPosition() == at)) transform().setLocalPosition(at);
    // Resting inside the rider, the fist touches nothing: only a swung one may land.
    if (auto* box = gameObject().getComponent<kr::Collider>(); box && box->enabled() != swung) box->setEnabled(swung);
}
