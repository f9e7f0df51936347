// Rivals of the heavy-bike race levels on the fixture level: pacing, kicks, lane steps,
// ramps, the finish and the forward push.
#include <gtest/gtest.h>

#include <cmath>

#include "displays/handleArrow.h"
#include "game/race/heavy_race_fixture.h"
#include "platform/anim/animation.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/store/progress_store.h"
#include "race/attacked.h"
#include "race/collision.h"
#include "race/opponentControl.h"
#include "race/opponentTranslate.h"
#include "race/tallguyControls.h"

namespace kr::test {
namespace {

// The bands run from -7 (included) to about 11.573 with a step of +2, then to 15.4687 (included)
// with -2, and 0 on either side. The cases straddle each bound: -7 gives 2 and -7.01 gives 0,
// 11.5729 still steps up and 11.57298 steps back. The two values around -3.67 both give 2, so
// nothing changes there.
TEST(HeavyRivalRules, LaneStepBands) {
    const std::pair<float, float> cases[] = {
        {-7.0f, 2},    {-7.01f, 0},     {-3.670359f, 2}, {-3.6704f, 2}, {0, 2},
        {11.5729f, 2}, {11.57298f, -2}, {15.4687f, -2},  {15.4688f, 0}, {20, 0},
    };
    for (auto [y, want] : cases) EXPECT_EQ(opponentControl::laneStep(y), want) << "y " << y;
}

// The lower bounds 180 and 60 belong to the band above them, but 120 belongs to neither neighbour:
// just over it the drag is 1.25, just under it 0.5, and exactly on it the function hands back its
// second argument.
TEST(HeavyRivalRules, RampDragBandsAndTheGapAt120) {
    const std::pair<float, float> cases[] = {{200, 1.5f},      {180, 1.5f},     {179.99f, 1.25f},
                                             {120.01f, 1.25f}, {120, 0.7f},     {119.99f, 0.5f},
                                             {60, 0.5f},       {59.99f, 0.25f}, {0, 0.25f}};
    // The second argument stands for the drag the body already has. No band yields 0.7, so getting
    // it back at 120 proves the old drag was kept.
    for (auto [v, want] : cases) EXPECT_EQ(opponentControl::rampDrag(v, 0.7f), want) << "vz " << v;
}

// Rounds 0 and 1 add nothing, rounds 2 to 5 add 100 times the round, and later ones stay at round
// 5's 500, as round 9 shows.
TEST(HeavyRivalRules, LevelBonusByRound) {
    const std::pair<int, float> cases[] = {{0, 0}, {1, 0}, {2, 200}, {3, 300}, {4, 400}, {5, 500}, {9, 500}};
    for (auto [round, want] : cases) EXPECT_EQ(opponentTranslate::levelBonus(round), want) << round;
}

// One rider and one rival, with `rival` pointing into the scene loaded last. Tests that need more
// objects, or the race not yet started, call scene() themselves instead of build(), and each
// scene() they run must set `rival` again.
class HeavyRivalTest : public HeavyRaceTest {
protected:
    // The push is zeroed once scene() has returned, because loading adds the round's bonus to
    // translatespeed and the value must not change after that.
    void build(Vec3 rivalAt = {10, 0, 0}) {
        scene("heavyBikeEnvoirment", [this, rivalAt](World& w) {
            makeRider(w);
            rival = makeRival(w, "opponent", rivalAt);
        });
        // No forward push: the rival stays where the test puts it.
        rival->transform().parent()->gameObject().getComponent<opponentTranslate>()->translatespeed = 0;
        // The two flags gate different things: the rival's wheels turn once handleArrow::start is
        // set, while opponentTranslate begins its push on startGame.
        handleArrow::start = true;
        tallguyControls::startGame = true;
    }
    opponentControl& oc() { return control(*rival); }
    GameObject* rival = nullptr;
};

// Pacing needs a gap along the road of at most 2 either way, a rider faster than 20, not
// reversing, not down and not in the boost pose. The sideways gap of 10 used here does not matter
// to it.
TEST_F(HeavyRivalTest, PacesTheRiderOnlyInsideTheWindowAndAboveTwenty) {
    build();
    struct C {
        const char* what;
        float d, speed;
        bool reversing, crash, oneWheel;
        // These are separate outcomes. At speed 20 or in the boost pose the rival does not pace,
        // yet the shared hit count survives, since the rider has not left its reach. Too wide a
        // gap, reversing or a fall does clear the count.
        bool paces, resetsCount;
    };
    const C cases[] = {
        {"2 ahead", 2.0f, 30, false, false, false, true, false},
        {"2 behind", -2.0f, 30, false, false, false, true, false},
        {"2.01 ahead", 2.01f, 30, false, false, false, false, true},
        {"2.01 behind", -2.01f, 30, false, false, false, false, true},
        {"speed exactly 20", 0, 20, false, false, false, false, false},
        {"boost pose", 0, 30, false, false, true, false, false},
        {"reversing", 0, 30, true, false, false, false, true},
        {"rider down", 0, 30, false, true, false, false, true},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with the rider within the rival's reach.
        tallguyControls::isReversing = tall().crash = tall().oneWheel = false;
        tall().vertMovement = 0.5f;
        rider->transform().setPosition({0, 0, 0});
        body(*rider).setVelocity({0, 0, 30});
        rival->transform().setPosition({10, 0, 0});
        // This step puts the rider within reach first, so that the next one can see it leave. The
        // count is cleared on that change, not on the mere state of being out of reach.
        step();
        tallguyControls::isReversing = c.reversing;
        tall().vertMovement = c.reversing ? -0.75f : 0.5f;  // the rider keeps its own throttle state
        tall().crash = c.crash;
        tall().oneWheel = c.oneWheel;
        // Cleared by hand so that a true value after the step must come from this case, not from
        // the step before.
        oc().playerInRange = false;
        attacked::count = 2;
        // Both bodies are placed again because the step moved them: at 30 a second a 0.02 s step
        // carries the rider 0.6, enough to spoil a gap of 2.01 against 2.
        rider->transform().setPosition({0, 0, 0});
        body(*rider).setVelocity({0, 0, c.speed});
        rival->transform().setPosition({10, 0, c.d});
        // A speed of 1 matches no rider speed in the table, so the rival's velocity afterwards
        // tells whether it was taken over.
        body(*rival).setVelocity({0, 0, 1});
        step();
        EXPECT_EQ(oc().playerInRange, c.paces);
        // The rival's body takes the rider's velocity, and both move on together.
        EXPECT_NEAR(body(*rival).velocity().z, c.paces ? c.speed : 1.0f, 1e-3f);
        EXPECT_EQ(attacked::count, c.resetsCount ? 0 : 2);
        // The count restarts as the rider leaves, not on every step it stays out of reach.
        attacked::count = 2;
        rider->transform().setPosition({0, 0, 0});
        rival->transform().setPosition({10, 0, c.d});
        step();
        EXPECT_EQ(attacked::count, 2);
    }
}

TEST_F(HeavyRivalTest, KicksARiderBesideItWithinFiveAndMirrorsTowardsIt) {
    build({0, 0, 0});
    struct C {
        const char* what;
        float riderX, scaleX;
        bool kicks;
        float scaleAfter;
    };
    // The rider's box is 1 wide: its near face is 0.5 inside its x.
    const C cases[] = {
        {"right, 4.9", 4.9f, -1.5f, true, 1.5f},
        {"right, facing it already", 4.9f, 1.5f, true, 1.5f},
        {"left, 4.9", -4.9f, 1.5f, true, -1.5f},
        {"left, facing it already", -4.9f, -1.5f, true, -1.5f},
        {"right, 5.91: out of reach", 5.91f, -1.5f, false, -1.5f},
        {"left, 5.91: out of reach", -5.91f, 1.5f, false, 1.5f},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        oc().attackOn();  // re-armed, not attacking
        // Replaces the kick clip of the case before, so that "attack" playing below means this
        // case started it.
        anim(*rival).play("race");
        rival->transform().setLocalScale({c.scaleX, 1, 1});
        rider->transform().setPosition({c.riderX, 0, 0});
        step();
        frames(1);
        EXPECT_EQ(oc().isAttacking, c.kicks);
        EXPECT_EQ(anim(*rival).isPlaying("attack"), c.kicks);
        EXPECT_FALSE(anim(*rival).isPlaying("punch"));  // these rivals only kick
        EXPECT_FLOAT_EQ(rival->transform().localScale().x, c.scaleAfter);
        EXPECT_EQ(oc().isInvoking("attackOn"), c.kicks);
        // A kick leaves attackOn pending. Left alone it could fire during a later case and re-arm
        // the rival there.
        oc().cancelInvoke("attackOn");
    }
}

// attackOnce is true while a kick may start. Starting one clears it, and attackOn sets it again
// when the clip has run its length.
TEST_F(HeavyRivalTest, ASecondKickWaitsForTheLatch) {
    build({0, 0, 0});
    rider->transform().setPosition({3, 0, 0});
    frames(2);
    ASSERT_TRUE(oc().isAttacking);
    EXPECT_FALSE(oc().attackOnce);
    // Two frames of the clip have been given to the kick already. The wait then stops a frame
    // short of the rest, so the latch must still be down.
    float left = kAttackLen - 2.0f / 60;
    frames(static_cast<int>(left * 60) - 1);
    EXPECT_FALSE(oc().attackOnce) << "re-armed before the kick clip ended";
    // attackOn re-arms at the clip's end; the rider is still beside it, so it kicks again.
    rider->transform().setPosition({30, 0, 0});
    // Enough frames to pass the clip's end. With the rider 30 away the re-armed rival finds nobody
    // to kick, so the latch can be seen standing open.
    frames(3);
    EXPECT_TRUE(oc().attackOnce);
    EXPECT_FALSE(oc().isAttacking);
    rider->transform().setPosition({3, 0, 0});
    frames(2);
    EXPECT_FALSE(oc().attackOnce);
    EXPECT_TRUE(oc().isAttacking);
}

// The missing point must not stop the kick, and five frames give the message time to repeat, so a
// count of 1 shows it is logged once.
TEST_F(HeavyRivalTest, WithoutAnEventPointItStillKicksAndSaysSoOnce) {
    build({0, 0, 0});
    oc().eventPoint = {};
    rider->transform().setPosition({3, 0, 0});
    frames(5);
    EXPECT_TRUE(oc().isAttacking);
    EXPECT_EQ(logCount("has no eventPoint"), 1);
}

// What lies ahead is told apart by name, tag and state: a rival counts when it has crashed, a
// bike's tail once the race has started, the rider when it is dead. The step is made on the local
// y, by laneStep's amount.
TEST_F(HeavyRivalTest, StepsALaneAroundWhatLiesCloseAhead) {
    struct C {
        const char* what;
        const char* name;
        const char* tag;
        bool aheadCrashed, riderDead, started;
        bool steps;
    };
    const C cases[] = {
        {"a fallen rival", "rival2", "Opponent", true, false, true, true},
        {"a rival riding on", "rival2", "Opponent", false, false, true, false},
        {"a bike's tail", "backPoint", "Untagged", false, false, true, true},
        {"a bike's tail before the start", "backPoint", "Untagged", false, false, false, false},
        {"the dead rider", "Player", "Untagged", false, true, true, true},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* ahead = nullptr;
        handleArrow::start = tallguyControls::startGame = false;  // nothing steps while the level loads
        scene("heavyBikeEnvoirment", [&](World& w) {
            makeRider(w);
            // Far to the side, the rider is out of kicking reach and cannot disturb the step being
            // measured.
            rider->transform().setPosition({-40, 0, 0});
            rival = makeRival(w, "opponent", {0, 0, 0});
            ahead = block(w, c.name, c.tag, {0, 0.5f, 1.9f});
            if (c.aheadCrashed) ahead->addComponent<opponentControl>();
        });
        // The rider starts the race itself once the countdown's arrow has gone.
        handleArrow::start = c.started;
        tallguyControls::startGame = c.started;
        if (c.aheadCrashed) ahead->getComponent<opponentControl>()->crashed = true;
        companion().crashedBike = c.riderDead;
        // Read after loading, so that only the frame below is measured. The expected 2 is
        // laneStep's value for a y between -7 and about 11.57.
        float y0 = rival->transform().localPosition().y;
        frames(1);
        EXPECT_FLOAT_EQ(rival->transform().localPosition().y - y0, c.steps ? 2.0f : 0.0f);
    }
}

// The lean follows movingRight and movingLeft: touching the right road side swaps them, and the
// bike then turns back at the same 5 degrees a second. One step of 0.02 s is 0.1 degrees, so from
// 90 the angle goes to 90.1 before the touch and to 89.9 after it.
TEST_F(HeavyRivalTest, RoadSidesTurnItsLeanTheOtherWay) {
    GameObject* side = nullptr;
    scene("heavyBikeEnvoirment", [&](World& w) {
        makeRider(w);
        rider->transform().setPosition({-40, 0, 0});
        rival = makeRival(w, "opponent", {0, 0, 0});
        side = w.create("road right side GetComponent<Collider>() 3");
        side->transform().setPosition({40, 1, 0});
        side->addComponent<BoxCollider>();
    });
    handleArrow::start = true;
    rival->transform().setLocalEulerAngles({0, 0, 90});
    step();
    // Leaning right at first: towards 92 at 5 degrees a second.
    EXPECT_NEAR(rival->transform().localEulerAngles().z, 90 + 5 * 0.02f, 1e-3f);
    rival->transform().setLocalEulerAngles({0, 0, 0});
    body(*rival).setVelocity({0, 0, 0.5f});       // awake, as a riding rival is
    side->transform().setPosition({0.9f, 1, 0});  // the right road side touches it
    int n = 0;
    while (!oc().movingLeft && n++ < 5) step();
    ASSERT_TRUE(oc().movingLeft);
    EXPECT_FALSE(oc().movingRight);
    // The side is taken away and the rival's pose and spin are reset, so that the contact itself
    // adds nothing to the one step of lean measured next.
    side->transform().setPosition({40, 1, 0});
    rival->transform().setLocalEulerAngles({0, 0, 90});
    rival->transform().setPosition({0, 0, 0});
    body(*rival).setAngularVelocity({});
    step();
    EXPECT_NEAR(rival->transform().localEulerAngles().z, 90 - 5 * 0.02f, 1e-3f);
}

// Each step turns the mesh by rpm times 10 times the step's length, about its local z. The mesh
// stays still until handleArrow::start, even with the bike already rolling.
TEST_F(HeavyRivalTest, WheelMeshesTurnByTheirWheelCollidersRpm) {
    GameObject* mesh = nullptr;
    WheelCollider* wheel = nullptr;
    scene("heavyBikeEnvoirment", [&](World& w) {
        makeRider(w);
        rider->transform().setPosition({-40, 0, 0});
        rival = makeRival(w, "opponent", {0, 0, 0});
        GameObject* axle = w.create("frontWheel1", rival);
        wheel = axle->addComponent<WheelCollider>();
        mesh = w.create("wheelFL", rival);
        control(*rival).frontWheel1 = axle;
        control(*rival).wheelFL = mesh;
    });
    // Without the push the bike keeps the speed given here, and the rpm read before the measured
    // step still holds during it.
    rival->transform().parent()->gameObject().getComponent<opponentTranslate>()->translatespeed = 0;
    body(*rival).setVelocity({0, 0, 4});
    step();
    EXPECT_FLOAT_EQ(mesh->transform().localEulerAngles().z, 0) << "before the start";
    handleArrow::start = true;
    step();
    float rpm = wheel->rpm();
    ASSERT_GT(rpm, 100);
    float z0 = mesh->transform().localEulerAngles().z;
    step();
    // Adding 360 before the remainder copes with the angle wrapping: from 350 to 10 gives 20, not
    // -340. This works for turns of less than a full circle in one step, that is below 1800 rpm.
    float turned = std::fmod(mesh->transform().localEulerAngles().z - z0 + 360.0f, 360.0f);
    EXPECT_NEAR(turned, rpm * 10 * 0.02f, 1e-2f);
}

// The rider stands 8 ahead, outside the pacing window of 2, so the two runs differ in
// lapCompletebool alone: set, it takes the rival's speed of 10 to zero within a frame.
TEST_F(HeavyRivalTest, StopsBehindTheWinner) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "the rider has won" : "racing");
        scene("heavyBikeEnvoirment", [&](World& w) {
            makeRider(w);
            rider->transform().setPosition({0, 0, 8});
            rival = makeRival(w, "opponent", {0, 0, 0});
        });
        tallguyControls::lapCompletebool = won;
        body(*rival).setVelocity({0, 0, 10});
        frames(1);
        EXPECT_NEAR(body(*rival).velocity().z, won ? 0 : 10, 1e-4f);
    }
}

// Entering the ramp sets the drag from the speed at that moment, and `flyover` follows two seconds
// later. At exactly 120 the drag is kept, which is why 0 is expected there: the body starts with
// 0.
TEST_F(HeavyRivalTest, RampDragOnEntryThenAirborneAfterTwoSecondsAndLanding) {
    struct C {
        float vz, dragAfter;
    };
    const C cases[] = {{150, 1.25f}, {120, 0}, {60, 0.5f}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.vz);
        scene("heavyBikeEnvoirment", [&](World& w) {
            makeRider(w);
            rider->transform().setPosition({-40, 0, 0});
            rival = makeRival(w, "opponent", {0, 0, 0});
            block(w, "flyoverStart", "Untagged", {0, 1, 6}, {4, 4, 4}, true);
        });
        body(*rival).setDrag(0);
        body(*rival).setVelocity({0, 0, c.vz});
        for (int i = 0; i < 30 && !oc().flyoverstarted; ++i) step();
        ASSERT_TRUE(oc().flyoverstarted);
        EXPECT_FLOAT_EQ(body(*rival).drag(), c.dragAfter);
        // Height and pitch are left free so that the bike can climb and tip with the ramp, while
        // yaw and roll stay frozen.
        EXPECT_EQ(body(*rival).constraints(), uint32_t(kFreezeRotationY | kFreezeRotationZ));
        EXPECT_FALSE(oc().flyover);
        seconds(2.05f);
        EXPECT_TRUE(oc().flyover);
    }
    // Landing: back at the ramp's height the drag goes.
    handleArrow::start = true;
    // This goes on with the last case's rival, which entered at 60 and carries a drag of 0.5, so
    // the 0 at the end shows that landing cleared it. Landing is judged by the local z: 30 leaves
    // `flyover` on, 24.8 ends it.
    body(*rival).setVelocity({});
    rival->transform().setLocalPosition({0, 0, 30});
    step();
    EXPECT_TRUE(oc().flyover);
    rival->transform().setLocalPosition({0, 0, 24.8f});
    step();
    EXPECT_FALSE(oc().flyover);
    EXPECT_FLOAT_EQ(body(*rival).drag(), 0);
}

// The ramp's end writes fixed angles and a fixed local z to the object in `opponent`, leaving its
// local x and y alone. The rival's own body gets its height and rotation frozen again and its drag
// cleared.
TEST_F(HeavyRivalTest, RampEndSetsTheRiderBackOnTheRoad) {
    GameObject* body2 = nullptr;
    scene("heavyBikeEnvoirment", [&](World& w) {
        makeRider(w);
        rider->transform().setPosition({-40, 0, 0});
        rival = makeRival(w, "opponent", {0, 0, 0});
        // The rider-and-bike body as its own child, as the scenes have it.
        body2 = w.create("rider body", rival);
        body2->transform().setLocalPosition({0.2f, 0.3f, 1.0f});
        block(w, "flyoverend", "Untagged", {0, 1, 4}, {4, 4, 4}, true);
    });
    oc().opponent = body2;
    // Set by hand, as this level has no ramp start to ride through. Its clearing tells the loop
    // below that the end was reached.
    oc().flyoverstarted = true;
    body(*rival).setDrag(1.25f);
    body(*rival).setVelocity({0, 0, 40});
    int n = 0;
    while (oc().flyoverstarted && n++ < 30) step();
    ASSERT_FALSE(oc().flyoverstarted);
    Vec3 e = body2->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 358.2268f, 1e-3f);
    EXPECT_NEAR(e.z, 90.00001f, 1e-3f);
    Vec3 p = body2->transform().localPosition();
    EXPECT_NEAR(p.z, -3.115486f, 1e-5f);
    EXPECT_NEAR(p.x, 0.2f, 1e-5f);
    EXPECT_NEAR(p.y, 0.3f, 1e-5f);
    EXPECT_EQ(body(*rival).constraints(), uint32_t(kFreezeRotation | kFreezePositionY));
    EXPECT_FLOAT_EQ(body(*rival).drag(), 0);  // the rider body's drag is the rival's own here
}

// The correction needs both a yaw between about 35 and 359 and a z beyond the ramp start, met at
// 28 and not at 27. It then sets yaw to 0 and z to 90. A slight yaw either side of straight ahead,
// such as 34.99 or 359.5, is left as it is.
TEST_F(HeavyRivalTest, OnARampTheRiderIsTurnedUprightPastTheRampStart) {
    build({0, 0, 0});
    struct C {
        float yaw, z;
        bool turned;
    };
    // Angles read back through a rotation are not exact at a bound: probe just either side.
    const C cases[] = {{40, 28, true},      {35.01f, 28, true},  {34.99f, 28, false},
                       {358.99f, 28, true}, {359.5f, 28, false}, {40, 27, false}};
    for (const C& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " z " << c.z);
        oc().flyoverstarted = true;
        oc().movingLeft = oc().movingRight = false;  // no lean in the way
        body(*rival).setVelocity({});
        rival->transform().setPosition({0, 0, c.z});
        rival->transform().setLocalEulerAngles({3, c.yaw, 0});
        step();
        Vec3 e = rival->transform().localEulerAngles();
        EXPECT_NEAR(e.y, c.turned ? 0 : c.yaw, 1e-3f);
        EXPECT_NEAR(e.z, c.turned ? 90 : 0, 1e-3f);
    }
}

// Crossing the line schedules complete() a second later: after 0.95 s the rival is still racing,
// after 1.05 s it is done and idle. startGame stays true throughout, so the rest after that shows
// that lapComplete is what ends the push.
TEST_F(HeavyRivalTest, FinishStopsItAfterOneSecondAndThePushEnds) {
    scene("heavyBikeEnvoirment", [this](World& w) {
        makeRider(w);
        rider->transform().setPosition({-40, 0, 0});
        rival = makeRival(w, "opponent", {0, 0, 0});
        block(w, "lapComplete", "Untagged", {0, 1, 3}, {6, 4, 2}, true);
    });
    tallguyControls::startGame = true;
    handleArrow::start = true;
    body(*rival).setVelocity({0, 0, 20});
    int n = 0;
    while (!oc().isInvoking("complete") && n++ < 60) step();
    ASSERT_TRUE(oc().isInvoking("complete"));
    seconds(0.95f);
    EXPECT_FALSE(oc().lapComplete);
    seconds(0.1f);
    EXPECT_TRUE(oc().lapComplete);
    EXPECT_TRUE(anim(*rival).isPlaying("idle"));
    step();
    EXPECT_NEAR(body(*rival).velocity().magnitude(), 0, 1e-4f);
    frames(10);  // opponentTranslate pushes no more
    EXPECT_NEAR(body(*rival).velocity().magnitude(), 0, 1e-4f);
}

TEST_F(HeavyRivalTest, PushedForwardOnlyWhileTheRaceRunsAndItRides) {
    scene("heavyBikeEnvoirment", [this](World& w) {
        makeRider(w);
        rider->transform().setPosition({-40, 0, 0});
        // The round has to be stored before loading ends, since the bonus is already part of
        // translatespeed when scene() returns.
        eng().module<ProgressStore>().setInt("KnockOutLevel", 3);
        rival = makeRival(w, "opponent", {0, 0, 0});
    });
    auto* push = rival->transform().parent()->gameObject().getComponent<opponentTranslate>();
    EXPECT_FLOAT_EQ(push->translatespeed, 300 + 300);  // scene value plus round 3's bonus
    frames(10);
    EXPECT_FLOAT_EQ(body(*rival).velocity().z, 0);  // before the start
    tallguyControls::startGame = true;
    frames(10);
    // 600 a second as an impulse each frame on a 100 kg body.
    EXPECT_NEAR(body(*rival).velocity().z, 10 * 600.0f / 60 / 100, 1e-3f);
    oc().crashed = true;  // down: held still, no push
    // This step lets the crashed rival lose the speed it had. The frames after it show that the
    // push does not bring any back, though startGame is still set.
    step();
    frames(10);
    EXPECT_NEAR(body(*rival).velocity().magnitude(), 0, 1e-4f);
}

}  // namespace
}  // namespace kr::test
