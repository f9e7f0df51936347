#include "world/camFollow.h"

#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "world/chase_view.h"

KR_REGISTER_CLASS(camFollow) {
    KR_FIELDS(follow, reverse, Switch, afterboost);
    KR_FIELDS(target, player, smooth, distance, haight, Angle, yVelocity, backAngle, lapclear, lineOfSightMask);
}

// The heavy bikes' own forward is their local x: behind them is 270 degrees round.
float camFollow::backAngleFor(bool reversed) { return reversed ? 90.0f : 270.0f; }

void camFollow::start() {
    // Both flags are class-wide and outlive a scene, so a won lap would otherwise carry over into
    // the next run.
    reverse = false;
    follow = true;
}

void camFollow::frameStep() {
    // The heavy bikes' camera: it follows the heavy family's gun view.
    const kr::endless::Seat s = kr::endless::seat(kr::endless::Family::Heavy, player.get());
    lapclear = s.finished();
    if (!follow || endlessmodeGraphics::isClear || !target) return;
    backAngle = backAngleFor(reverse);
    kr::chase::place(transform(), target->transform(), yVelocity,
                     kr::chase::viewOf(*this, target->transform().localEulerAngles().z + backAngle, kGunYaw, s.camOn,
                                       s.moveBackwords));
}

float camFollow::AdjustLineOfSight(kr::Vec3 pivot, kr::Vec3 direction) const {
    return kr::chase::lineOfSight(pivot, direction, distance, lineOfSightMask);
}
