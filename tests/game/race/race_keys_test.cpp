// The race scenes played by keyboard and gamepad, through the input model with the game's
// default bindings: each key or pad button holds its on-screen control as a thumb would,
// the controls name their action and show the key of the device used last, and a tap that
// is down for a single frame lands whichever way that frame falls against the physics steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/LanguageManager.h"
#include "game/race/race_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/gui/gui.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "race/boostControl.h"

namespace kr::test {
namespace {

using PC = PlayerControl;

class RaceKeysTest : public RaceSceneTest {
protected:
    void startIn(const std::string& scene) {
        load(scene);
        applyBindings(defaultBindings(), input(eng()));
        ASSERT_TRUE(runCountdown());
        seconds(1);
    }
    void hold(const std::string& key, int n) {
        input(eng()).pressKey(key);
        frames(n);
    }
    void letGo(const std::string& key, int n = 3) {
        input(eng()).releaseKey(key);
        frames(n);
    }
};

TEST_F(RaceKeysTest, KeysAndPadButtonsPunchKickAndStunt) {
    struct Case {
        const char* key;
        const char* clip;
        bool blow;  // else a stunt
    };
    const Case keyboard[] = {{"j", "punch", true}, {"k", "attack", true}, {"space", "oneWheeling", false}};
    const Case pad[] = {
        {"gamepad x", "punch", true}, {"gamepad b", "attack", true}, {"gamepad a", "oneWheeling", false}};
    for (const auto& [scene, device] : {std::pair{"scene", &keyboard}, std::pair{"scene", &pad},
                                        std::pair{"sceneNewEnv", &keyboard}, std::pair{"sceneNewEnv", &pad}}) {
        SCOPED_TRACE(scene);
        // A fresh race for each device: the first wreck in the lane comes after some 8 s.
        TearDown();
        SetUp();
        startIn(scene);
        placeRivals(500);
        for (const Case& c : *device) {
            SCOPED_TRACE(c.key);
            hold(c.key, 3);
            EXPECT_TRUE(bike()->getComponent<Animation>()->isPlaying(c.clip));
            EXPECT_EQ(rider().isAttacking, c.blow);
            EXPECT_EQ(rider().isStunting, !c.blow);
            letGo(c.key);
            seconds(2.3f);  // longer than each clip: the latches open again
            EXPECT_FALSE(rider().isAttacking || rider().isStunting);
        }
    }
}

TEST_F(RaceKeysTest, TheBrakeKeyAndTriggerBackUpAndLettingGoRidesOn) {
    startIn("scene");
    placeRivals(500);  // a rider knocked down in the scrum does not back up
    for (const char* key : {"s", "gamepad lt"}) {
        SCOPED_TRACE(key);
        hold(key, 30);
        EXPECT_TRUE(PC::isReversing);
        EXPECT_EQ(rider().vertMovement, -0.75f);
        letGo(key);
        EXPECT_FALSE(PC::isReversing);
        EXPECT_EQ(rider().vertMovement, 0.5f);
        seconds(1);
    }
}

TEST_F(RaceKeysTest, TheBoostKeyAndTriggerSpendTheMeter) {
    startIn("sceneNewEnv");  // the level with the boost meter
    placeRivals(500);
    auto* meter = bike()->getComponent<boostControl>();
    // Filled by hand: riding to five charges would meet the first wreck in the lane (the
    // charging itself is the meter's own test's).
    meter->setLevel(5);
    for (const char* key : {"left shift", "gamepad rt"}) {
        SCOPED_TRACE(key);
        const int before = meter->level();
        hold(key, 72);  // a charge is spent after a second's hold
        EXPECT_TRUE(rider().boostbool);
        EXPECT_TRUE(named("shiftParticle")->activeSelf());
        EXPECT_EQ(meter->level(), before - 1);
        letGo(key);
        EXPECT_FALSE(rider().boostbool);
    }
    // In "scene" there is no meter, so nothing registers a boost control to press.
    TearDown();
    SetUp();
    startIn("scene");
    EXPECT_EQ(input(eng()).controlRect("BoostButton"), nullptr);
    EXPECT_NE(input(eng()).controlRect("BrakeButton"), nullptr);
}

// Tapping the boost key briefly, then holding it: the hold still waits a full second
// before its first charge, however much of a second the taps used.
TEST_F(RaceKeysTest, ShortBoostTapsDoNotBringTheNextChargeForward) {
    startIn("sceneNewEnv");
    placeRivals(500);
    auto* meter = bike()->getComponent<boostControl>();
    meter->setLevel(5);
    for (int tap = 0; tap < 3; ++tap) {
        hold("left shift", 40);  // two thirds of a second
        letGo("left shift");
    }
    ASSERT_EQ(meter->level(), 5) << "short taps added up to a spent charge";
    hold("left shift", 55);
    EXPECT_EQ(meter->level(), 5);
    EXPECT_FALSE(rider().boostbool);
    hold("left shift", 10);
    EXPECT_EQ(meter->level(), 4);
    EXPECT_TRUE(rider().boostbool);
    letGo("left shift");
}

TEST_F(RaceKeysTest, ControlsNameTheirActionAndShowTheKeyOfTheDeviceUsedLast) {
    load("sceneNewEnv");
    applyBindings(defaultBindings(), input(eng()));
    frames(2);
    EXPECT_FALSE(drawnText("Punch")) << "nothing before the countdown ends";
    ASSERT_TRUE(runCountdown());
    frames(2);
    for (const char* name : {"Punch", "Kick", "Stunt", "Brake", "Boost"}) EXPECT_TRUE(drawnText(name)) << name;
    EXPECT_FALSE(drawnText("J")) << "playing by touch: no key shown";

    input(eng()).pressKey("q");  // a key that does nothing still says "keyboard"
    frames(1);
    input(eng()).releaseKey("q");
    frames(1);
    // As the Controls page lists them.
    for (const char* hint : {"J", "K", "Space", "S", "Left shift"}) EXPECT_TRUE(drawnText(hint)) << hint;

    input(eng()).pressKey("gamepad y");
    frames(1);
    input(eng()).releaseKey("gamepad y");
    frames(1);
    EXPECT_FALSE(drawnText("J"));
    for (const char* hint : {"X", "B", "A", "LT", "RT"}) EXPECT_TRUE(drawnText(hint)) << hint;

    tapRect({10, 10, 20, 20}, 1);  // a finger away from every control
    frames(1);
    for (const char* hint : {"X", "LT", "J", "S"}) EXPECT_FALSE(drawnText(hint)) << "back to touch: " << hint;

    LanguageManager::mLanguage = Language::Chinese;
    frames(1);
    for (const char* name : {"出拳", "踢腿", "特技", "刹车", "加速"}) EXPECT_TRUE(drawnText(name)) << name;
    LanguageManager::mLanguage = Language::English;
}

// One frame in six runs no physics step. A finger (or a key) down for one frame only must
// still ask for its blow when that frame is the one without a step.
TEST_F(RaceKeysTest, AOneFrameTapLandsAtEveryFrameAgainstTheSteps) {
    startIn("scene");
    placeRivals(500);
    const PC::Rects r = PC::rectsFor(1280, 720);
    struct Way {
        const char* name;
        std::function<void()> down, up;
    };
    const Way ways[] = {
        {"finger on punch", [&] { press(2, centre(r.punch)); }, [&] { release(2); }},
        {"key k", [&] { input(eng()).pressKey("k"); }, [&] { input(eng()).releaseKey("k"); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        bool stepless = false;
        for (int timing = 0; timing < 6; ++timing) {
            SCOPED_TRACE(timing);
            // A round is 107 frames: the next tap falls five frames on against the six-frame
            // cycle of steps, so six rounds meet every timing once.
            seconds(1.7f);
            ASSERT_FALSE(rider().isAttacking);
            w.down();
            frames(1);
            stepless = stepless || eng().lastPhysicsSteps() == 0;
            w.up();
            bool struck = false;
            for (int k = 0; k < 3; ++k) {
                frames(1);
                struck = struck || rider().isAttacking;
            }
            EXPECT_TRUE(struck);
        }
        EXPECT_TRUE(stepless) << "one of the six taps fell on a frame without a step";
    }
}

}  // namespace
}  // namespace kr::test
