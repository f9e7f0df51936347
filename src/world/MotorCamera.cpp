#include "world/MotorCamera.h"

#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "state/scene_names.h"
#include "world/chase_view.h"

KR_REGISTER_CLASS(MotorCamera) {
    KR_FIELDS(reverse, Switch, afterboost, followPlayer);
    KR_FIELDS(target, player, smooth, distance, haight, Angle, xVelocity, yVelocity, backAngle, lapclear,
              lineOfSightMask);
}

float MotorCamera::backAngleFor(bool reversed) { return reversed ? 0.0f : 180.0f; }

void MotorCamera::start() {
    reverse = false;
    // The race levels wait for the countdown to turn following on, also when the race
    // before left it on (the value is class-wide and outlives the scene).
    followPlayer = !kr::scenes::activeContains(kr::scenes::kScene);
}

// Eases by 0.05 per physics step, so coming back from 10 takes about 40 steps. The second test
// runs after the subtraction, so the step that reaches 8 also restores normal time and ends the
// easing; a distance already at 8 or less ends it at once.
void MotorCamera::fixedStep() {
    if (!afterboost) return;
    if (distance > 8) distance -= 0.05f;
    if (distance <= 8) {
        kr::time::setTimeScale(1.0f);
        afterboost = false;
    }
}

void MotorCamera::lateFrameStep() {
    // Not won is the reading when the followed object carries no endless rider.
    // The light bikes' camera: it follows the light family's gun view.
    const kr::endless::Seat s = kr::endless::seat(kr::endless::Family::Light, player.get());
    lapclear = s.finished();
    if (!followPlayer || endlessmodeGraphics::isClear || !target) return;
    backAngle = backAngleFor(reverse);
    kr::chase::place(
        transform(), target->transform(), yVelocity,
        kr::chase::viewOf(*this, target->transform().eulerAngles().y + backAngle, kGunYaw, s.camOn, s.moveBackwords));
}

float MotorCamera::AdjustLineOfSight(kr::Vec3 pivot, kr::Vec3 direction) const {
    return kr::chase::lineOfSight(pivot, direction, distance, lineOfSightMask);
}
