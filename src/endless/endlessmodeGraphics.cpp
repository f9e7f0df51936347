#include "endless/endlessmodeGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "displays/hideit.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeControl.h"
#include "endless/trackEndless.h"
#include "frontend/AdShow.h"
#include "frontend/CompletePanel.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "frontend/bikeSelection.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/gui.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/store/progress_store.h"
#include "race/boostercollision.h"
#include "state/money.h"
#include "state/object_names.h"
#include "state/run_kinds.h"
#include "state/scene_names.h"
#include "state/store_keys.h"
#include "world/GamePanel.h"

KR_REGISTER_CLASS(endlessmodeGraphics) {
    KR_FIELDS(ispaused, pausePos, gameMode, adCount, isClear, deltaTime, _lastframetime);
    KR_FIELDS(circle1, circle2, circle3, blank, timeBar, distBar, cashBar, checkpointBar, bip, pausePanel, overPanel,
              completePanel, ridingControls, levels, started, death, counternew, distance, textTime, addOneTime, temp,
              ridden);
    KR_ACTIONS(Resume, Restart, GoHome, gameoverstatus);
}

namespace {

bool soundOff() { return kr::store().getInt(kr::keys::kSoundOff) != 0; }

// How far the run's rider is from its start line, read off the object its controller is on.
float riderFromStart() {
    using kr::endless::Family;
    const Family f = kr::endless::sceneFamily();
    const float origin =
        f == Family::Heavy ? endlessTallguyControl::kDistanceOrigin : endlessmodeControl::kDistanceOrigin;
    for (kr::GameObject* go : kr::findAllWithTag(kr::tags::kPlayer))
        if (const kr::Component* c = kr::endless::controllerOn(f, go))
            return c->gameObject().transform().position().z + origin;
    return 0.0f;
}

// Sizes text by screen width: at a width of 1280 a share of 0.025 gives 32 and 0.022 gives 28.
int fontFor(float w, float share) { return kr::mathf::roundToInt(w * share); }

kr::Rect square(float x, float y, float side) { return {x, y, side, side}; }

}  // namespace

// ---- rules ----

std::string endlessmodeGraphics::formatTimer(float t) {
    // For 83.2 seconds, floor(83.2 / 60) gives 1 minute and the remainder 23.2 rounds to 23, so
    // the text is "01 : 23".
    long minutes = std::lround(std::floor(t / 60.0f));
    long seconds = std::lround(std::fmod(t, 60.0f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld : %02ld", minutes, seconds);
    return buf;
}

endlessmodeGraphics::Marks endlessmodeGraphics::marksFor(int counter) const {
    switch (counter) {
        case 0:
            return {&circle3, &circle2, &circle1, 0.285f};
        case 1:
            return {&blank, &circle2, &circle1, 0.285f};
        case 2:
            return {&blank, &blank, &circle1, 0.285f};
        default:
            return {&blank, &blank, &blank, 0.275f};
    }
}

// ---- hooks ----

void endlessmodeGraphics::start() {
    levels = kr::store().getInt(kr::keys::kLevels);
    ispaused = isClear = false;
    addOneTime = true;
    if (auto* src = gameObject().getComponent<kr::AudioSource>()) {
        if (soundOff())
            src->pause();
        else
            src->playOnAwake = true;
    }
    kr::time::setTimeScale(1.0f);
    gameMode = kr::runstate::kIdle;
    const kr::Screen& s = kr::engine().screen();
    float W = static_cast<float>(s.width()), H = static_cast<float>(s.height());
    dpGrp = {0.02f * W, 0.02f * H, 0.5f * W, 0.5f * W};
    using namespace kr::scenes;
    float y = (activeIs(kKnockout) || activeIs(kHeavybikeGameNew)) ? 0.13f : 0.175f;
    pausePosBtn = square(0, y * H, 0.05f * W);
    soundLevel(soundOff() ? 0.0f : 1.0f);
}

void endlessmodeGraphics::frameStep() {
    if (const kr::endless::Seat c = kr::endless::seat(); c.startGame && !c.isdead)
        ridden = std::max(ridden, riderFromStart());
    // Esc or the pad's Start pauses a ride, as the pause button does; not while something
    // else holds the game (the skip offer and its video stop time themselves).
    if (gameMode == kr::runstate::kIdle && started && !death && kr::time::timeScale() > 0) {
        kr::Input* in = kr::engine().findModule<kr::Input>();
        if (in && in->commandDown(kr::commands::kPause)) pauseRun();
    }
    if (!soundOff()) return;
    if (auto* src = gameObject().getComponent<kr::AudioSource>()) src->pause();
}

// Riders set the run state in their steps and the pause key in this one's: by the late
// step the state of the frame is known, so the controls go before the card first shows.
void endlessmodeGraphics::lateFrameStep() { followCards(); }

// While a card is up the ride's own buttons are put away, so none shows around the card
// or takes a press meant for it; a steering button held as the card came up is let go.
void endlessmodeGraphics::followCards() {
    if (!ridingControls) return;
    kr::GameObject& panel = ridingControls->gameObject();
    if (!idle() && panel.activeSelf()) {
        ridingControls->MoveStop();
        ridingControls->HidePanel();
        controlsStowed_ = true;
    } else if (idle() && controlsStowed_) {
        panel.setActive(true);  // not ShowPanel: that asks for an advert each time
        controlsStowed_ = false;
    }
}

void endlessmodeGraphics::pauseRun() {
    kr::time::setTimeScale(0);
    gameMode = kr::runstate::kPause;
    // With sound off the volume has been 0 since start, so only the sound-on case needs muting
    // here and restoring in Resume.
    if (!soundOff()) soundLevel(0);
    if (pausePanel) pausePanel->ShowPanel();
}

void endlessmodeGraphics::soundLevel(float volume) {
    if (kr::Audio* a = kr::findAudio()) a->setVolume(volume);
}

void endlessmodeGraphics::onGui() {
    using namespace kr::runstate;
    followCards();
    if (gameMode == kIdle) {
        drawIdle();
    } else if (gameMode == kPause) {
        kr::time::setTimeScale(0);
        ispaused = true;
    } else if (gameMode == kGameOver) {
        ispaused = true;
        if (overPanel) overPanel->ShowPanel();
        kr::time::setTimeScale(0);
        if (!soundOff()) soundLevel(0);
        creditCash();
    } else if (gameMode == kLevelComplete) {
        // The win advert once as the screen comes up, not on every GUI pass after it.
        if (!isClear) AdShow::AdWin();
        ispaused = isClear = true;
        if (!soundOff()) soundLevel(0);
        if (bip) bip->setActive(false);
        if (completePanel) completePanel->ShowPanel();
        // A cleared run is banked like a lost one (once): clearing never earns less.
        creditCash();
    } else {
        gameMode = kIdle;
    }
}

void endlessmodeGraphics::creditCash() {
    const kr::endless::Seat c = kr::endless::seat();
    if (addOneTime) {
        // The whole score of the run becomes cash; after a resume only what was gained since.
        temp = kr::money::subtract(c.score, c.newScore);
        c.newScore = c.score;
        c.cash = kr::money::add(c.cash, temp);
        addOneTime = false;
    }
    kr::ProgressStore& st = kr::store();
    st.setInt(kr::keys::kCash, c.cash);
    st.flush();
}

void endlessmodeGraphics::drawIdle() {
    const kr::endless::Seat c = kr::endless::seat();
    started = c.startGame;
    death = c.isdead;
    counternew = c.counter;
    if (death) return;
    kr::Gui& g = kr::gui();
    const kr::Screen& s = kr::engine().screen();
    float W = static_cast<float>(s.width()), H = static_cast<float>(s.height());
    g.beginGroup({0, 0, W, H});
    if (!started) {
        g.endGroup();
        return;
    }
    Marks m = marksFor(counternew);
    float side = 0.04f * W, x = 0.933f * W;
    g.drawTexture(square(x, 0.35f * H, side), *m.bottom);
    g.drawTexture(square(x, m.middleY * H, side), *m.middle);
    g.drawTexture(square(x, 0.22f * H, side), *m.top);

    labels.fontSize = fontFor(W, 0.025f);
    if (g.button(pausePosBtn, "", pauseStyle)) pauseRun();

    using namespace kr::scenes;
    const bool heavy = activeIs(kHeavybikeGame), light = activeIs(kEndlessMode);
    if (heavy || light) {
        distance = static_cast<int>(c.distance);  // truncated toward zero
        std::string scoreText = std::to_string(c.score);
        kr::GameObject* timerOwner = kr::find(heavy ? kr::names::kPlayer : kr::names::kPlayerBike);
        trackEndless* track = timerOwner ? timerOwner->getComponent<trackEndless>() : nullptr;
        float labelSide = dpGrp.width * 0.1f;
        // Each figure is centred under its icon: centred in squares that start at the
        // icon's middle, the distance ran off the screen's edge and over the checkpoints.
        auto under = [&](float iconX) { return kr::Rect{iconX * W, 0.125f * H, 0.07f * W, labelSide}; };
        if (levels == kr::runkind::kTime) {
            // The clock's figures at the score's size: larger, "00 : 43" reached the score's
            // digits under the coin beside it.
            labels.fontSize = fontFor(W, 0.022f);
            textTime = formatTimer(track ? track->timer : 0.0f);
            g.drawTexture(square(0.08f * W, 0, 0.07f * W), timeBar);
            g.label(under(0.08f), textTime, labels);
            g.drawTexture(square(0.83f * W, 0, 0.07f * W), checkpointBar);
            g.label(under(0.83f), std::to_string(trackEndless::checkPoints), labels);
        }
        g.drawTexture(square(0.91f * W, 0, 0.07f * W), distBar);
        g.label(under(0.91f), std::to_string(distance) + " m", labels);
        g.drawTexture(square(0, 0, 0.07f * W), cashBar);
        labels.fontSize = fontFor(W, 0.022f);
        g.label(under(0.0f), scoreText, labels);
    }
    g.endGroup();
}

// ---- panel buttons ----

void endlessmodeGraphics::Resume() {
    // Serves both the pause and the game-over panel, hence both are hidden. Setting addOneTime
    // lets a later game over credit what is gained from here on.
    gameMode = kr::runstate::kIdle;
    kr::time::setTimeScale(1);
    addOneTime = true;
    ispaused = false;
    if (pausePanel) pausePanel->HidePanel();
    if (overPanel) overPanel->HidePanel();
    if (!soundOff()) soundLevel(1);
}

void endlessmodeGraphics::Restart() {
    AdShow::AdInGame();
    // These counts are class-wide and do not belong to an object of the scene, so they are set
    // back by hand before the reload.
    hideit::carCount = 0;
    boostercollision::boostCount = 0;
    ispaused = false;
    kr::engine().scenes().load(kr::activeSceneName());
    // The button is pressed from a screen that stopped time, and the new run needs it moving.
    kr::time::setTimeScale(1);
    if (!soundOff()) soundLevel(1);
}

void endlessmodeGraphics::GoHome() {
    AdShow::AdHome();
    hideit::carCount = 0;
    boostercollision::boostCount = 0;
    ispaused = false;
    // Set ahead of the load, so the flag is in place whenever the garage reads it.
    bikeSelection::GameMode = true;
    kr::engine().scenes().load(kr::scenes::kGarage);
    kr::time::setTimeScale(1);
    if (!soundOff()) soundLevel(1);
}

void endlessmodeGraphics::gameoverstatus() {
    AdShow::AdLost();
    soundLevel(0);
    // Only switches the state; the next onGui pass shows the panel and credits the cash.
    gameMode = kr::runstate::kGameOver;
    kr::time::setTimeScale(0);
}
