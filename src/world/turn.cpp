#include "world/turn.h"

#include "platform/math/mathf.h"

KR_REGISTER_CLASS(turn) {
    c.field("dir", &turn::dir);
    c.field("player", &turn::player);
    c.field("steer", &turn::steer);
}

// ---- rules ----

bool turn::edgeAllows(float x, float dirX, float left, float right) {
    return (x > left && x < right) || (x <= left && dirX < 0) || (x >= right && dirX > 0);
}

float turn::gainForSpeed(float speed) {
    if (speed <= 100) return 10;
    if (speed <= 150) return 13;
    if (speed <= 200) return 15;
    return 20;
}

kr::Vec3 turn::scaledStep(kr::Vec3 d, float stepLength) {
    if (d.sqrMagnitude() > 1) d = d.normalized();
    return d * stepLength;
}

float turn::towardAngle(float from, float to, float factor) {
    return from + kr::mathf::deltaAngle(from, to) * kr::mathf::clamp01(factor);
}

float turn::leanAngle(float riderZ, float rootZ, float s, float stepLength) {
    if (s > 0.07f) return towardAngle(riderZ, 6.0f, 4 * stepLength);
    if (s < -0.07f) return towardAngle(riderZ, 354.0f, 4 * stepLength);
    return towardAngle(rootZ, 0.006252823f, 6 * stepLength);
}

// ---- steps ----

void turn::fixedStep() {}
void turn::steerRace() {}
void turn::steerEndless() {}
void turn::lean(float) {}
