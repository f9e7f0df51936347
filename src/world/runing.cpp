/*
 * Replays the clip and turns the wheels on each frame step, after an optional mirroring at start.
 */
#include "world/runing.h"

#include "platform/anim/animation.h"
#include "platform/core/log.h"

KR_REGISTER_CLASS(runing) { KR_FIELDS(player, race1, xScale, wheelFL, wheelRL); }

void runing::start() {
    if (!xScale) return;
    kr::Vec3 s = transform().localScale();
    // Negates x rather than setting it to -1, so the model keeps its size.
    transform().setLocalScale({-s.x, s.y, s.z});
}

void runing::frameStep() {
    if (auto* anim = gameObject().getComponent<kr::Animation>()) {
        anim->play(race1);
    } else {
        kr::log::warnOnce("runing.noAnim." + gameObject().name(),
                          "runing on '" + gameObject().name() + "': no animation player");
    }
    // A frame of 0.02 s turns the wheels 20 degrees.
    const float deg = kWheelDegreesPerSecond * kr::time::deltaTime();
    // Either wheel may be left unset.
    for (const kr::Ref<kr::GameObject>& w : {wheelFL, wheelRL})
        if (w) w->transform().rotate(kWheelAxis, deg);
}
