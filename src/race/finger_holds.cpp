/*
 * Turns raw touches into the areas being held and lets quick taps survive until a physics step can
 * read them. readFingers merges all fingers into one result, then adds the blows and stunts from
 * the points stashTaps saved. syncRideControls hands the same rectangles to the input module.
 */
#include "race/finger_holds.h"

#include "platform/input/input.h"
#include "state/control_names.h"

namespace kr::race {

namespace {
bool inside(const state::ScreenRect& r, Vec2 p) { return Rect{r.x, r.y, r.width, r.height}.contains(p); }
}  // namespace

FingerHolds readFingers(const Input& in, float H, const FingerAreas& a, const std::vector<Vec2>& pendingTaps) {
    FingerHolds h;
    for (const Touch& t : in.touches()) {
        if (t.ending()) {
            h.lifted = true;
            continue;
        }
        // Touch y runs upwards and the areas run downwards: on a screen 720 high, a touch at y =
        // 100 becomes 620.
        const Vec2 p{t.position.x, H - t.position.y};
        h.brake = h.brake || inside(a.brake, p);
        h.punch = h.punch || inside(a.punch, p);
        h.stunt = h.stunt || inside(a.stunt, p);
        h.kick = h.kick || inside(a.kick, p);
        h.boost = h.boost || inside(a.boost, p);
    }
    // A finished tap may ask for a blow or stunt but never for brake or boost, which need a finger
    // still down. The list is read only here, so emptying it is up to the caller.
    for (const Vec2& p : pendingTaps) {
        h.punch = h.punch || inside(a.punch, p);
        h.stunt = h.stunt || inside(a.stunt, p);
        h.kick = h.kick || inside(a.kick, p);
    }
    return h;
}

void syncRideControls(bool shown, const FingerAreas& a, const Component* owner) {
    Input* in = engine().findModule<Input>();
    if (!in) return;
    using namespace scenes;
    if (!shown) {
        for (const char* c : {kPunchButton, kKickButton, kStuntButton, kBrakeButton})
            if (in->controlRect(c)) in->unregisterControl(c);
        return;
    }
    auto rect = [](const state::ScreenRect& r) { return Rect{r.x, r.y, r.width, r.height}; };
    in->registerControl(kPunchButton, rect(a.punch), owner);
    in->registerControl(kKickButton, rect(a.kick), owner);
    in->registerControl(kStuntButton, rect(a.stunt), owner);
    in->registerControl(kBrakeButton, rect(a.brake), owner);
}

void stashTaps(const Input& in, float H, std::vector<Vec2>& pendingTaps) {
    if (engine().lastPhysicsSteps() > 0) return;  // a step this frame saw the touches already
    for (const Touch& t : in.touches())
        if (t.phase == TouchPhase::Began) pendingTaps.push_back({t.position.x, H - t.position.y});
}

}  // namespace kr::race
