#include "world/translate.h"

#include <algorithm>

#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/physics/rigidbody.h"
#include "race/race_seat.h"
#include "race/tallguyControls.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "world/camFollow.h"
#include "world/turn.h"

KR_REGISTER_CLASS(translate) { KR_FIELDS(dir, player, childplayer, wheelFL, wheelRL, lapclear, hold); }

// ---- rules ----

int translate::driveDirection(float speed, bool boosting) {
    // Boosting wins over the cap: a speed of 200 still gives 1 with boost, but -1 without. At 122
    // without boost the bike coasts.
    if (boosting || speed <= 120) return 1;
    if (speed > 125) return -1;
    return 0;
}

float translate::acrossStep(float x, float step, float left, float right) {
    return std::clamp(x + step, left, right) - x;
}

translate::Spin translate::wheelSpin(float speed) {
    if (speed < 60) return {kr::Vec3(0, 0, 1), 700};
    return {kr::Vec3(0, 1, 0), 1000};
}

// ---- steps ----

namespace {
// Both heavy race levels: the tall rider does not push the bike itself, so without this
// drive nothing would carry it to the finish of "heavyBike".
bool raceScene() { return kr::race::sceneFamily() == kr::race::Family::Heavy; }
// The heavy endless rider steers by this mover; the light one has its own.
bool endlessScene() { return kr::endless::sceneFamily() == kr::endless::Family::Heavy; }
}  // namespace

float translate::speedFigure() const {
    kr::Rigidbody* body = childplayer ? childplayer->getComponent<kr::Rigidbody>() : nullptr;
    // Speed has no sign here, so reversing counts as positive. A body velocity of 80 gives 120,
    // the last value that still gets a forward push.
    return body ? body->velocity().magnitude() * 1.5f : 0.0f;
}

void translate::fixedStep() {
    if (raceScene())
        steerRace();
    else if (endlessScene())
        steerEndless();
}

void translate::frameStep() {
    if (raceScene())
        driveRace();
    else if (endlessScene())
        driveEndless();
}

void translate::steerRace() {
    const kr::race::Seat s = kr::race::seat(kr::race::Family::Heavy, childplayer.get());
    if (!s.startGame || s.isdead) return;
    if (s.down() || s.finishing()) return;
    dir = turn::scaledStep({0, -tiltX(), 0}, kr::time::deltaTime());
    if (!childplayer) return;
    // The body is set down each step where the root takes it, so the edges are kept on
    // the root's move; the rails let the rider's body through (heavy_race_scenes). Own-axis
    // y runs across the road with world x falling.
    const float wanted = -dir.y * 10.0f;
    const float allowed = acrossStep(childplayer->transform().position().x, wanted, kRaceLeft, kRaceRight);
    if (allowed != 0) transform().translate(kr::Vec3(allowed, 0, 0), kr::Space::World);
}

void translate::steerEndless() {
    const kr::endless::Seat s = kr::endless::seat(childplayer.get());
    if (!s.startGame || s.isdead || s.down()) return;
    if (s.isFire || s.camOn || lapclear) return;
    if (!endlessmodeGraphics::idle()) return;
    dir = turn::scaledStep({0, -tiltX(), 0}, kr::time::deltaTime());
    if (!childplayer) return;
    // Each test reads x afresh: a move inside the road may carry the body onto an edge.
    auto x = [&] { return childplayer->transform().position().x; };
    if (x() > 0.3f && x() < 5.5f) transform().translate(dir * 12.0f);
    if (x() >= 5.5f && dir.y > 0) transform().translate(dir * 12.0f);
    if (x() <= 0.3f && dir.y < 0) transform().translate(dir * 12.0f);
}

void translate::driveRace() {
    const kr::race::Seat race = kr::race::seat(kr::race::Family::Heavy, childplayer.get());
    if (!race.startGame || race.isdead) return;
    if (race.down()) return;
    float dt = kr::time::deltaTime();
    float speed = speedFigure();
    kr::Rigidbody* body = childplayer ? childplayer->getComponent<kr::Rigidbody>() : nullptr;
    if (body && !race.finishing()) {
        if (!race.isReversing) {
            int d = driveDirection(speed, race.boosting());
            if (d != 0)
                body->addForce(kr::Vec3(0, 0, static_cast<float>(d)) * dt * tallguyControls::speed,
                               kr::ForceMode::Impulse);
        } else if (!camFollow::reverse || speed < 20) {
            body->addForce(kr::Vec3(0, 0, -1) * 1800.0f * dt, kr::ForceMode::Impulse);
        }
    }
    Spin s = wheelSpin(speed);
    spinWheels(s.axis, s.degreesPerSecond * dt);
}

void translate::driveEndless() {
    const kr::endless::Seat s = kr::endless::seat(childplayer.get());
    lapclear = s.finished();
    bool boosting = s.rider && s.rider->boostbool;
    bool started = s.startGame;
    // A fixed step a frame, not scaled by time: the ground covered follows the frame rate.
    if (started && !s.isdead && !lapclear && !boosting && !s.down() && endlessmodeGraphics::idle()) {
        transform().translate(kr::Vec3(-0.9f, 0, 0));
    } else if (boosting) {
        transform().translate(kr::Vec3(-1.8f, 0, 0));
    }
    if (started && !lapclear) spinWheels({0, 0, 1}, 700.0f * kr::time::deltaTime());
}

float translate::tiltX() const { return hold != 0 ? static_cast<float>(hold) * kHoldTilt : turn::deviceTiltX(); }

void translate::spinWheels(kr::Vec3 axis, float degrees) {
    if (wheelFL) wheelFL->transform().rotate(axis, degrees, kr::Space::Self);
    if (wheelRL) wheelRL->transform().rotate(axis, degrees, kr::Space::Self);
}
