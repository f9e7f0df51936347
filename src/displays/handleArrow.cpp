/*
 * Counts a run in with pictures, then sets it going. awake resets the class-wide measure,
 * frameStep lowers it, and each onGui pass turns it into a picture and draws that a little larger
 * than on the pass before, until the measure falls below zero. raceStart then raises startGame on
 * the seat that matches the active scene and lets the matching camera follow. The class-wide start
 * flag ends the countdown: once it is set, onGui neither draws nor starts the run again.
 */
#include "displays/handleArrow.h"

#include "endless/endless_seat.h"
#include "frontend/LanguageManager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "race/race_seat.h"
#include "state/scene_names.h"
#include "world/GamePanel.h"
#include "world/MotorCamera.h"
#include "world/camFollow.h"

KR_REGISTER_CLASS(handleArrow) {
    KR_FIELDS(time, start, oneI, twoI, threeI, goI, threetex, twoTex, oneTex, goTex, goTexCh, startSound, playonce);
    KR_CALLS(playSound);
}

// The limits are tested from the top down, so each picture owns the range from its own limit up to
// the one above: 350 is still Three, 349 is Two, 0 is Go. From 380 at 60 steps a second the
// changes fall at about 1.0, 2.1, 3.1 and 3.6 s.
handleArrow::Picture handleArrow::pictureFor(float t) {
    if (t >= 350) return Picture::Three;
    if (t >= 250) return Picture::Two;
    if (t >= 100) return Picture::One;
    if (t >= 0) return Picture::Go;
    return Picture::Over;
}

// The two integer halves share out an odd counter, moving the corner up and left while the size
// grows. With W = 1000, H = 600 and c = 4 the result is x 448, y 238, width 56, height 37.
handleArrow::Rect handleArrow::pictureRect(float W, float H, int c) {
    return {0.45f * W - static_cast<float>(c / 2), 0.4f * H - static_cast<float>((c + 1) / 2),
            0.05f * W + static_cast<float>(c + 2), 0.05f * H + static_cast<float>(c + 3)};
}

handleArrow::Starts handleArrow::startsFor(const std::string& s) {
    using namespace kr::scenes;
    if (nameIs(s, kScene) || nameIs(s, kSceneNewEnv)) return Starts::RaceLight;
    if (nameIs(s, kEndlessMode) || nameIs(s, kKnockout)) return Starts::EndlessLight;
    if (nameIs(s, kHeavyBike) || nameIs(s, kHeavyBikeEnvoirment)) return Starts::RaceHeavy;
    if (nameIs(s, kHeavybikeGame) || nameIs(s, kHeavybikeGameNew)) return Starts::EndlessHeavy;
    return Starts::Nothing;
}

// ---- hooks ----

void handleArrow::awake() {
    // time and start are class-wide and outlive the scene, so without this reset a reloaded race
    // would find its countdown already over.
    playonce = true;
    start = false;
    time = 380;
}

// The amount taken off grows with each step, so the length depends on the frame rate: at 30 steps
// a second the countdown lasts about 5 s.
void handleArrow::frameStep() { time -= static_cast<float>(kr::time::timeSinceLevelLoad()); }

void handleArrow::onGui() {
    if (start) return;
    // Queued again on each pass until the countdown ends; playonce lets only the first call
    // through.
    invoke("playSound", 0.1f);
    const Picture pic = pictureFor(time);
    if (pic == Picture::Over) {
        raceStart();
        return;
    }
    // The counters are named in order of appearance, not by the digit shown: oneI grows the "3"
    // and threeI the "1".
    int* counter = &goI;
    const std::string* texture = &goTex;
    switch (pic) {
        case Picture::Three:
            counter = &oneI;
            texture = &threetex;
            break;
        case Picture::Two:
            counter = &twoI;
            texture = &twoTex;
            break;
        case Picture::One:
            counter = &threeI;
            texture = &oneTex;
            break;
        default:
            if (LanguageManager::mLanguage == Language::Chinese) texture = &goTexCh;
            break;
    }
    const kr::Screen& sc = kr::engine().screen();
    Rect r = pictureRect(static_cast<float>(sc.width()), static_cast<float>(sc.height()), *counter);
    kr::gui().drawTexture({r.x, r.y, r.width, r.height}, *texture);
    *counter += 4;
}

void handleArrow::playSound() {
    if (!playonce) return;
    // Cleared before the clip is looked up, so an unknown name is tried once and not on every
    // queued call.
    playonce = false;
    kr::AudioClipPtr clip = kr::audio().clip(startSound);
    if (!clip) return;  // the audio model has logged the unknown name
    if (auto* source = gameObject().getComponent<kr::AudioSource>()) {
        source->playOneShot(clip);
    } else {
        kr::audio().playClipAtPoint(clip, transform().position());
    }
}

void handleArrow::showHoldButtons() {
    if (gamePanel) {
        gamePanel->ShowPanel();
    } else {
        kr::log::warn("handleArrow: no hold-button panel to show");
    }
}

void handleArrow::raceStart() {
    // Set before anything else, so the next GUI pass returns at once, even in a scene that starts
    // nothing.
    start = true;
    switch (startsFor(kr::activeSceneName())) {
        case Starts::RaceLight:
            kr::race::seat(kr::race::Family::Light).startGame = true;
            MotorCamera::followPlayer = true;
            break;
        case Starts::EndlessLight:
            kr::endless::seat(kr::endless::Family::Light).startGame = true;
            showHoldButtons();
            MotorCamera::followPlayer = true;
            break;
        case Starts::RaceHeavy:
            kr::race::seat(kr::race::Family::Heavy).startGame = true;
            camFollow::follow = true;
            break;
        case Starts::EndlessHeavy:
            kr::endless::seat(kr::endless::Family::Heavy).startGame = true;
            // Its steering buttons too: the keys and pad steer through them, and without
            // them only a tilted phone could steer the heavy bike.
            showHoldButtons();
            camFollow::follow = true;
            break;
        case Starts::Nothing:
            break;
    }
}
