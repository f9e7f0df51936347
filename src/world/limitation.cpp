#include "world/limitation.h"

#include "endless/endless_seat.h"
#include "race/race_seat.h"
#include "world/turn.h"

KR_REGISTER_CLASS(limitation) { KR_FIELDS(idealEuler, player, steer); }

// With s = 0.1 and dt = 1/60, an angle of 0 moves 4/60 of the way to 10, giving about 0.67.
float limitation::leanX(float currentX, float s, float dt) {
    float target = s < -0.07f ? -10.0f : s > 0.07f ? 10.0f : -1.773186f;
    return turn::towardAngle(currentX, target, 4 * dt);
}

bool limitation::leaning() const {
    // Only the heavy endless rider leans by this; the light bike leans by its own rig.
    if (kr::endless::sceneFamily() == kr::endless::Family::Heavy) {
        const kr::endless::Seat s = kr::endless::seat(&gameObject());
        return s.startGame && !s.isdead && !s.down() && !s.finished();
    }
    if (kr::race::sceneFamily() == kr::race::Family::Heavy) {  // both heavy race levels, as the drive
        const kr::race::Seat s = kr::race::seat(kr::race::Family::Heavy, &gameObject());
        return s.startGame && !s.isdead && !s.down();
    }
    return false;
}

void limitation::frameStep() {
    if (!leaning()) return;
    steer = tiltX();
    kr::Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({leanX(e.x, steer, kr::time::deltaTime()), e.y, e.z});
}

float limitation::tiltX() const { return turn::deviceTiltX(); }
