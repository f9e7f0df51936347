/*
 * Starts the race clip once, then every frame moves the object and turns its wheels in proportion
 * to frame time, so the speed does not depend on frame rate.
 */
#include "frontend/menuMove.h"

#include "platform/anim/animation.h"
#include "world/showcase_moves.h"

KR_REGISTER_CLASS(menuMove) { KR_FIELDS(race, wheelFL, wheelRL); }

void menuMove::start() {
    if (auto* anim = gameObject().getComponent<kr::Animation>()) anim->play(race);
}

void menuMove::frameStep() {
    const float dt = kr::time::deltaTime();
    transform().translate(kr::Vec3::back() * (kSpeed * dt));
    kr::showcase::spinWheels(wheelFL, wheelRL, kWheelSpin * dt);
}
