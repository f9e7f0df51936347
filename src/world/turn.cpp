/*
 * Each fixed step picks a steering routine by the active scene. Both hold off until the start flag
 * is set and while the rider is dead or down, then cut the input to a step, move if the road edge
 * allows it, and lean the rider model. The race routine fills `dir` and `steer` from tilt; the
 * endless one takes them as it finds them. `translate` shares the step scaling and the tilt
 * reading.
 */
#include "world/turn.h"

#include "displays/handleArrow.h"
#include "endless/endless_seat.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "race/race_seat.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(turn) { KR_FIELDS(dir, player, steer); }

// ---- rules ----

bool turn::edgeAllows(float x, float dirX, float left, float right) {
    // Own x runs against world x, so at the left edge a negative `dirX` leads back. Only the
    // starting x is tested: a step may end past an edge.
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

float turn::towardAngle(float from, float to, float factor) { return kr::mathf::lerpAngle(from, to, factor); }

// 354 is 6 degrees the other way, reached through 0 by the angle-aware step. With a 0.02 s step
// the factor is 0.08, so a lean from 0 toward 6 first gains 0.48.
float turn::leanAngle(float riderZ, float rootZ, float s, float stepLength) {
    if (s > 0.07f) return towardAngle(riderZ, 6.0f, 4 * stepLength);
    if (s < -0.07f) return towardAngle(riderZ, 354.0f, 4 * stepLength);
    return towardAngle(rootZ, 0.006252823f, 6 * stepLength);
}

// ---- steps ----

void turn::fixedStep() {
    using namespace kr::scenes;
    if (activeIs(kSceneNewEnv)) {
        steerRace();
    } else if (activeIs(kEndlessMode) || activeIs(kKnockout)) {
        steerEndless();
    }
}

void turn::steerRace() {
    const kr::race::Seat light = kr::race::seat(kr::race::Family::Light, &gameObject());
    if (!handleArrow::start || light.isdead) return;
    if (light.down() || light.finishing()) return;
    float dt = kr::time::deltaTime();
    float tilt = tiltX();
    steer = tilt;
    dir = {-tilt, 0, 0};
    // Tilt 0.5 over 0.02 s gives -0.01; at speed 120 the gain of 13 makes that 0.13 sideways.
    dir = scaledStep(dir, dt);
    float x = transform().position().x;
    if (edgeAllows(x, dir.x, kRaceLeft, kRaceRight)) transform().translate(dir * gainForSpeed(speedFigure()));
    lean(dt);
}

void turn::steerEndless() {
    const kr::endless::Seat s = kr::endless::seat(&gameObject());
    if (!handleArrow::start || s.isdead) return;
    if (!s.rider) {
        kr::log::warnOnce("turn.noRider." + gameObject().name(),
                          "turn on '" + gameObject().name() + "': no endlessmodeControl on this object");
        return;
    }
    if (s.down() || s.finished()) return;
    float dt = kr::time::deltaTime();
    // The buttons set `dir` afresh every frame; kept without input it shrinks away.
    dir = scaledStep(dir, dt);
    float x = transform().position().x;
    if (edgeAllows(x, dir.x, kEndlessLeft, kEndlessRight)) transform().translate(dir * 20.0f);
    lean(dt);
}

void turn::lean(float dt) {
    if (!player) return;
    kr::Transform& p = player->transform();
    kr::Vec3 e = p.localEulerAngles();
    float z = leanAngle(e.z, transform().localEulerAngles().z, steer, dt);
    p.setLocalEulerAngles({e.x, e.y, z});
}

// A missing body counts as standing still, which picks the lowest gain, 10.
float turn::speedFigure() const {
    auto* body = gameObject().getComponent<kr::Rigidbody>();
    return body ? body->velocity().magnitude() * 1.5f : 0.0f;
}

float turn::deviceTiltX() {
    // No input model (tools, bare tests): the device lies flat.
    const kr::Input* in = kr::engine().findModule<kr::Input>();
    return in ? in->acceleration().x : 0.0f;
}

float turn::tiltX() const { return deviceTiltX(); }
