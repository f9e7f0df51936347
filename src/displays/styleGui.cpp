/*
 * Runs the race screen as a set of states in the class-wide gameMode: riding, pause, game over and
 * level complete. frameStep handles the back key, advert touches, button feedback and the
 * knock-down sign, while onGui draws the riding display or keeps up the card of the current state.
 * Pause and result states freeze the time scale and mute the sound; Resume undoes both, and the
 * other card buttons clear their flags and go through leave, which takes the run's values by
 * reference.
 */
#include "displays/styleGui.h"

#include "displays/Common.h"
#include "frontend/AdShow.h"
#include "frontend/CompletePanel.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/gui.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/store/progress_store.h"
#include "race/PlayerControl.h"
#include "race/race_seat.h"
#include "state/money.h"
#include "state/object_names.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(styleGui) {
    KR_FIELDS(pausePos, gameMode, deltaTime, _lastframetime, ispaused);
    KR_FIELDS(gamebar, pauseaddtexture, gameoveraddtexture, leveladdtexture, pauseStorePage, gameOverStorePage,
              levelStorePage, deathSound, pausePanel, overPanel, lapClearPanel, finalWinPanel, totalOpp, klevel,
              scoreOnce, playonce, pauseadd, gameOverAd, levelCompleteAdd, showPauseAd, showGameoverAd,
              showLevelcompleteAd, w, h);
    // invoke is given these names as strings, so renaming a method means changing its string as
    // well.
    KR_CALLS(gameoverstatus, reset1);
    KR_ACTIONS(Resume, MenuFromPause, NewGame, MenuAfterGameOver, Retry, MenuAfterWin, Replay, NextRound);
}

namespace rh = kr::racehud;
namespace rs = kr::runstate;

namespace {

// Lets a panel that is not set pass as null, which showOnlyCard skips.
kr::GameObject* card(const kr::Component* panel) { return panel ? &panel->gameObject() : nullptr; }

// Real time, because the advert button pulses while the time scale is 0.
float realNow() { return static_cast<float>(kr::time::realtimeSinceStartup()); }

}  // namespace

rh::Run styleGui::run() const {
    const kr::race::Seat s = kr::race::seat(kr::race::Family::Light);
    // The references bind to what the seat's members refer to, not to the local seat, so they
    // remain valid after the return and writes reach the rider's own values.
    return {s.isdead, s.startGame, s.score, s.cash, s.distance, s.high};
}

// ---- hooks ----

void styleGui::start() {
    // ispaused is class-wide and would otherwise carry over from the race before.
    showPauseAd = showGameoverAd = showLevelcompleteAd = ispaused = false;
    pauseadd = scoreOnce = true;
    klevel = kr::store().getInt(kr::keys::kKnockOutLevel);
    // Outside rounds 1..5 the count the scene gave stays.
    if (int riders = rh::ridersIn(klevel)) totalOpp = riders;
    playonce = gameOverAd = levelCompleteAdd = true;
    // Gives the pulse a fresh starting point; the class-wide value may date from an earlier scene.
    _lastframetime = realNow();
    if (auto* src = gameObject().getComponent<kr::AudioSource>()) {
        if (!rh::soundOn())
            src->pause();
        else if (src->clip)
            src->playOnAwake = true;
    }
    // The pause and result states leave the time scale at 0, and the new race has to move.
    kr::time::setTimeScale(1);
    gameMode = rs::kIdle;
    const kr::Screen& s = kr::engine().screen();
    w = static_cast<float>(s.width());
    h = static_cast<float>(s.height());
    labels.normal.textColor = {200 / 255.0f, 230 / 255.0f, 1.0f, 1.0f};
    // A twenty-fourth of the shorter side: 30 on a 1280 x 720 screen.
    labels.fontSize = std::min(s.width(), s.height()) / 24;
    labels.bold = true;
    layout = rh::layoutFor(w, h);
    pauseaddbuttonRect = layout.smallerRect;
    const kr::Rect& p = layout.pausePosBtn;
    pausePos = {p.x, p.y, p.width, p.height};
    // Set both ways, since a pause or a result may have turned the volume to 0.
    rh::setVolume(rh::soundOn() ? 1.0f : 0.0f);
}

void styleGui::frameStep() {
    // The back key (Esc, the pad's Start) pauses a running race; on the pause card the
    // same key is the card's back button, Resume, so a second press rides on.
    if (!PlayerControl::isdead && PlayerControl::startGame && gameMode == rs::kIdle && kr::time::timeScale() > 0) {
        kr::Input* in = kr::engine().findModule<kr::Input>();
        if (in && in->commandDown(kr::commands::kPause)) pauseRide();
    }
    // The test of ispaused comes first, so while riding the pulse is not stepped and
    // _lastframetime is left alone here.
    if (ispaused && pulse_.step(_lastframetime, deltaTime, realNow())) invoke("reset1", 0);
    // A new card has to be added to this list too, or its buttons get no press feedback.
    press_.step({card(pausePanel.get()), card(overPanel.get()), card(lapClearPanel.get()), card(finalWinPanel.get())});
    kr::GameObject* bike = rider();
    downSign_.step(bike, kr::race::seat(bike).down());
    advertTouches();
    // Checked each frame, so sound switched off during the race stops the source as well.
    if (rh::soundOn()) return;
    if (auto* src = gameObject().getComponent<kr::AudioSource>()) src->pause();
}

// Opens the advert page of the card that shows when a finger presses the strip. A touch that is
// ending does not count as held, so lifting the finger makes the next press count again. A finger
// already resting on the strip when a card comes up was noted while riding, so it opens nothing
// until it is lifted.
void styleGui::advertTouches() {
    const kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!in) return;
    bool held = false;
    for (const kr::Touch& t : in->touches()) {
        if (t.ending() || !layout.addtextureRect.contains(in->toGui(t.position))) continue;
        held = true;
        // Once per press: a page opened on every frame the finger rests would flood the host.
        if (stripHeld_) continue;
        const std::string* page = showPauseAd           ? &pauseStorePage
                                  : showGameoverAd      ? &gameOverStorePage
                                  : showLevelcompleteAd ? &levelStorePage
                                                        : nullptr;
        if (page) AdShow::AdStorePage(*page);
    }
    stripHeld_ = held;
}

// Reached from the back key and from the on-screen button. Setting the mode makes onGui keep the
// card up, and the zero time scale closes the back-key branch in frameStep, so that key cannot
// pause twice.
void styleGui::pauseRide() {
    kr::time::setTimeScale(0);
    gameMode = rs::kPause;
    pauseadd = false;
    if (rh::soundOn()) rh::setVolume(0);
    if (pausePanel) pausePanel->ShowPanel();
}

void styleGui::onGui() {
    rh::Run r = run();
    if (r.isdead) {
        // onGui runs many times while the rider is down; this flag lets the death sound play once
        // per scene load.
        if (playonce) {
            playonce = false;
            auto* src = gameObject().getComponent<kr::AudioSource>();
            kr::Audio* a = kr::findAudio();
            if (src && a && !deathSound.empty()) src->playOneShot(a->clip(deathSound));
        }
        invoke("gameoverstatus", 2);
    }
    if (gameMode == rs::kIdle) {
        // No result card may stay up while riding, whatever state came before.
        showOnly(nullptr);
        if (rh::drawRiding(r, layout, labels, {gamebar, &pauseStyle, &downSign_}, ridingSpeed()) && !r.isdead)
            pauseRide();
        return;
    }
    if (gameMode == rs::kPause) {
        // Repeated in each pass, so a time scale changed elsewhere during the pause is put back to
        // 0.
        kr::time::setTimeScale(0);
        ispaused = showPauseAd = true;
        // gameMode is public, so the pause state can be set without pauseRide; the card still
        // comes up here.
        if (pausePanel && !pausePanel->gameObject().activeSelf()) pausePanel->ShowPanel();
        drawAdvertStrip(pauseaddtexture, pauseaddbutton);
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
        // Rounds up to 4 show the lap-clear card and return; the bonus and the high score below
        // belong to round 5.
        if (klevel <= 4) {
            showOnly(card(lapClearPanel.get()));
            return;
        }
        // The bonus goes in before the comparison below, so it counts towards the high score: 4000
        // becomes 5000 and beats a high of 4500.
        if (scoreOnce) {
            PlayerControl::score =
                kr::money::add(PlayerControl::score, 1000);  // the final win's bonus, once per scene load
            scoreOnce = false;
        }
        if (PlayerControl::score > PlayerControl::high) {
            kr::store().setInt(kr::keys::kHigh, PlayerControl::score);
            kr::store().flush();
            PlayerControl::high = PlayerControl::score;  // one write, not one per GUI pass
        }
        showOnly(card(finalWinPanel.get()));
        return;
    }
    gameMode = rs::kIdle;  // an unknown state: nothing this pass, the riding display next
}

// The heavy bike's speed only in "heavyBike" itself, the light bike's in the light-bike
// scenes, 0 elsewhere ("heavyBikeEnvoirment" included).
int styleGui::ridingSpeed() const {
    using namespace kr::scenes;
    // An exact match here, but a part match below, which lets "sceneNewEnv" pass for "scene".
    if (activeIs(kHeavyBike)) return rh::speedFigure(kr::find(kr::names::kPlayer));
    if (activeContains(kScene)) return rh::speedFigure(kr::find(kr::names::kPlayerBike));
    return 0;
}

// The light bike in the light-bike scenes, the heavy one in "heavyBike"; null elsewhere.
kr::GameObject* styleGui::rider() {
    using namespace kr::scenes;
    const char* owner = activeContains(kScene) ? kr::names::kPlayerBike
                        : activeIs(kHeavyBike) ? kr::names::kPlayer
                                               : nullptr;
    return owner ? kr::find(owner) : nullptr;
}

std::string styleGui::positionText() const {
    const kr::GameObject* bike = rider();
    if (!bike) return {};
    const Common* c = bike->getComponent<Common>();
    // A bike without a Common passes a null position, which gives an empty text just as a missing
    // bike does.
    return rh::positionText(c ? &c->position : nullptr, totalOpp);
}

void styleGui::drawAdvertStrip(const std::string& texture, const kr::GuiStyle& button) {
    // One rectangle serves the pause, game-over and level-complete buttons, so the pulse in reset1
    // moves whichever is drawn.
    rh::drawAdvertStrip(layout, pauseaddbuttonRect, texture, button);
}

void styleGui::showOnly(kr::GameObject* shown) {
    rh::showOnlyCard({card(overPanel.get()), card(lapClearPanel.get()), card(finalWinPanel.get())}, shown);
}

// ---- card buttons ----

void styleGui::Resume() {
    ispaused = showPauseAd = false;
    // Must change together with hiding the panel: in the pause state the next GUI pass would show
    // it again and freeze time.
    gameMode = rs::kIdle;
    kr::time::setTimeScale(1);
    pauseadd = true;
    if (pausePanel) pausePanel->HidePanel();
    if (rh::soundOn()) rh::setVolume(1);
}

void styleGui::leave(rh::Leave how) {
    rh::Run r = run();
    // Passes the round being left; the last argument also flushes the bank for "next round".
    rh::leave(how, r, klevel, true);
}

void styleGui::MenuFromPause() {
    // Cleared before the scene changes, because ispaused is class-wide and advertTouches picks its
    // page by showPauseAd.
    ispaused = showPauseAd = false;
    pauseadd = true;
    leave(rh::Leave::MenuFromPause);
}

void styleGui::NewGame() {
    ispaused = showPauseAd = false;
    pauseadd = true;
    leave(rh::Leave::NewGame);
}

void styleGui::MenuAfterGameOver() {
    ispaused = showGameoverAd = false;
    leave(rh::Leave::MenuAfterGameOver);
}

void styleGui::Retry() {
    ispaused = showGameoverAd = false;
    leave(rh::Leave::Retry);
}

void styleGui::MenuAfterWin() {
    // The lap-clear card's menu leaves `ispaused` as it is; the final-win card's clears it.
    if (klevel > 4) ispaused = false;
    showLevelcompleteAd = false;
    leave(rh::Leave::MenuAfterWin);
}

void styleGui::Replay() {
    ispaused = showLevelcompleteAd = false;
    leave(rh::Leave::Replay);
}

void styleGui::NextRound() {
    ispaused = showLevelcompleteAd = false;
    leave(rh::Leave::NextRound);
}

// ---- timed calls ----

void styleGui::gameoverstatus() {
    // Only sets the state; the next GUI pass brings up the game-over card and its advert.
    rh::setVolume(0);
    gameMode = rs::kGameOver;
    kr::time::setTimeScale(0);
}

// Switches between the small and the large rectangle, and drawAdvertStrip uses the result from the
// next pass on.
void styleGui::reset1() { pauseaddbuttonRect = pulse_.next(layout); }
