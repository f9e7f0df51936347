/*
 * Runs the showcase as a chain of timed calls: each link plays a clip and books the next link for
 * when that clip ends. The last link sets startAnimation again, and the next frame step begins a
 * new round.
 */
#include "world/heavyBikeNew.h"

#include "state/object_names.h"
#include "world/showcase_moves.h"

KR_REGISTER_CLASS(heavyBikeNew) {
    KR_FIELDS(punch, kick, stunt1, onewheeling, player, startAnimation, wheelFL, wheelRL, kickSound, punchSound,
              yahooSound, playOnce);
    // The chain books these methods by name, so a new link has to be listed here too.
    KR_CALLS(punching, onewheelingon, waving, kicking);
}

using namespace kr;

void heavyBikeNew::start() {
    startAnimation = true;
    playOnce = true;
}

bool heavyBikeNew::isShowcaseBike() const { return gameObject().name() == names::kShowcaseBike3; }

void heavyBikeNew::playThen(const std::string& clip, const char* next) {
    rig().playClip(clip);
    invoke(next, rig().clipLength(clip));
}

void heavyBikeNew::frameStep() {
    showcase::spinWheels(wheelFL, wheelRL, kWheelSpin * time::deltaTime());
    if (!startAnimation || !isShowcaseBike()) return;
    showcase::mirrorIfPlain(transform());
    showcase::soundOnce(rig(), playOnce, kickSound);
    playThen(punch, "punching");
    // Cleared so that later frame steps do not start a second chain while this one runs.
    startAnimation = false;
}

// Named for the clip that has just ended: it runs after the punch and starts the one-wheel.
void heavyBikeNew::punching() {
    playOnce = true;
    playThen(onewheeling, "onewheelingon");
}

void heavyBikeNew::onewheelingon() {
    playOnce = true;
    if (!isShowcaseBike()) return;
    showcase::unmirrorIfMirrored(transform());
    showcase::soundOnce(rig(), playOnce, punchSound);
    playThen(kick, "waving");
}

// Runs when the kick clip ends and starts the stunt.
void heavyBikeNew::waving() {
    playOnce = true;
    if (!isShowcaseBike()) return;
    showcase::mirrorIfPlain(transform());
    showcase::soundOnce(rig(), playOnce, yahooSound);
    playThen(stunt1, "kicking");
}

void heavyBikeNew::kicking() {
    playOnce = true;
    startAnimation = true;
}
