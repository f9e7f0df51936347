#include "displays/statsDisplay.h"

#include <algorithm>

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "displays/hideit.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/store/progress_store.h"
#include "race/boostercollision.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(statsDisplay) {
    c.field("cash", &statsDisplay::cash);
    c.field("gameMode", &statsDisplay::gameMode);
    c.field("distance", &statsDisplay::distance);
    c.field("totalCash", &statsDisplay::totalCash);
    c.field("boostCount", &statsDisplay::boostCount);
    c.field("carCount", &statsDisplay::carCount);
    c.field("stunt", &statsDisplay::stunt);
    c.field("crashcount", &statsDisplay::crashcount);
    c.field("carhited", &statsDisplay::carhited);
    c.field("level", &statsDisplay::level);
    c.field("start", &statsDisplay::start);
    c.field("iscrash", &statsDisplay::iscrash);
    c.field("tex1", &statsDisplay::tex1);
    c.field("tex2", &statsDisplay::tex2);
    c.field("tex3", &statsDisplay::tex3);
    c.field("tex4", &statsDisplay::tex4);
    c.field("tex5", &statsDisplay::tex5);
    c.field("player", &statsDisplay::player);
    c.field("timer1", &statsDisplay::timer1);
    c.field("timer2", &statsDisplay::timer2);
    c.field("timer3", &statsDisplay::timer3);
    c.field("timer4", &statsDisplay::timer4);
    c.field("timer5", &statsDisplay::timer5);
    c.field("timerval", &statsDisplay::timerval);
    c.field("newTimer", &statsDisplay::newTimer);
    c.field("perTime", &statsDisplay::perTime);
    c.field("lastTimer", &statsDisplay::lastTimer);
    c.field("labels", &statsDisplay::labels);
    c.field("once", &statsDisplay::once);
    c.field("i", &statsDisplay::i);
}

int statsDisplay::warningFor(float t) {
    if (t > 45) return -1;
    if (t >= 40 && t <= 41) return 1;
    if (t >= 30 && t <= 31) return 2;
    if (t >= 20 && t <= 21) return 3;
    if (t >= 10 && t <= 11) return 4;
    if (t > 0 && t <= 1) return 5;
    return 0;
}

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
    level = kr::store().getInt("levels");
    distance = totalCash = boostCount = carCount = stunt = crashcount = carhited = 0;
    cash = 0;
    timer1 = timer2 = timer3 = timer4 = timer5;
    once = true;
    i = 1;
}

void statsDisplay::frameStep() {
    copyRun();
    if (!player) return;
    if (auto* track = player->getComponent<trackEndless>()) {
        timerval = track->timer;
        newTimer = track->newTimer;
        perTime = track->perTimer;
        lastTimer = track->lastTime;
    } else if (!warnedTrack_) {
        warnedTrack_ = true;
        kr::log::warn("statsDisplay: '" + player->name + "' carries no trackEndless; the clock reads " +
                      std::to_string(timerval));
    }
}

void statsDisplay::copyRun() {
    using namespace kr::scenes;
    bool light = activeIs(kEndlessMode) || activeIs(kKnockout);
    bool heavy = activeIs(kHeavybikeGame) || activeIs(kHeavybikeGameNew);
    if (!light && !heavy) return;
    cash = light ? endlessmodeControl::score : endlessTallguyControl::score;
    carhited = light ? endlessmodeControl::carHitCount : endlessTallguyControl::carHitCount;
    crashcount = light ? endlessmodeControl::crashCount : endlessTallguyControl::crashCount;
    carCount = hideit::carCount;
    stunt = light ? endlessmodeControl::stuntCount : endlessTallguyControl::stuntcounter;
    boostCount = boostercollision::boostCount;
    totalCash = light ? endlessmodeControl::cash : endlessTallguyControl::cash;
    distance = static_cast<int>(light ? endlessmodeControl::distance : endlessTallguyControl::distance);
    start = light ? endlessmodeControl::startGame : endlessTallguyControl::startGame;
    iscrash = light ? endlessmodeControl::isdead : endlessTallguyControl::isdead;
    gameMode = endlessmodeGraphics::gameMode;
}

void statsDisplay::onGui() {
    if (endlessmodeGraphics::gameMode != "Idle" || !start || iscrash || level != 1) return;
    kr::Gui& g = kr::gui();
    g.setDepth(-1);
    raise(warningFor(timerval));
    const float W = static_cast<float>(kr::engine().screen().width());
    const bool flags[5] = {timer1, timer2, timer3, timer4, timer5};
    const std::string* tex[5] = {&tex1, &tex2, &tex3, &tex4, &tex5};
    for (int k = 0; k < 5; ++k)
        if (flags[k]) g.drawTexture({0.08f * W, 0, 0.07f * W, 0.07f * W}, *tex[k]);
    for (int k = 0; k < badgesFor(trackEndless::checkPoints); ++k)
        g.drawTexture({0.83f * W, 0, 0.07f * W, 0.07f * W}, *tex[k]);
}
