/*
 * Copies the endless run's counters and the track clock into fields each frame step and draws the
 * time-mode pictures from them in the GUI pass. The clock reading raises up to five flags, and a
 * raised flag stays up until a reading above 45 clears them, so a warning remains on screen
 * between its own second and the next. The same five textures serve the warnings on the left and
 * the checkpoint badges on the right.
 */
#include "displays/statsDisplay.h"

#include <algorithm>

#include "displays/hideit.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/store/progress_store.h"
#include "race/boostercollision.h"
#include "state/run_kinds.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(statsDisplay) {
    KR_FIELDS(cash, gameMode, distance, totalCash, boostCount, carCount, stunt, crashcount, carhited, level, start,
              iscrash, tex1, tex2, tex3, tex4, tex5, player, timer1, timer2, timer3, timer4, timer5, timerval, newTimer,
              perTime, lastTimer, labels, once, i);
}

// Each warning has a one-second window, because a clock that moves in fractions would seldom read
// exactly 40. A reading of 40.5 gives 1, 35 gives 0 and leaves the flags alone, 46 gives -1.
int statsDisplay::warningFor(float t) {
    if (t > 45) return -1;
    if (t >= 40 && t <= 41) return 1;
    if (t >= 30 && t <= 31) return 2;
    if (t >= 20 && t <= 21) return 3;
    if (t >= 10 && t <= 11) return 4;
    if (t > 0 && t <= 1) return 5;
    return 0;
}

// The upper bound matches the five textures onGui indexes: 7 checkpoints give 5, -1 gives 0.
int statsDisplay::badgesFor(int n) { return std::clamp(n, 0, 5); }

void statsDisplay::raise(int warning) {
    bool* flags[5] = {&timer1, &timer2, &timer3, &timer4, &timer5};
    if (warning < 0) {
        for (bool* f : flags) *f = false;
    } else if (warning > 0) {
        *flags[warning - 1] = true;
    }
}

// ---- hooks ----

void statsDisplay::awake() {
    level = kr::store().getInt(kr::keys::kLevels);
    distance = totalCash = boostCount = carCount = stunt = crashcount = carhited = 0;
    // Class-wide, so it outlives the component and has to be reset by hand on each load.
    cash = 0;
    timer1 = timer2 = timer3 = timer4 = timer5;
    once = true;
    i = 1;
}

void statsDisplay::frameStep() {
    // Comes before the player check, so the counters stay fresh even when no player is set.
    copyRun();
    if (!player) return;
    if (auto* track = player->getComponent<trackEndless>()) {
        timerval = track->timer;
        newTimer = track->newTimer;
        perTime = track->perTimer;
        lastTimer = track->lastTime;
    } else {
        kr::log::warnOnce("statsDisplay.noTrack." + player->name(), "statsDisplay: '" + player->name() +
                                                                        "' carries no trackEndless; the clock reads " +
                                                                        std::to_string(timerval));
    }
}

void statsDisplay::copyRun() {
    // In other scenes the copies keep their values; `start` then stays false and onGui draws
    // nothing.
    if (!kr::scenes::activeIsEndless()) return;
    const kr::endless::Seat s = kr::endless::seat();
    cash = s.score;
    carhited = s.carHitCount;
    crashcount = s.crashCount;
    carCount = hideit::carCount;
    stunt = s.stunts;
    boostCount = boostercollision::boostCount;
    totalCash = s.cash;
    distance = static_cast<int>(s.distance);
    start = s.startGame;
    iscrash = s.isdead;
    gameMode = endlessmodeGraphics::gameMode;
}

void statsDisplay::onGui() {
    if (endlessmodeGraphics::gameMode != kr::runstate::kIdle || !start || iscrash || level != kr::runkind::kTime)
        return;
    kr::Gui& g = kr::gui();
    g.setDepth(-1);
    // Must run before the flags are copied below, or a new warning would show one pass late.
    raise(warningFor(timerval));
    const float W = static_cast<float>(kr::engine().screen().width());
    const bool flags[5] = {timer1, timer2, timer3, timer4, timer5};
    const std::string* tex[5] = {&tex1, &tex2, &tex3, &tex4, &tex5};
    for (int k = 0; k < 5; ++k)
        if (flags[k]) g.drawTexture({0.08f * W, 0, 0.07f * W, 0.07f * W}, *tex[k]);
    for (int k = 0; k < badgesFor(trackEndless::checkPoints); ++k)
        g.drawTexture({0.83f * W, 0, 0.07f * W, 0.07f * W}, *tex[k]);
}
