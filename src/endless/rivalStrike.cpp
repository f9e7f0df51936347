#include "endless/rivalStrike.h"

#include "platform/anim/animation.h"

KR_REGISTER_CLASS(rivalStrike) { KR_FIELDS(rest); }

void rivalStrike::start() { rest = transform().localPosition(); }

void rivalStrike::fixedStep() {
    kr::Animation* player = nullptr;
    for (kr::Transform* t = transform().parent(); t && !player; t = t->parent())
        player = t->gameObject().getComponent<kr::Animation>();
    if (!player) return;
    const kr::Pose& pose = player->currentPose();
    auto it = pose.find(gameObject().name);
    const kr::Vec3 at = it == pose.end() ? rest : rest + it->second.offset;
    if (!(transform().localPosition() == at)) transform().setLocalPosition(at);
}
