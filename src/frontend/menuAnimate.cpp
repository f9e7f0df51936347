/*
 * Runs a showcase rider through a loop of timed calls. frameStep() starts the punch, each link
 * plays the next clip and schedules its successor for when that clip ends, and kicking() sets
 * startAnimation so that the next frame step begins again.
 */
#include "frontend/menuAnimate.h"

#include "state/object_names.h"
#include "world/showcase_moves.h"

KR_REGISTER_CLASS(menuAnimate) {
    KR_FIELDS(punch, kick, stunt1, onewheeling, player, startAnimation, wheelFL, wheelRL, kickSound, punchSound,
              yahooSound, playOnce, mainshadow, tyreShadow);
    KR_CALLS(punching, onewheelingon, waving, kicking);
}

using namespace kr;

bool menuAnimate::named(const char* name) const { return gameObject().name() == name; }

void menuAnimate::showShadows(bool main) {
    RiderRig::show(mainshadow, main);
    RiderRig::show(tyreShadow, !main);
}

// The wait is the clip's own length, so changing a clip retimes the loop.
void menuAnimate::playThen(const std::string& clip, const char* next) {
    rig().playClip(clip);
    invoke(next, rig().clipLength(clip));
}

void menuAnimate::frameStep() {
    // Ahead of the early return, so the wheels turn during the whole loop.
    showcase::spinWheels(wheelFL, wheelRL, kWheelSpin * time::deltaTime());
    if (!startAnimation) return;
    if (named(names::kShowcaseBike2)) {
        showcase::mirrorIfPlain(transform());
        showcase::soundOnce(rig(), playOnce, punchSound);
    } else if (named(names::kShowcaseBike1)) {
        showcase::mirrorIfPlain(transform());
        showShadows(false);
    }
    playThen(punch, "punching");
    startAnimation = false;
}

// Called when the punch ends: a link's name is that of the move just finished, or nearly so, and
// not of the clip it plays.
void menuAnimate::punching() {
    // Armed again so that this move's sound can play.
    playOnce = true;
    if (!named(names::kShowcaseBike2))
        showShadows(true);
    else
        showcase::soundOnce(rig(), playOnce, yahooSound);
    playThen(onewheeling, "onewheelingon");
}

void menuAnimate::onewheelingon() {
    playOnce = true;
    if (named(names::kShowcaseBike2)) {
        showcase::unmirrorIfMirrored(transform());
        showcase::soundOnce(rig(), playOnce, kickSound);
    }
    playThen(kick, "waving");
}

void menuAnimate::waving() {
    playOnce = true;
    playThen(stunt1, "kicking");
}

void menuAnimate::kicking() { startAnimation = true; }
