/*
 * Drives the bike by setting motor torque on the rear wheel collider, while the visible wheel is
 * turned separately at a fixed rate, whatever the collider does.
 */
#include "world/wheelcolliderss.h"

#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/physics/wheel_collider.h"

KR_REGISTER_CLASS(wheelcolliderss) { KR_FIELDS(FrontLeftWheel, BackLeftWheel, wheel, race); }

void wheelcolliderss::setTorque(float perSecond) {
    kr::WheelCollider* wc = BackLeftWheel ? BackLeftWheel->getComponent<kr::WheelCollider>() : nullptr;
    // Covers both an unset wheel object and one without a collider.
    if (!wc) {
        kr::log::warnOnce("wheelcolliderss.noWheel." + gameObject().name(),
                          "wheelcolliderss on '" + gameObject().name() + "': no wheel collider to drive");
        return;
    }
    // Assigned, not added up, so the first frame step replaces the start torque; at 0.02 s a
    // frame, 500 gives 10.
    wc->motorTorque = perSecond * kr::time::deltaTime();
}

void wheelcolliderss::start() {
    setTorque(kStartTorque);
    if (auto* anim = gameObject().getComponent<kr::Animation>()) anim->play(race);
}

void wheelcolliderss::frameStep() {
    setTorque(kRideTorque);
    if (wheel) wheel->transform().rotate(kr::Vec3::forward(), kWheelDegreesPerSecond * kr::time::deltaTime());
}
