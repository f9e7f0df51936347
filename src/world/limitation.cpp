#include "world/limitation.h"

#include "world/turn.h"

KR_REGISTER_CLASS(limitation) {
    c.field("idealEuler", &limitation::idealEuler);
    c.field("player", &limitation::player);
    c.field("steer", &limitation::steer);
}

float limitation::leanX(float currentX, float s, float dt) {
    float target = s < -0.07f ? -10.0f : s > 0.07f ? 10.0f : -1.773186f;
    return turn::towardAngle(currentX, target, 4 * dt);
}

void limitation::frameStep() {}
