// The endless rider in its real scenes: attacks, the gun view, hits from rivals with
// wobble, knock-down and death, the fall-time skip, the hurdle crash, lap clears and
// the store writes, driven through MotouAtk, contacts and triggers as in play.
#include <gtest/gtest.h>

#include "displays/pop_up.h"
#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "endless/endlessTranslate.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/fatguyTranslate.h"
#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "race/opponentMovement.h"
#include "race/scoreOnAttack.h"
#include "scenes/prefabs/endless_panels.h"
#include "world/MotorCamera.h"
#include "world/TrafficManager.h"
#include "world/turn.h"

namespace kr::test {
namespace {

using E = endlessmodeControl;

class EndlessRiderTest : public EndlessSceneTest {
protected:
    // The controller's own rules: the rider stays where it is and no rival rides by,
    // so each contact is the test's own (the movers and rivals have their own tests).
    void startIn(const std::string& scene, int levels = 0) {
        st().setInt("levels", levels);
        load(scene);
        holdStill();
        beginRun();
    }
    // A rival's fist: tagged "attack"; its name is no rival rider's, so `oppoattack`
    // keeps whatever the test sets.
    GameObject* fist() {
        if (!fist_)
            fist_ = block("rivalFist", "attack", bike()->transform().position() + Vec3{0, 0, 30}, {0.4f, 0.4f, 0.4f});
        return fist_.get();
    }
    void hit() {
        rider().oppoattack = true;
        touchBike(*fist());
    }
    void skipByVideo(bool watched) {
        adverts().setVideoAnswer(watched);
        rider().SikpDown();
        frames(2);  // the answer arrives at the start of the next frame
    }
    bool playing(const std::string& clip) { return riderAnim().isPlaying(clip); }
    Ref<GameObject> fist_;
};

// ---- start-up ----

TEST_F(EndlessRiderTest, StartReadsTheStoreResetsTheRunAndRevsTheBike) {
    st().setInt("high", 700);
    st().setInt("cash", 1234);
    st().setInt("levels", 1);
    st().setString("bikerMesh", "biker_red");
    E::score = 99;
    E::crashCount = 4;
    load("endlessMode");
    frames(1);
    E& r = rider();
    EXPECT_EQ(E::high, 700);
    EXPECT_EQ(E::cash, 1234);
    EXPECT_EQ(r.levels, 1);
    EXPECT_EQ(r.biker, "biker_red");
    EXPECT_EQ(E::score, 0);
    EXPECT_EQ(E::crashCount, 0);
    EXPECT_TRUE(r.oneTime && E::scoreOnce && E::soundOnce && r.audioplayOnce);
    EXPECT_FALSE(E::startGame);
    EXPECT_TRUE(playing("startBike"));
    EXPECT_EQ(eng().screen().sleepTimeout(), Screen::kNeverSleep);
    for (const char* hidden : {"bikerShadow", "pistol", "pistol2"}) EXPECT_FALSE(named(hidden)->activeSelf()) << hidden;
    // Layers and speeds of the rider's clips.
    EXPECT_EQ(riderAnim().state("punch")->speed, 2.0f);
    EXPECT_EQ(riderAnim().state("attack")->layer, 8);
    EXPECT_EQ(riderAnim().state("unstable")->layer, 20);
}

TEST_F(EndlessRiderTest, RidingPlaysRaceOnceTheStartClipIsOverAndTheBodyStaysFrozen) {
    startIn("endlessMode");
    seconds(3.0f);  // "startBike" (2.5 s) is over
    EXPECT_TRUE(playing("race"));
    // Whatever loosened the body or turned the camera round, riding puts them back: the
    // body frozen again within the frame, the chase camera facing forward.
    auto* rb = bike()->getComponent<Rigidbody>();
    rb->setConstraints(kFreezeNone);
    MotorCamera::reverse = true;
    Vec3 e = bike()->transform().localEulerAngles();
    bike()->transform().setLocalEulerAngles({e.x, 170.0f, e.z});
    frames(1);
    EXPECT_EQ(rb->constraints(), kFreezeAll);
    EXPECT_NEAR(bike()->transform().localEulerAngles().y, 177.5f, 1e-3f);
    EXPECT_FALSE(MotorCamera::reverse);
}

TEST_F(EndlessRiderTest, KnockedDownTheBodyIsHeldStillEveryStep) {
    startIn("endlessMode");
    seconds(3.0f);
    rider().attackCount = 2;
    hit();
    ASSERT_TRUE(rider().crash);
    tap(kr::scenes::kSkipCloseButton);  // the skip panel holds game time until it is closed
    auto* rb = bike()->getComponent<Rigidbody>();
    for (int n = 0; n < 3; ++n) {
        rb->setConstraints(kFreezeNone);
        rb->setVelocity({0, 0, 30});
        frames(2);  // at least one physics step
        EXPECT_EQ(rb->constraints(), kFreezeAll);
        EXPECT_FLOAT_EQ(rb->velocity().z, 0.0f);
    }
}

TEST_F(EndlessRiderTest, RiderSunkBelowTheRoadIsPutBackOnItWhileRiding) {
    startIn("endlessMode");
    Transform& t = bike()->transform();
    Vec3 p = t.localPosition();
    t.setLocalPosition({p.x, -0.04f, p.z});
    frames(1);
    EXPECT_NEAR(t.localPosition().y, -0.04f, 1e-4f) << "a little below is left alone";
    t.setLocalPosition({p.x, -0.3f, p.z});
    frames(1);
    EXPECT_NEAR(t.position().y, E::kGroundHeight, 1e-5f);
}

// The distance the HUD shows: counting up from 0 in endless runs, down to the gate in
// time runs. The gate copy the streamer spawns is the reference.
TEST_F(EndlessRiderTest, DistanceFollowsTheGateByLevel) {
    struct Case {
        int levels;
        float distanceAtStart;
    };
    for (Case c : {Case{0, 0.0f}, Case{1, 994.12f}}) {
        SCOPED_TRACE(c.levels);
        TearDown();
        SetUp();
        startIn("endlessMode", c.levels);
        frames(2);
        EXPECT_NEAR(E::distance, c.distanceAtStart, 0.01f);
        GameObject* gate = world().find("TimeFinishTimeMode(Clone)");
        ASSERT_NE(gate, nullptr);
        if (c.levels == 0) {
            EXPECT_NEAR(E::triggerDistance, gate->transform().position().z - bike()->transform().position().z, 0.01f);
        }
        // Carried forward 100 m, as the root's mover does.
        bike()->transform().parent()->translate({0, 0, 100});
        frames(2);
        EXPECT_NEAR(E::distance, c.distanceAtStart + (c.levels == 0 ? 100.0f : -100.0f), 0.01f);
    }
}

// ---- blows ----

TEST_F(EndlessRiderTest, KickAndPunchArmTheirProbeForTheBlowThenDisarmIt) {
    struct Case {
        int atk;
        const char* probe;
        const char* clip;
        float length;
    };
    for (Case c : {Case{2, "raycastkick", "attack", 0.9165f}, Case{3, "raycastpunch", "punch", 1.0f}}) {
        SCOPED_TRACE(c.probe);
        TearDown();
        SetUp();
        startIn("endlessMode");
        E::scoreOnce = E::soundOnce = false;
        scoreOnAttack::opponentCrashedonce = false;
        GameObject* probe = named(c.probe);
        ASSERT_FALSE(probe->getComponent<Collider>()->enabled());
        rider().MotouAtk(c.atk);
        EXPECT_TRUE(rider().isAttacking);
        EXPECT_NE(probe->getComponent<Rigidbody>(), nullptr);
        EXPECT_TRUE(probe->getComponent<Collider>()->enabled());
        EXPECT_TRUE(playing(c.clip));
        seconds(c.length - 0.05f);
        EXPECT_TRUE(rider().isAttacking);
        seconds(0.1f);
        EXPECT_FALSE(rider().isAttacking);
        EXPECT_EQ(probe->getComponent<Rigidbody>(), nullptr);
        EXPECT_FALSE(probe->getComponent<Collider>()->enabled());
        EXPECT_TRUE(E::scoreOnce && E::soundOnce && scoreOnAttack::opponentCrashedonce);
    }
}

TEST_F(EndlessRiderTest, AttackRequestsAreIgnoredWhileDownAndUnknownKindsDoNothing) {
    startIn("endlessMode");
    rider().MotouAtk(7);
    rider().MotouAtk(0);
    EXPECT_FALSE(rider().isAttacking || rider().stuntbool || E::isFire);
    rider().crash = true;
    for (int atk : {1, 2, 3, 4}) rider().MotouAtk(atk);
    EXPECT_FALSE(rider().isAttacking || rider().stuntbool || E::isFire || E::camOn);
}

TEST_F(EndlessRiderTest, StuntScoresFiftyWhenTheWheelieEnds) {
    startIn("endlessMode");
    seconds(3.0f);
    for (int n = 1; n <= 2; ++n) {
        rider().MotouAtk(4);
        EXPECT_TRUE(rider().stuntbool);
        frames(1);
        EXPECT_TRUE(rider().isStunting);
        EXPECT_FALSE(rider().stuntbool);
        EXPECT_TRUE(playing("oneWheeling"));
        seconds(2.1f);
        EXPECT_TRUE(rider().isStunting) << "the wheelie lasts its clip, 2.2 s";
        seconds(0.2f);
        EXPECT_FALSE(rider().isStunting);
        EXPECT_EQ(E::score, 50 * n);
        EXPECT_EQ(E::stuntCount, n);
    }
}

TEST_F(EndlessRiderTest, GunRequestDuringAStuntCancelsItsEndAndAStuntRequestWhileFiringIsIgnored) {
    startIn("endlessMode");
    seconds(3.0f);
    rider().MotouAtk(4);
    frames(1);
    rider().MotouAtk(1);
    EXPECT_TRUE(E::isFire);
    rider().MotouAtk(4);
    EXPECT_FALSE(rider().stuntbool) << "no stunt while the gun fires";
    seconds(4.0f);
    EXPECT_TRUE(rider().isStunting) << "its stuntOn was cancelled";
    EXPECT_EQ(E::score, 0);
    EXPECT_EQ(E::stuntCount, 0);
}

// ---- the gun view ----

TEST_F(EndlessRiderTest, GunViewStopsSteeringForOnePointFiveSecondsThenTheCameraComesBack) {
    startIn("endlessMode");
    seconds(3.0f);
    auto* steer = bike()->getComponent<turn>();
    GameObject* cam = named("Main Camera");
    GameObject* camTarget = named("camTarget");
    rider().MotouAtk(1);
    EXPECT_TRUE(E::camOn && E::isFire);
    EXPECT_FALSE(steer->enabled());
    seconds(0.1f);
    EXPECT_TRUE(E::isFire) << "the burst runs while the camera eases in";
    seconds(0.4f);
    EXPECT_FALSE(named("bike_body")->activeSelf());
    EXPECT_LT(distance(cam->transform().position(), camTarget->transform().position()), 0.01f)
        << "eased to the gun view";
    EXPECT_FALSE(E::isFire) << "the burst stops once the camera is there";
    EXPECT_TRUE(E::camOn) << "the view stays until boolFalse";
    seconds(0.9f);
    EXPECT_FALSE(steer->enabled());
    seconds(0.2f);  // 1.6 s: boolFalse has run
    EXPECT_TRUE(steer->enabled());
    EXPECT_FALSE(E::camOn);
    EXPECT_TRUE(named("bike_body")->activeSelf());
    EXPECT_TRUE(E::moveBackwords);
    seconds(0.3f);
    EXPECT_FALSE(E::moveBackwords);
}

TEST_F(EndlessRiderTest, GunViewDuringABoostSnapsToTheHighViewWithTheSecondPistol) {
    startIn("endlessMode");
    seconds(3.0f);
    rider().boostbool = true;
    frames(2);
    rider().MotouAtk(1);
    frames(1);
    EXPECT_LT(distance(named("Main Camera")->transform().position(), named("camTarget2")->transform().position()),
              1e-3f);
    seconds(0.3f);
    EXPECT_TRUE(named("pistol2")->activeSelf());
    EXPECT_FALSE(named("pistol")->activeSelf());
}

TEST_F(EndlessRiderTest, GunDestroysTheNearestCarAheadScoresAndSlowsTime) {
    startIn("endlessMode");
    seconds(3.0f);
    Vec3 p = bike()->transform().position();
    GameObject* car = block("whictecar(Clone)", "hurdle", p + Vec3{0, 0.75f, 20}, {1.6f, 1.4f, 3.5f});
    GameObject* farCar = block("car5parent(Clone)", "hurdle", p + Vec3{0, 0.75f, 45}, {1.6f, 1.4f, 3.5f});
    block("greyCar(Clone)", "hurdle", p + Vec3{0, 0.75f, -20}, {1.6f, 1.4f, 3.5f});  // behind: never a target
    Ref<GameObject> near(car), far(farCar);
    EXPECT_EQ(rider().GetTarget(), car);
    frames(1);
    rider().MotouAtk(1);
    frames(2);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_EQ(E::carHitCount, 1);
    EXPECT_EQ(E::score, 50);
    EXPECT_FLOAT_EQ(time::timeScale(), 0.5f);
    // The car was 20 ahead of the bike, farther from the camera behind it: its "+50" grew,
    // and it shrinks back as the rider closes in on it.
    Ref<GameObject> pop(world().find("scorePop(Clone)"));
    ASSERT_TRUE(pop);
    const float grown = pop->transform().localScale().x;
    EXPECT_GT(grown, 1.0f);
    EXPECT_LE(grown, display::kPopUpMaxGrowth);
    frames(60);
    ASSERT_TRUE(pop);
    EXPECT_LT(pop->transform().localScale().x, grown);
    EXPECT_GE(pop->transform().localScale().x, 1.0f);
    seconds(3.2f);  // boolFalse after 1.5 s of game time at half speed
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f);
    EXPECT_EQ(E::carHitCount, 1) << "one car per burst";
}

TEST_F(EndlessRiderTest, GunWithoutATargetInRangeDestroysNothing) {
    startIn("endlessMode");
    seconds(3.0f);
    Vec3 p = bike()->transform().position();
    Ref<GameObject> car = block("whictecar(Clone)", "hurdle", p + Vec3{0, 0.75f, 60}, {1.6f, 1.4f, 3.5f});
    rider().MotouAtk(1);
    seconds(2.0f);
    EXPECT_TRUE(car) << "beyond the 50 m range";
    EXPECT_EQ(E::carHitCount, 0);
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f);
}

// ---- hits from rivals ----

TEST_F(EndlessRiderTest, ThirdSixthNinthHitsKnockDownOthersWobbleTwelfthKills) {
    startIn("endlessMode");
    seconds(3.0f);
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        seconds(1.0f);  // the last wobble is over
        ASSERT_FALSE(rider().unstability);
        int downs = E::counter;
        hit();
        EXPECT_EQ(rider().attackCount, n);
        if (n == 12) {
            EXPECT_TRUE(E::isdead);
            EXPECT_TRUE(rider().crash);
            EXPECT_FALSE(rider().unstability) << "the twelfth hit does not wobble";
            EXPECT_TRUE(playing("death"));
        } else if (n % 3 == 0) {
            EXPECT_TRUE(rider().crash);
            EXPECT_EQ(E::counter, downs + 1);
            EXPECT_TRUE(named("skipPanel")->activeSelf());
            int before = rider().attackCount;
            hit();
            EXPECT_EQ(rider().attackCount, before) << "no hits count while down";
            skipByVideo(true);
            ASSERT_FALSE(rider().crash);
        } else {
            EXPECT_TRUE(rider().unstability);
            EXPECT_FALSE(rider().crash);
            EXPECT_TRUE(playing("unstable"));
        }
    }
    // "GameOver" comes once the death clip (2.6 s) has played, not before.
    seconds(2.5f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
    // A hurdle during the death clip flies the rag doll again but leaves it hidden.
    touchBike(*block("barrier", "hurdle", bike()->transform().position() + Vec3{0, 0, 40}));
    EXPECT_TRUE(rider().isragdollOn);
    EXPECT_FALSE(named("ragdoll")->activeSelf());
    seconds(0.1f);  // the rest of the death clip, in the hurdle's slow motion (0.8)
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    EXPECT_EQ(adverts().count("TestADShowNative", "104"), 1);
}

TEST_F(EndlessRiderTest, HitsCountOnlyFromAttackingRivalsWhileThePlayerIsNotAttacking) {
    startIn("endlessMode");
    seconds(3.0f);
    rider().oppoattack = false;
    touchBike(*fist());
    EXPECT_EQ(rider().attackCount, 0) << "the rival was not attacking";
    rider().MotouAtk(3);
    rider().oppoattack = true;
    touchBike(*fist());
    EXPECT_EQ(rider().attackCount, 0) << "the player's punch was running";
    seconds(1.1f);
    touchBike(*block("rivalBody", "Opponent", bike()->transform().position() + Vec3{0, 0, 25}));
    EXPECT_EQ(rider().attackCount, 1) << "an attacking rival's body counts too";
    touchBike(*block("car", "Untagged", bike()->transform().position() + Vec3{0, 0, 35}));
    EXPECT_EQ(rider().attackCount, 1);
    // A fist named for a rival whose rider component cannot be found: whether it struck
    // is unknown, so it does not count, whatever the last rival did.
    touchBike(*block("opponentFatguy_fist", "attack", bike()->transform().position() + Vec3{0, 0, 45}));
    EXPECT_EQ(rider().attackCount, 1);
    EXPECT_EQ(logCount("belongs to no rival rider"), 1);
}

// A real rival of each kind beside the bike: its swing lands a counted hit because the
// controller reads that rival's own attack flag (the fat rider's `controls`, the tall
// rider's `Opponentendless`, on the first child of the touching object's root).
TEST_F(EndlessRiderTest, ARealRivalOfEitherKindLandsACountedHitWhileItAttacks) {
    for (const char* kind : {"opponentFatguy", "opponentTallguys"}) {
        SCOPED_TRACE(kind);
        TearDown();
        SetUp();
        startIn("endlessMode");
        GameObject* rival = nullptr;
        for (GameObject* go : world().objects())
            if (go->name() == kind && !rival) rival = go;
        ASSERT_NE(rival, nullptr);
        Transform& root = *rival->transform().parent();
        root.gameObject().setActive(true);
        for (Component* mover : {static_cast<Component*>(root.gameObject().getComponent<fatguyTranslate>()),
                                 static_cast<Component*>(root.gameObject().getComponent<endlessTranslate>())})
            if (mover) mover->setEnabled(false);  // it stays beside the bike, held still too
        Vec3 p = bike()->transform().position();
        root.setPosition({p.x - 1.5f, 0, p.z});
        rider().oppoattack = false;
        int frame = 0;
        while (rider().attackCount == 0 && frame++ < 180) frames(1);
        EXPECT_EQ(rider().attackCount, 1) << "its swing landed within 3 s";
        EXPECT_TRUE(rider().oppoattack);
        EXPECT_EQ(logCount("belongs to no rival rider"), 0);
    }
}

TEST_F(EndlessRiderTest, KnockDownStopsTheRunForTheFallTimeThenRidesOn) {
    startIn("endlessMode");
    seconds(3.0f);
    TrafficManager::gameStatus = true;
    // Near the right edge the knock-down nudges the bike back onto the road.
    GameObject* root = bike()->transform().parent() ? &bike()->transform().parent()->gameObject() : bike();
    Vec3 rp = root->transform().position();
    root->transform().setPosition({5.4f, rp.y, rp.z + 50});
    named("leftTarget")->transform().setPosition({1, 0, rp.z - 30});
    rider().attackCount = 2;
    hit();
    ASSERT_TRUE(rider().crash);
    EXPECT_NEAR(bike()->transform().position().x, 4.9f, 1e-4f);
    EXPECT_NEAR(named("leftTarget")->transform().position().z, bike()->transform().position().z, 1e-3f);
    EXPECT_FALSE(TrafficManager::gameStatus);
    EXPECT_TRUE(opponentMovement::playerCrashed);
    EXPECT_EQ(E::counter, 1);
    EXPECT_TRUE(playing("survive"));
    EXPECT_FALSE(named("raceSound")->activeSelf());
    // The skip panel stops game time while it offers the video; closing it lets the fall run.
    EXPECT_EQ(time::timeScale(), 0.0f);
    tap(kr::scenes::kSkipCloseButton);
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_FALSE(named("skipPanel")->activeSelf());
    seconds(1.0f);
    EXPECT_TRUE(named("bikerShadow")->activeSelf());
    seconds(3.2f);
    EXPECT_FALSE(named("bikerShadow")->activeSelf());
    EXPECT_FALSE(named("raceSound")->activeSelf()) << "the engine calls pending from riding were cancelled";
    seconds(17.5f - 4.4f - 0.2f);
    EXPECT_TRUE(rider().crash) << "the fall time is 17.5 s";
    seconds(0.4f);
    EXPECT_FALSE(rider().crash);
    EXPECT_TRUE(TrafficManager::gameStatus);
    EXPECT_EQ(rider().newCount, 0);
    EXPECT_TRUE(named("raceSound")->activeSelf());
}

TEST_F(EndlessRiderTest, SkipPanelShowsOnlyWhileTheHudIsIdle) {
    for (const char* hud : {"Idle", "Pause", "GameOver"}) {
        SCOPED_TRACE(hud);
        TearDown();
        SetUp();
        startIn("endlessMode");
        endlessmodeGraphics::gameMode = hud;
        rider().attackCount = 2;
        hit();
        ASSERT_TRUE(rider().crash);
        EXPECT_EQ(named("skipPanel")->activeSelf(), std::string(hud) == "Idle");
    }
}

TEST_F(EndlessRiderTest, SkipAsksForTheVideoAndOnlyAWatchedVideoEndsTheFall) {
    startIn("endlessMode");
    seconds(3.0f);
    rider().attackCount = 2;
    hit();
    ASSERT_TRUE(rider().crash);
    skipByVideo(false);
    EXPECT_EQ(adverts().count("TestADShowVideo", "Skip"), 1);
    EXPECT_EQ(adverts().count("ADShowAlert", "To skip, watch the complete video!"), 1);
    EXPECT_TRUE(rider().crash);
    EXPECT_FALSE(rider().skipClicked);
    EXPECT_TRUE(named("skipPanel")->activeSelf());

    rider().newCount = 3;
    skipByVideo(true);
    EXPECT_FALSE(rider().crash);
    EXPECT_TRUE(rider().skipClicked);
    EXPECT_TRUE(opponentMovement::skip);
    EXPECT_EQ(rider().newCount, 0);
    EXPECT_FALSE(named("skipPanel")->activeSelf());
    EXPECT_EQ(adverts().count("ADShowAlert", "Congratulations on successfully skipping the fall time!"), 1);
    EXPECT_TRUE(rider().isRoutineRunning("flashPlayer"));
    seconds(0.4f);
    EXPECT_FALSE(rider().isRoutineRunning("flashPlayer"));
    // The cancelled fall time never comes back: knocked down again 5 s after the first
    // fall, the rider stays down for the whole second fall time, which the first one's
    // end (17.5 s after it) would otherwise cut short.
    seconds(5.0f);
    rider().attackCount = 5;
    hit();
    ASSERT_TRUE(rider().crash);
    tap(kr::scenes::kSkipCloseButton);  // the fall runs once the skip offer is closed
    seconds(17.5f - 5.0f - 0.4f);       // past the first fall's end
    EXPECT_TRUE(rider().crash) << "the first fall's end was cancelled";
    seconds(5.6f);  // 17.7 s after the second knock-down
    EXPECT_FALSE(rider().crash) << "the second fall ends 17.5 s after it began";
}

TEST_F(EndlessRiderTest, VideoAnsweredAfterTheSceneIsGoneIsDropped) {
    startIn("endlessMode");
    adverts().setVideoAnswer(std::nullopt);
    rider().SikpDown();
    load("knockout");
    EXPECT_TRUE(adverts().answerVideo(true));
    frames(2);  // nothing to deliver to: the old rider is gone
    EXPECT_FALSE(rider().skipClicked);
}

// ---- the hurdle crash ----

TEST_F(EndlessRiderTest, HurdleThrowsTheRagDollAndEndsTheRunThreeSecondsLater) {
    startIn("endlessMode");
    seconds(3.0f);
    GameObject* doll = named("ragdoll");
    TrafficManager::gameStatus = true;  // traffic running
    touchBike(*block("barrier", "hurdle", bike()->transform().position() + Vec3{0, 0, 40}));
    EXPECT_TRUE(rider().isragdollOn && E::isdead && rider().crash);
    EXPECT_FALSE(TrafficManager::gameStatus) << "the crash stops the traffic";
    EXPECT_TRUE(doll->activeSelf());
    EXPECT_EQ(doll->transform().parent(), nullptr) << "freed from the bike";
    EXPECT_FALSE(named("biker_fat-01")->activeSelf());
    EXPECT_FLOAT_EQ(time::timeScale(), 0.8f);
    EXPECT_GT(doll->transform().position().z, bike()->transform().position().z + 1.0f)
        << "thrown forward along the road";
    seconds(3.0f / 0.8f - 0.1f);  // 3 s of game time, slowed to 0.8
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
    seconds(0.2f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    EXPECT_EQ(adverts().count("TestADShowNative", "104"), 1);
}

// ---- lap clears and the store ----

TEST_F(EndlessRiderTest, TimeRunClearsOnceAtTheFifthCheckpointAndStoresTheUnlockFirst) {
    startIn("endlessMode", 1);
    trackEndless::checkPoints = 4;
    frames(2);
    EXPECT_FALSE(rider().lapcompleted);
    trackEndless::checkPoints = 5;
    frames(1);
    EXPECT_TRUE(rider().lapcompleted);
    EXPECT_TRUE(MotorCamera::reverse);
    EXPECT_EQ(st().getString("knockoutunlock"), "True");
    EXPECT_FALSE(st().dirty()) << "saved at once";
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
    EXPECT_TRUE(playing("stunt1"));
    seconds(2.4f);  // stunt1 is 4.5 s: "LevelComplete" 2.5 s in
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
    seconds(0.2f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "LevelComplete");
    trackEndless::checkPoints = 6;
    seconds(5.0f);
    // Once from the rider's level clear, once as the HUD's complete screen comes up.
    EXPECT_EQ(adverts().count("TestADShowNative", "103"), 2) << "the lap clears once";
}

TEST_F(EndlessRiderTest, EndlessRunIgnoresTheCheckpointCount) {
    startIn("endlessMode", 0);
    trackEndless::checkPoints = 7;
    frames(3);
    EXPECT_FALSE(rider().lapcompleted);
    EXPECT_EQ(st().getString("knockoutunlock"), "");
}

TEST_F(EndlessRiderTest, LevelClearStoresTheScoreOnceAndTheBestOnlyWhenBeaten) {
    struct Case {
        int storedHigh, score, expectHigh;
    };
    for (Case c : {Case{100, 50, 100}, Case{10, 50, 50}, Case{50, 50, 50}}) {
        SCOPED_TRACE(c.storedHigh);
        TearDown();
        SetUp();
        st().setInt("high", c.storedHigh);
        st().setInt("score", -1);
        startIn("knockout");
        E::score = c.score;
        rider().mylapClear();
        seconds(2.6f);
        EXPECT_EQ(endlessmodeGraphics::gameMode, "LevelComplete");
        EXPECT_EQ(st().getInt("score"), c.score);
        EXPECT_EQ(st().getInt("high"), c.expectHigh);
        EXPECT_FALSE(E::scoreOnce);
        E::score = c.score + 500;
        rider().levelclear();
        EXPECT_EQ(st().getInt("score"), c.score) << "the score is stored once a run";
    }
}

TEST_F(EndlessRiderTest, LapCompleteGateWinsTheRun) {
    startIn("knockout");
    E::distance = 321;
    touchBike(*block("lapComplete", "Untagged", bike()->transform().position() + Vec3{0, 0, 60}, {6, 4, 1}, true));
    EXPECT_TRUE(rider().lapcompleted);
    EXPECT_EQ(E::distance, 0.0f);
    EXPECT_TRUE(playing("stunt1"));
    seconds(2.6f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "LevelComplete");
}

TEST_F(EndlessRiderTest, BoostRidesTuckedWithFlamesUntilTheEndMarker) {
    startIn("endlessMode");
    seconds(3.0f);
    rider().boostbool = true;
    frames(2);
    EXPECT_TRUE(playing("boost1"));
    EXPECT_TRUE(named("leftNitro")->activeSelf() && named("rightNitro")->activeSelf());
    touchBike(*block("playerTarget", "Untagged", bike()->transform().position() + Vec3{0, 0, 60}, {6, 4, 1}, true));
    EXPECT_FALSE(rider().boostbool);
    EXPECT_TRUE(rider().isBoost);
    EXPECT_TRUE(playing("race"));
}

TEST_F(EndlessRiderTest, HealthPickupFallsBackToTheLastKnockDownStep) {
    startIn("endlessMode");
    rider().attackCount = 5;
    rider().newCount = 2;
    rider().isPickup = true;
    frames(1);
    EXPECT_EQ(rider().attackCount, 3);
    EXPECT_EQ(rider().newCount, 0);
    EXPECT_FALSE(rider().isPickup);
}

}  // namespace
}  // namespace kr::test
