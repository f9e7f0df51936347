// The race rider in its real scenes: the wait for the countdown, riding inside the speed
// band, reversing, punch, kick and stunt by touch on the buttons, rival hits up to the
// crash and the recovery, the paid skip, the finish won and lost, and the death at a
// wreck, driven through touches, contacts and triggers as in play.
#include <gtest/gtest.h>

#include "displays/Common.h"
#include "displays/styleGui.h"
#include "game/race/race_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "race/boostControl.h"
#include "race/controlsofPlayer.h"
#include "race/scoreOnAttack.h"
#include "scenes/prefabs/race_layout.h"
#include "world/MotorCamera.h"

namespace kr::test {
namespace {

using PC = PlayerControl;

class RaceRiderTest : public RaceSceneTest {
protected:
    void startIn(const std::string& scene, int round = 1) {
        load(scene, round);
        ASSERT_TRUE(runCountdown());
    }
    Animation& anim() { return *bike()->getComponent<Animation>(); }
    bool playing(const std::string& clip) { return anim().isPlaying(clip); }
    bool drawn(const std::string& texture) {
        for (const DrawEntry& d : gui(eng()).drawList())
            if (d.texture == texture) return true;
        return false;
    }
    // A rival's fist, kinematic, parked far off; `hit` puts it on the bike's front for
    // a few steps, so each call begins one contact.
    GameObject* fist(const std::string& tag = "attack") {
        GameObject* go = world().create("testFist");
        go->setTag(tag);
        go->transform().setPosition({40, 1, 0});
        auto* rb = go->addComponent<Rigidbody>();
        rb->setKinematic(true);
        rb->setUseGravity(false);
        go->addComponent<BoxCollider>()->setSize({0.4f, 0.4f, 0.4f});
        return go;
    }
    // `offset` in world axes from the bike (world +z is its front).
    void hit(GameObject& f, Vec3 offset = {0, 1, 0.5f}) {
        f.transform().setPosition(bike()->transform().position() + offset);
        frames(3);
        f.transform().setPosition({40, 1, bike()->transform().position().z});
        frames(3);
    }
};

// ---- waiting and start-up ----

TEST_F(RaceRiderTest, WaitsIdleForTheCountdownWithTheStoreReadAndNoPush) {
    st().setInt("cash", 350);
    st().setInt("score", 90);
    st().setInt("high", 1200);
    load("scene");
    frames(30);
    EXPECT_FALSE(PC::startGame);
    EXPECT_EQ(PC::score, 350) << "the race score starts from the stored cash";
    EXPECT_EQ(PC::cash, 350);
    EXPECT_EQ(PC::high, 1200);
    EXPECT_TRUE(playing("idle"));
    EXPECT_EQ(bikeBody().velocity().magnitude(), 0.0f);
    EXPECT_FALSE(drawn("btnPunch")) << "no buttons before the start";
    EXPECT_EQ(eng().screen().sleepTimeout(), Screen::kNeverSleep);
    ASSERT_TRUE(runCountdown());
    frames(2);
    EXPECT_TRUE(playing("race"));
    EXPECT_TRUE(drawn("btnPunch") && drawn("btnKick") && drawn("btnStunt") && drawn("btnBrake"));
    // The brake's button lies inside its touch area, so a tap on the picture brakes.
    const PC::Rects r = PC::rectsFor(1280, 720);
    const Rect area{r.brake.x, r.brake.y, r.brake.width, r.brake.height};
    for (const DrawEntry& d : gui(eng()).drawList()) {
        if (d.texture != "btnBrake") continue;
        EXPECT_TRUE(area.contains({d.rect.x, d.rect.y}) &&
                    area.contains({d.rect.x + d.rect.width, d.rect.y + d.rect.height}))
            << d.rect.x << "," << d.rect.y;
    }
    EXPECT_GT(bikeBody().velocity().z, 0.0f);
}

// ---- the speed band ----

TEST_F(RaceRiderTest, RidesForwardUpToTheBandAndStaysInsideIt) {
    startIn("scene");
    placeRivals(500);  // nobody to fight: the band alone
    seconds(9);
    float lo = 1e9f, hi = 0;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        lo = std::min(lo, speedFigure());
        hi = std::max(hi, speedFigure());
        ASSERT_GT(bikeBody().velocity().z, 0.0f);
    }
    // The band pushes up to 120 and brakes above 125; a step's push is about 0.7.
    EXPECT_GE(lo, 118.5f);
    EXPECT_LE(hi, 125.0f);
    EXPECT_NEAR(bike()->transform().localEulerAngles().y, PC::kCruiseYaw, 1e-3f);
    EXPECT_NEAR(PC::distance, finishZ() - bike()->transform().position().z, 2.0f) << "one step behind";
}

TEST_F(RaceRiderTest, ABoostAboveTheBandIsNotBrakedButAPlainRideIs) {
    startIn("scene");
    seconds(9);
    for (bool boost : {false, true}) {
        SCOPED_TRACE(boost);
        rider().boostbool = boost;
        bikeBody().setVelocity({0, 0, 100});  // speed figure 150
        frames(6);
        if (boost) {
            EXPECT_GT(speedFigure(), 149.0f) << "the boost push, no brake";
            EXPECT_TRUE(rider().oneWheel);
            EXPECT_TRUE(named("shiftParticle")->activeSelf());
        } else {
            EXPECT_LT(speedFigure(), 145.0f) << "braked back toward the band";
        }
    }
}

// ---- reverse ----

TEST_F(RaceRiderTest, HoldingTheBrakeAreaBacksUpAndLiftingStopsTheBike) {
    startIn("scene");
    seconds(6);
    const PC::Rects r = PC::rectsFor(1280, 720);
    press(1, centre(r.brake));
    seconds(0.5f);
    EXPECT_TRUE(PC::isReversing);
    EXPECT_EQ(rider().vertMovement, -0.75f);
    EXPECT_NE(world().findAny("smoke(Clone)"), nullptr) << "exhaust puffs while reversing";
    seconds(4);
    EXPECT_LT(bikeBody().velocity().z, -1.0f);
    EXPECT_TRUE(MotorCamera::reverse);
    EXPECT_TRUE(playing("race")) << "the reverse clip of this rig is the riding pose";
    // Backing up is held under a speed figure of 20.
    EXPECT_LT(speedFigure(), 21.5f);
    release(1);
    frames(3);
    EXPECT_FALSE(PC::isReversing);
    EXPECT_EQ(rider().vertMovement, 0.5f);
    EXPECT_GE(bikeBody().velocity().z, 0.0f) << "lifting the finger stops the reversing bike at once";
    seconds(1);
    EXPECT_GT(bikeBody().velocity().z, 5.0f) << "and it rides forward again";
    EXPECT_FALSE(MotorCamera::reverse);
}

// ---- punch, kick and stunt by touch ----

TEST_F(RaceRiderTest, PunchKickAndStuntByTouchOnTheirButtons) {
    startIn("scene");
    seconds(1);
    const PC::Rects r = PC::rectsFor(1280, 720);
    struct Case {
        const char* name;
        kr::state::ScreenRect touch;
        const char* clip;
        const char* probe;  // null: a stunt
    };
    const Case cases[] = {
        {"punch", r.punch, "punch", "raycastpunch"},
        {"kick", r.kick, "attack", "raycastkick"},
        {"stunt", r.stuntBtn, "oneWheeling", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(2, centre(c.touch));
        frames(3);
        EXPECT_TRUE(playing(c.clip));
        if (c.probe) {
            GameObject* probe = named(c.probe);
            EXPECT_TRUE(rider().isAttacking);
            EXPECT_TRUE(probe->getComponent<Collider>()->enabled());
            EXPECT_NE(probe->getComponent<Rigidbody>(), nullptr) << "armed with a body of its own";
        } else {
            EXPECT_TRUE(rider().isStunting);
        }
        release(2);
        seconds(2.3f);  // longer than each clip (1.6, 1.6, 2.2)
        EXPECT_FALSE(rider().isAttacking);
        EXPECT_FALSE(rider().isStunting);
        if (c.probe) {
            EXPECT_FALSE(named(c.probe)->getComponent<Collider>()->enabled());
            EXPECT_EQ(named(c.probe)->getComponent<Rigidbody>(), nullptr);
            EXPECT_TRUE(PC::scoreOnce && PC::soundOnce && scoreOnAttack::opponentCrashedonce);
        }
        EXPECT_TRUE(rider().leftPunchOnce && rider().leftAttackOnce && rider().leftstuntOnce);
    }
}

TEST_F(RaceRiderTest, AHeldPunchButtonShowsPressedAndPunchesOncePerClip) {
    startIn("scene");
    const PC::Rects r = PC::rectsFor(1280, 720);
    press(2, centre(r.punch));
    frames(3);
    EXPECT_EQ(rider().leftPunchRect, r.punchPressed);
    EXPECT_FALSE(rider().leftPunchOnce);
    bool pressedDrawn = false;
    for (const DrawEntry& d : gui(eng()).drawList())
        if (d.texture == "btnPunch" && d.rect.width > 170) pressedDrawn = true;
    EXPECT_TRUE(pressedDrawn) << "the pressed form is drawn bigger";
    // Held: the latch opens again after the punch clip, and the next punch starts.
    seconds(1.0f);
    EXPECT_TRUE(rider().isAttacking);
    seconds(0.7f);
    EXPECT_TRUE(rider().isAttacking) << "the second punch began as the first ended";
    release(2);
    frames(3);
    EXPECT_EQ(rider().leftPunchRect, r.punch);
}

TEST_F(RaceRiderTest, ATouchOutsideTheButtonsStartsNothing) {
    startIn("scene");
    press(2, {60, 60});  // top-left corner: no button, no brake area
    frames(6);
    release(2);
    frames(2);
    EXPECT_FALSE(rider().isAttacking);
    EXPECT_FALSE(rider().isStunting);
    EXPECT_FALSE(PC::isReversing);
}

// ---- rival hits ----

TEST_F(RaceRiderTest, ThreeRivalHitsCrashTheRiderWhoRecoversAfterTheKnockDownClip) {
    startIn("scene");
    GameObject* f = fist();
    hit(*f);
    EXPECT_EQ(rider().attackCount, 1);
    EXPECT_TRUE(rider().unstability);
    EXPECT_TRUE(playing("unstable"));
    seconds(1.0f);  // the wobble (0.9 s) is over
    EXPECT_FALSE(rider().unstability);
    hit(*f);
    EXPECT_EQ(rider().attackCount, 2);
    EXPECT_FALSE(rider().crash);
    EXPECT_FALSE(drawnText("You're down!"));
    hit(*f);
    EXPECT_EQ(rider().attackCount, 3);
    ASSERT_TRUE(rider().crash);
    EXPECT_TRUE(drawnText("You're down!")) << "a sign where the player looks";
    EXPECT_TRUE(playing("survive"));
    EXPECT_FALSE(named("raceSound")->activeSelf());
    auto* tail = bike()->transform().find("backPoint")->gameObject().getComponent<BoxCollider>();
    EXPECT_FLOAT_EQ(tail->center().x, -0.2f);
    EXPECT_FLOAT_EQ(tail->size().x, 0.76f);
    frames(5);
    EXPECT_EQ(bikeBody().velocity().magnitude(), 0.0f) << "held still while down";
    // A fourth contact while down crashes again: a second recovery is scheduled.
    hit(*f);
    EXPECT_EQ(rider().attackCount, 3) << "no count while down";
    seconds(3.0f - 12.0f / 60.0f + 0.1f);  // the first recovery, 3 s after the third hit
    EXPECT_FALSE(rider().crash);
    EXPECT_EQ(rider().attackCount, 0);
    EXPECT_FALSE(drawnText("You're down!")) << "the sign stays a second";
    EXPECT_TRUE(named("raceSound")->activeSelf());
    EXPECT_FLOAT_EQ(tail->center().x, 0.16f);
    EXPECT_FLOAT_EQ(tail->size().x, 0.29f);
    EXPECT_TRUE(rider().isInvoking("crashOn")) << "the fourth contact's recovery is still to come";
    seconds(1.0f);
    EXPECT_GT(bikeBody().velocity().z, 1.0f) << "riding again";
}

TEST_F(RaceRiderTest, NoHitCountsOnTheTailOrWhileTheRiderPunches) {
    startIn("scene");
    GameObject* f = fist("Opponent");
    hit(*f, {0, 0.8f, -1.5f});  // on "backPoint", behind the body's box
    EXPECT_EQ(rider().attackCount, 0) << "a contact on the tail is no hit";
    const PC::Rects r = PC::rectsFor(1280, 720);
    press(2, centre(r.punch));
    frames(2);
    ASSERT_TRUE(rider().isAttacking);
    hit(*f);
    EXPECT_EQ(rider().attackCount, 0) << "no hit while the rider's own blow plays";
    release(2);
    seconds(2);
    hit(*f);
    EXPECT_EQ(rider().attackCount, 1) << "the same contact counts once the punch is over";
    // An untagged object is no rival.
    GameObject* plain = fist("Untagged");
    hit(*plain);
    EXPECT_EQ(rider().attackCount, 1);
}

TEST_F(RaceRiderTest, TheSkipButtonShowsOnlyWhileDownWithAHundredAndCostsExactlyThat) {
    struct Case {
        int cash;
        bool shown;
    };
    for (Case c : {Case{99, false}, Case{100, true}, Case{250, true}}) {
        SCOPED_TRACE(c.cash);
        TearDown();
        SetUp();
        st().setInt("cash", c.cash);
        startIn("scene");
        EXPECT_FALSE(drawn("btnSkipCrash"));
        GameObject* f = fist();
        for (int i = 0; i < 3; ++i) hit(*f);
        ASSERT_TRUE(rider().crash);
        EXPECT_EQ(drawn("btnSkipCrash"), c.shown);
        if (!c.shown) continue;
        const PC::Rects r = PC::rectsFor(1280, 720);
        press(3, centre(r.skip));
        frames(2);
        release(3);
        frames(3);
        EXPECT_FALSE(rider().crash) << "the skip gets the rider up at once";
        EXPECT_EQ(PC::score, c.cash - 100);
        EXPECT_FALSE(drawn("btnSkipCrash"));
    }
}

// ---- the finish ----

TEST_F(RaceRiderTest, FinishingAheadOfARivalWinsAndFreezesTheControls) {
    startIn("scene");
    seconds(9);
    rideTo(finishZ() - 60);
    placeRivals(-40);  // all behind
    seconds(1.2f);
    ASSERT_TRUE(rider().lapcompleted);
    EXPECT_TRUE(rider().lapCompletebool);
    EXPECT_EQ(bike()->getComponent<Common>()->position, 1);
    EXPECT_TRUE(playing("stunt1"));
    EXPECT_TRUE(MotorCamera::reverse);
    EXPECT_EQ(styleGui::gameMode, "Idle") << "until the victory clip is over";
    // Frozen: a punch touch does nothing now.
    const PC::Rects r = PC::rectsFor(1280, 720);
    press(2, centre(r.punch));
    frames(4);
    release(2);
    EXPECT_FALSE(rider().isAttacking);
    seconds(4.6f);
    EXPECT_EQ(styleGui::gameMode, "LevelComplete");
    EXPECT_FALSE(PC::scoreOnce);
    EXPECT_EQ(ads->count("TestADShowNative", "103"), 1);
}

TEST_F(RaceRiderTest, FinishingLastLosesButLeavesTheControlsLive) {
    startIn("scene", 3);  // three rivals: four riders
    seconds(9);
    rideTo(finishZ() - 60);
    placeRivals(40);  // all ahead
    seconds(1.2f);
    ASSERT_TRUE(rider().lapcompleted);
    EXPECT_FALSE(rider().lapCompletebool);
    EXPECT_EQ(styleGui::gameMode, "GameOver");
    EXPECT_EQ(bike()->getComponent<Common>()->position, 4) << "the display's totalOpp";
    // The HUD's game-over card freezes the race (styleGui_scene_test); the rider's own
    // rule is that its controls stay live, so it is looked at with the HUD switched off.
    named("graphics")->getComponent<styleGui>()->setEnabled(false);
    time::setTimeScale(1);
    const PC::Rects r = PC::rectsFor(1280, 720);
    press(2, centre(r.punch));
    frames(3);
    EXPECT_TRUE(rider().isAttacking) << "a lost race leaves the controls live";
    release(2);
}

// A rider who never throws a blow is paced by the rivals, then left behind: the race is
// ridden to the line and lost. The rivals' finish stops them past it.
TEST_F(RaceRiderTest, ARaceRiddenWithoutABlowIsLostAtTheLine) {
    startIn("scene");
    for (int i = 0; i < 75 * 60 && !rider().lapcompleted; ++i) frames(1);
    ASSERT_TRUE(rider().lapcompleted) << "the rider reached the line";
    EXPECT_EQ(styleGui::gameMode, "GameOver");
    EXPECT_EQ(bike()->getComponent<Common>()->position, 6);
    // Every rival is ahead at the line (only a little faster than the rider, they cross it
    // with the rider rather than seconds before).
    for (int k = 1; k <= 5; ++k)
        EXPECT_GT(rivalObject(k)->transform().position().z, bike()->transform().position().z) << k;
}

// ---- death ----

// "sceneNewEnv" has a wreck in the rider's lane; riding straight on meets it.
TEST_F(RaceRiderTest, RidingIntoAWreckKillsTheRiderAndEndsTheRace) {
    startIn("sceneNewEnv");
    auto* companion = bike()->getComponent<controlsofPlayer>();
    for (int i = 0; i < 20 * 60 && !PC::isdead; ++i) frames(1);
    ASSERT_TRUE(PC::isdead);
    EXPECT_TRUE(companion->crashedBike);
    EXPECT_NEAR(bike()->transform().position().x, scenes::race::kStartLane, 0.5f);
    EXPECT_TRUE(playing("death"));
    EXPECT_FALSE(named("raceSound")->activeSelf());
    EXPECT_FALSE(drawn("btnPunch"));
    EXPECT_EQ(styleGui::gameMode, "Idle");
    seconds(2.7f);  // the death clip
    EXPECT_EQ(styleGui::gameMode, "GameOver");
}

// ---- rounds ----

TEST_F(RaceRiderTest, TheRoundSetsTheRidersAndTheRivalsOnTheRoad) {
    struct Case {
        int stored, totalOpp, rivals;
    };
    for (Case c : {Case{0, 6, 5}, Case{1, 6, 5}, Case{2, 5, 4}, Case{3, 4, 3}, Case{4, 3, 2}, Case{5, 2, 1}}) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        load("sceneNewEnv", c.stored);
        frames(1);
        EXPECT_EQ(named("graphics")->getComponent<styleGui>()->totalOpp, c.totalOpp);
        int active = 0;
        for (int k = 1; k <= 5; ++k) active += rivalObject(k)->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, c.rivals);
        EXPECT_TRUE(rivalObject(1)->activeSelf()) << "bike1 races every round";
    }
}

TEST_F(RaceRiderTest, SoundOffLeavesTheEngineNoteAlone) {
    st().setInt("SoundOff", 1);
    startIn("scene");
    seconds(2);
    EXPECT_FALSE(PC::audioSource);
    TearDown();
    SetUp();
    startIn("scene");
    seconds(2);
    EXPECT_TRUE(PC::audioSource);
}

}  // namespace
}  // namespace kr::test

namespace kr::test {
namespace {

// "sceneNewEnv" carries the boost meter: a charge after the first 100 m, spent while its
// button is held, and the rider boosts past the band meanwhile.
TEST_F(RaceRiderTest, TheNewEnvironmentsBoostMeterChargesAndBoostsTheRider) {
    startIn("sceneNewEnv");
    placeRivals(500);
    auto* meter = bike()->getComponent<boostControl>();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->level(), 0);
    seconds(7);  // past the first marks, short of the first wreck in the lane
    ASSERT_GE(meter->level(), 2);
    EXPECT_TRUE(drawn(meter->booststyle.normal.background));
    press(4, centre(PC::rectsFor(1280, 720).boost));
    seconds(1.2f);  // a charge is spent after a second's hold
    EXPECT_TRUE(rider().boostbool);
    EXPECT_TRUE(rider().oneWheel);
    EXPECT_TRUE(named("shiftParticle")->activeSelf());
    seconds(0.3f);
    EXPECT_GT(speedFigure(), 125.0f) << "boosting past the band";
    release(4);
    frames(3);
    EXPECT_FALSE(rider().boostbool);
}

}  // namespace
}  // namespace kr::test

namespace kr::test {
namespace {

// Turned round while the cruise pose is off (here during a stunt), the rider is told so,
// and 1.5 s later it is set facing the road again, blinking.
TEST_F(RaceRiderTest, RidingTheWrongWayShowsTheSignThenTurnsTheRiderBack) {
    startIn("scene");
    placeRivals(500);
    seconds(1);
    press(2, centre(PC::rectsFor(1280, 720).stuntBtn));
    frames(3);
    release(2);
    ASSERT_TRUE(rider().isStunting);
    bike()->transform().setLocalEulerAngles({0, 30, 0});
    frames(3);
    EXPECT_TRUE(rider().wrongway);
    EXPECT_TRUE(drawn("wrongWaySign"));
    EXPECT_TRUE(rider().isInvoking("wrongwayOn"));
    auto* skin = bike()->transform().find("biker_fat-01")->gameObject().getComponent<MeshRenderer>();
    bool blinked = false;
    for (int i = 0; i < 120; ++i) {  // 1.5 s, then the 0.25 s blink
        frames(1);
        if (!skin->enabled()) blinked = true;
    }
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(skin->enabled());
    EXPECT_FALSE(rider().wrongway);
    const float yaw = bike()->transform().localEulerAngles().y;
    EXPECT_GT(yaw, 170.0f);
    EXPECT_LT(yaw, 185.0f);
}

}  // namespace
}  // namespace kr::test

namespace kr::test {
namespace {

// Touches are read in the physics step; a finger that lifts in the same step as another
// finger asks for a punch takes nothing back: both thumbs act at once.
TEST_F(RaceRiderTest, AFingerThatLiftsDoesNotCancelAPunchAskedForInTheSameStep) {
    for (bool lift : {false, true}) {
        SCOPED_TRACE(lift ? "the second finger lifts" : "both stay down");
        TearDown();
        SetUp();
        startIn("scene");
        placeRivals(500);
        press(1, {60, 60});   // first finger: no button there
        press(2, {60, 140});  // second finger: none either
        frames(3);
        // The next frames each have a physics step once a frame without one has passed.
        for (int i = 0; i < 12 && eng().lastPhysicsSteps() != 0; ++i) frames(1);
        ASSERT_EQ(eng().lastPhysicsSteps(), 0);
        moveTo(1, centre(PC::rectsFor(1280, 720).punch));
        if (lift) release(2);
        frames(1);
        ASSERT_EQ(eng().lastPhysicsSteps(), 1);
        EXPECT_FALSE(rider().leftPunchOnce) << "the punch was asked for";
        EXPECT_TRUE(rider().isAttacking);
        release(1);
        if (!lift) release(2);
        frames(2);
    }
}

// A punch or kick asked for on a physics step is thrown on the frame step; when a slow
// frame runs a second physics step first, that step must not push the bike on.
TEST_F(RaceRiderTest, ASecondPhysicsStepBeforeTheBlowIsThrownGivesNoPush) {
    startIn("scene");
    placeRivals(500);
    frames(20);  // moving, well under the band's top
    ASSERT_LT(speedFigure(), 100.0f);
    Rigidbody& body = *rider().player->getComponent<Rigidbody>();
    struct Case {
        const char* name;
        bool PC::*request;
        bool pushed;
    };
    const Case cases[] = {{"no blow asked", nullptr, true},
                          {"punch asked", &PC::leftPunchbool, false},
                          {"kick asked", &PC::leftAttackbool, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.request) rider().*c.request = true;
        const float before = body.velocity().z;
        rider().fixedStep();  // the extra physics step, ahead of the frame step
        const float gained = body.velocity().z - before;
        if (c.pushed)
            EXPECT_GT(gained, 0.01f);
        else
            EXPECT_NEAR(gained, 0.0f, 1e-4f);
        if (c.request) rider().*c.request = false;
    }
}

}  // namespace
}  // namespace kr::test
