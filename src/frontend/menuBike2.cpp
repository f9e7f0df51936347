/*
 * Moves a menu bike forward at constant speed with its wheels turning while the rider plays one
 * clip.
 */
#include "frontend/menuBike2.h"

#include "platform/anim/animation.h"
#include "world/showcase_moves.h"

KR_REGISTER_CLASS(menuBike2) { KR_FIELDS(count, childplayer, race, wheelFL, wheelRL, dir); }

void menuBike2::start() {
    count = 0;
    if (auto* anim = childplayer ? childplayer->getComponent<kr::Animation>() : nullptr) anim->play(race);
}

void menuBike2::frameStep() {
    // Scaling both steps by frame time keeps them independent of the frame rate.
    const float dt = kr::time::deltaTime();
    dir = transform().forward();
    transform().translate(kr::Vec3::forward() * (kSpeed * dt));
    kr::showcase::spinWheels(wheelFL, wheelRL, kWheelSpin * dt);
}
