/*
 * Moves three menu titles towards one another's starting places. awake() records the three
 * positions, and each frame step then moves endless towards timemode's place, timemode towards
 * knockout's and knockout towards endless's.
 */
#include "displays/guistyling.h"

#include "platform/core/log.h"
#include "platform/math/mathf.h"

KR_REGISTER_CLASS(guistyling) {
    KR_FIELDS(endless, knockout, timemode, player, start, endlesspos, timemodepos, knockoutpos);
}

kr::Vec3 guistyling::slide(kr::Vec3 from, kr::Vec3 target, float dt) {
    // The speed is two units per second: a dt of 0.02 allows a step of 0.04.
    return kr::mathf::moveTowards(from, target, 2.0f * dt);
}

void guistyling::awake() {
    if (!endless || !knockout || !timemode) {
        kr::log::warn("guistyling on '" + gameObject().name() + "': a title is missing; the titles stay still");
        return;
    }
    endlesspos = endless->transform().position();
    timemodepos = timemode->transform().position();
    knockoutpos = knockout->transform().position();
}

void guistyling::frameStep() {
    if (!endless || !knockout || !timemode) return;
    float dt = kr::time::deltaTime();
    auto& e = endless->transform();
    auto& t = timemode->transform();
    auto& k = knockout->transform();
    // The targets are the saved positions, not the live ones, so moving one title does not shift
    // another's goal.
    e.setPosition(slide(e.position(), timemodepos, dt));
    t.setPosition(slide(t.position(), knockoutpos, dt));
    k.setPosition(slide(k.position(), endlesspos, dt));
}
