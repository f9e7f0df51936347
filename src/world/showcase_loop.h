#pragma once
// The garage's showcase rider loops (animate, animateHeavy): punch, drive left, drive
// right, one-wheel, kick, stunt, and round again, a chain of timed calls each after the
// clip it started. `Self` owns the class-wide start flag the loop waits on, so every
// carrier of one class shares it; `kCancels` makes each step cancel the step before it
// (a restart by the garage then cannot leave two chains running side by side).
#include <string>

#include "endless/rider_rig.h"
#include "platform/core/engine.h"

template <class Self, bool kCancels>
class ShowcaseLoop : public kr::Component {
public:
    // Clip names on `player`'s animation player.
    std::string punch, kick, stunt1, onewheeling, DriveLeft, DriveRight;
    kr::Ref<kr::GameObject> player;  // the rider model with the animation player

    static constexpr float kFade = 0.2f;  // seconds each step blends into its clip

    void start() override { Self::startAnimation = true; }

    void frameStep() override {
        if (!Self::startAnimation) return;
        rig().playClip(punch);
        invoke("driveleft", rig().clipLength(punch));
        Self::startAnimation = false;
    }

    // ---- the chain (timed calls) ----
    void driveleft() { step(nullptr, DriveLeft, "driveright"); }
    void driveright() { step("driveleft", DriveRight, "punching"); }
    void punching() { step("driveright", onewheeling, "onewheelingon"); }
    void onewheelingon() { step("punching", kick, "waving"); }
    void waving() { step("onewheelingon", stunt1, "kicking"); }
    void kicking() {
        if (kCancels) cancelInvoke("waving");
        Self::startAnimation = true;
    }

private:
    kr::RiderRig rig() const { return {gameObject(), player.get()}; }
    void step(const char* cancels, const std::string& clip, const char* next) {
        if (kCancels && cancels) cancelInvoke(cancels);
        rig().crossFade(clip, kFade);
        invoke(next, rig().clipLength(clip));
    }
};

// The class table's entries of a loop class (inside its KR_REGISTER_CLASS block). The
// fields live in the base, so their types are named for the builder.
#define KR_SHOWCASE_LOOP_FIELD_(name) c.field<std::string>(#name, &KR_CLASS_OF_BUILDER_::name);
#define KR_SHOWCASE_LOOP_CLASS_TABLE()                                                             \
    KR_FIELDS(startAnimation);                                                                     \
    KR_FOR_EACH_(KR_SHOWCASE_LOOP_FIELD_, punch, kick, stunt1, onewheeling, DriveLeft, DriveRight) \
    c.field<kr::Ref<kr::GameObject>>("player", &KR_CLASS_OF_BUILDER_::player);                     \
    KR_CALLS(driveleft, driveright, punching, onewheelingon, waving, kicking)
