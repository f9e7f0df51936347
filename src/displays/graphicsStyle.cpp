/*
 * Drives the heavy race HUD as a small state machine on gameMode. GUI passes draw either the
 * riding display or the card of the current state, and each card state holds the time scale at 0.
 * The frame step handles the back key, the advert pulse, card presses and the sign for a downed
 * rider. Card buttons clear the flags first, then either resume the ride or hand over to the
 * shared leave routine.
 */
#include "displays/graphicsStyle.h"

#include <algorithm>

#include "displays/Common.h"
#include "frontend/CompletePanel.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/gui.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"
#include "race/race_seat.h"
#include "state/object_names.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(graphicsStyle) {
    KR_FIELDS(pausePos, gameMode, deltaTime, _lastframetime);
    KR_FIELDS(gamebar, pauseaddtexture, gameoveraddtexture, leveladdtexture, deathSound, pausePanel, overPanel,
              lapClearPanel, finalWinPanel, totalOpp, klevel, ispaused, scoreOnce, playonce, pauseadd, gameOverAd,
              levelCompleteAdd, showPauseAd, showGameoverAd, showLevelcompleteAd, w, h);
    // Both are started by name through invoke, so a rename has to reach this list and the invoke
    // strings together.
    KR_CALLS(gameoverstatus, reset1);
    KR_ACTIONS(Resume, MenuFromPause, NewGame, MenuAfterGameOver, Retry, MenuAfterWin, Replay, NextRound);
}

namespace rh = kr::racehud;
namespace rs = kr::runstate;

namespace {

// A missing panel becomes a null entry, so the card lists can be built without checking each
// panel.
kr::GameObject* card(const kr::Component* panel) { return panel ? &panel->gameObject() : nullptr; }

float realNow() { return static_cast<float>(kr::time::realtimeSinceStartup()); }

// The object whose speed and position the heavy HUD shows: the heavy rider in either heavy
// scene, the light bike in the light ones, none elsewhere.
const char* riderObject() {
    using namespace kr::scenes;
    if (activeContains(kHeavyBike)) return kr::names::kPlayer;
    if (activeContains(kScene)) return kr::names::kPlayerBike;
    return nullptr;
}

}  // namespace

rh::Run graphicsStyle::run() const {
    const kr::race::Seat s = kr::race::seat(kr::race::Family::Heavy);
    return {s.isdead, s.startGame, s.score, s.cash, s.distance, s.high};
}

// Uses the shorter screen side and whole-number division: 1280 by 720 with ratio 24 gives 30.
int graphicsStyle::GetFontSize(int ratio) {
    const kr::Screen& s = kr::engine().screen();
    return std::min(s.width(), s.height()) / ratio;
}

// ---- hooks ----

void graphicsStyle::start() {
    showPauseAd = showGameoverAd = showLevelcompleteAd = ispaused = false;
    pauseadd = scoreOnce = true;
    klevel = kr::store().getInt(kr::keys::kKnockOutLevel);
    // Depends on klevel, so the stored round has to be read first.
    totalOpp = rh::ridersIn(klevel);
    playonce = gameOverAd = levelCompleteAdd = true;
    _lastframetime = realNow();
    if (auto* src = gameObject().getComponent<kr::AudioSource>()) {
        if (!rh::soundOn())
            src->pause();
        else if (src->clip)
            src->playOnAwake = true;
    }
    // Cards stop the clock at 0; setting it to 1 here lets the race move however the scene was
    // entered.
    kr::time::setTimeScale(1);
    gameMode = rs::kIdle;
    const kr::Screen& s = kr::engine().screen();
    w = static_cast<float>(s.width());
    h = static_cast<float>(s.height());
    labels.normal.textColor = {200 / 255.0f, 230 / 255.0f, 1.0f, 1.0f};
    labels.fontSize = GetFontSize(24);
    labels.bold = true;
    layout = rh::layoutFor(w, h);
    pauseaddbuttonRect = layout.smallerRect;
    const kr::Rect& p = layout.pausePosBtn;
    pausePos = {p.x, p.y, p.width, p.height};
    rh::setVolume(rh::soundOn() ? 1.0f : 0.0f);
}

void graphicsStyle::frameStep() {
    const rh::Run r = run();
    // The back key pauses a running race; on the pause card it is the card's Resume.
    if (!r.isdead && r.startGame && gameMode == rs::kIdle && kr::time::timeScale() > 0) {
        kr::Input* in = kr::engine().findModule<kr::Input>();
        if (in && in->commandDown(kr::commands::kPause)) pauseRide();
    }
    // Real time drives the pulse, because the scaled clock stands still while a card is up.
    if (ispaused && pulse_.step(_lastframetime, deltaTime, realNow())) invoke("reset1", 0);
    press_.step({card(pausePanel.get()), card(overPanel.get()), card(lapClearPanel.get()), card(finalWinPanel.get())});
    kr::GameObject* bike = rider();
    downSign_.step(bike, kr::race::seat(bike).down());
    // With sound off the source is paused again on each frame, which also silences one that
    // started in the meantime.
    if (rh::soundOn()) return;
    if (auto* src = gameObject().getComponent<kr::AudioSource>()) src->pause();
}

void graphicsStyle::pauseRide() {
    pauseadd = false;
    kr::time::setTimeScale(0);
    gameMode = rs::kPause;
    if (rh::soundOn()) rh::setVolume(0);
    if (pausePanel) pausePanel->ShowPanel();
}

void graphicsStyle::onGui() {
    rh::Run r = run();
    if (r.isdead) {
        // GUI passes keep coming while the rider is dead; this latch lets the death sound play
        // only once per scene load.
        if (playonce) {
            playonce = false;
            auto* src = gameObject().getComponent<kr::AudioSource>();
            kr::Audio* a = kr::findAudio();
            if (src && a && !deathSound.empty()) src->playOneShot(a->clip(deathSound));
        }
        // The game-over state arrives by delayed call, so gameMode is still idle until then and
        // the riding display keeps drawing after the crash.
        invoke("gameoverstatus", 2);
    }
    if (gameMode == rs::kIdle) {
        showOnly(nullptr);
        // drawRiding stands first in the condition so that the display is drawn for a dead rider
        // too; only the pause request it returns is dropped then.
        if (rh::drawRiding(r, layout, labels, {gamebar, &pauseStyle, &downSign_}, ridingSpeed()) && !r.isdead)
            pauseRide();
        return;
    }
    if (gameMode == rs::kPause) {
        drawAdvertStrip(pauseaddtexture, pauseaddbutton);
        ispaused = true;
        showPauseAd = false;
        kr::time::setTimeScale(0);
        // Shown only when inactive, so the panel is not opened afresh on each GUI pass.
        if (pausePanel && !pausePanel->gameObject().activeSelf()) pausePanel->ShowPanel();
        return;
    }
    if (gameMode == rs::kGameOver) {
        drawAdvertStrip(gameoveraddtexture, gameoveraddbutton);
        ispaused = showGameoverAd = true;
        gameOverAd = false;
        kr::time::setTimeScale(0);
        if (rh::soundOn()) rh::setVolume(0);
        showOnly(card(overPanel.get()));
        return;
    }
    if (gameMode == rs::kLevelComplete) {
        drawAdvertStrip(leveladdtexture, leveladdbutton);
        ispaused = showLevelcompleteAd = true;
        kr::time::setTimeScale(0);
        levelCompleteAdd = false;
        if (rh::soundOn()) rh::setVolume(0);
        // Rounds up to 4 lead to the round-won card; from 5 on, the knockout is over and the
        // final-win card shows.
        if (klevel <= 4) {
            showOnly(card(lapClearPanel.get()));
            return;
        }
        finalWin();
        showOnly(card(finalWinPanel.get()));
        return;
    }
    gameMode = rs::kIdle;  // an unknown state: nothing this pass, the riding display next
}

// The knockout's last round won: the bonus once per scene load, and a new best stored.
void graphicsStyle::finalWin() {
    // The bonus goes in before the comparison, so it counts towards the best: 4200 against a best
    // of 5000 becomes 5200 and is stored.
    rh::Run r = run();
    if (scoreOnce) {
        r.score += 1000;
        scoreOnce = false;
    }
    if (r.score > r.high) {
        kr::store().setInt(kr::keys::kHigh, r.score);
        kr::store().flush();
        r.high = r.score;  // one write, not one per GUI pass
    }
}

int graphicsStyle::ridingSpeed() const {
    const char* owner = riderObject();
    return owner ? rh::speedFigure(kr::find(owner)) : 0;
}

kr::GameObject* graphicsStyle::rider() {
    const char* owner = riderObject();
    return owner ? kr::find(owner) : nullptr;
}

// Empty outside the bike scenes, which makes RaceSummary leave out its position line. A rider
// without a Common component passes a null position along with the rider count.
std::string graphicsStyle::positionText() const {
    const char* owner = riderObject();
    if (!owner) return {};
    const kr::GameObject* bike = kr::find(owner);
    const Common* c = bike ? bike->getComponent<Common>() : nullptr;
    return rh::positionText(c ? &c->position : nullptr, totalOpp);
}

// All three card states share pauseaddbuttonRect, so one pulse animates whichever strip is
// showing.
void graphicsStyle::drawAdvertStrip(const std::string& texture, const kr::GuiStyle& button) {
    rh::drawAdvertStrip(layout, pauseaddbuttonRect, texture, button);
}

// The pause card is not in this list: it opens through ShowPanel and closes through HidePanel in
// Resume.
void graphicsStyle::showOnly(kr::GameObject* shown) {
    rh::showOnlyCard({card(overPanel.get()), card(lapClearPanel.get()), card(finalWinPanel.get())}, shown);
}

// ---- card buttons ----

void graphicsStyle::Resume() {
    ispaused = showPauseAd = false;
    // Has to leave the pause state, or the next GUI pass would stop the clock and show the panel
    // again.
    gameMode = rs::kIdle;
    kr::time::setTimeScale(1);
    pauseadd = true;
    if (pausePanel) pausePanel->HidePanel();
    if (rh::soundOn()) rh::setVolume(1);
}

// Callers clear ispaused beforehand, which also stops the advert pulse in the frame step.
void graphicsStyle::leave(rh::Leave how) {
    rh::Run r = run();
    rh::leave(how, r, klevel, false);
}

void graphicsStyle::MenuFromPause() {
    ispaused = showPauseAd = false;
    pauseadd = true;
    leave(rh::Leave::MenuFromPause);
}

void graphicsStyle::NewGame() {
    ispaused = showPauseAd = false;
    pauseadd = true;
    leave(rh::Leave::NewGame);
}

void graphicsStyle::MenuAfterGameOver() {
    ispaused = showGameoverAd = false;
    leave(rh::Leave::MenuAfterGameOver);
}

void graphicsStyle::Retry() {
    ispaused = showGameoverAd = false;
    leave(rh::Leave::Retry);
}

void graphicsStyle::MenuAfterWin() {
    ispaused = showLevelcompleteAd = false;
    leave(rh::Leave::MenuAfterWin);
}

void graphicsStyle::Replay() {
    ispaused = showLevelcompleteAd = false;
    leave(rh::Leave::Replay);
}

void graphicsStyle::NextRound() {
    ispaused = showLevelcompleteAd = false;
    leave(rh::Leave::NextRound);
}

// ---- timed calls ----

void graphicsStyle::gameoverstatus() {
    // Muted whatever the sound setting, unlike the card states, which touch the volume only when
    // sound is on.
    rh::setVolume(0);
    gameMode = rs::kGameOver;
    kr::time::setTimeScale(0);
}

// Runs when the pulse reports a step due, and swaps in the next button rectangle for the following
// GUI pass to draw.
void graphicsStyle::reset1() { pauseaddbuttonRect = pulse_.next(layout); }
