// The race rivals in the real scenes: their release, pacing inside the window, their
// punches and kicks by side distance, the hit receiver's knock-down after three landed
// blows and the recovery with its blink, riding around wrecks, and the rider's side probes.
#include <gtest/gtest.h>

#include "displays/Common.h"
#include "game/race/race_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "race/PlayerControl.h"

namespace kr::test {
namespace {

class RaceRivalTest : public RaceSceneTest {
protected:
    void startIn(const std::string& scene = "scene") {
        load(scene, 1);
        ASSERT_TRUE(runCountdown());
    }
    void punchByTouch() { tapRect(PlayerControl::rectsFor(1280, 720).punch, 3); }
};

// ---- release ----

TEST_F(RaceRivalTest, RivalsAreReleasedThreeSecondsAfterTheStartOrAtOnceWhenChecked) {
    load("scene");
    rival(2).ischecked = true;
    ASSERT_TRUE(runCountdown());
    frames(2);
    EXPECT_TRUE(rival(2).startBike) << "checked: at once";
    EXPECT_FALSE(rival(1).startBike);
    seconds(2.85f);
    EXPECT_FALSE(rival(1).startBike);
    seconds(0.25f);
    EXPECT_TRUE(rival(1).startBike);
}

// ---- pacing ----

// In the city: in the desert a rider who only rides is knocked down in the first scrum,
// and nobody paces a rider who is down.
TEST_F(RaceRivalTest, RivalsPaceTheRiderInsideTheWindow) {
    startIn("sceneNewEnv");
    // The longest stretch any rival rides inside the window at the rider's speed.
    int best = 0;
    int run[6] = {};
    for (int i = 0; i < 10 * 60; ++i) {
        frames(1);
        for (int k = 1; k <= 5; ++k) {
            float d = rivalObject(k)->transform().position().z - riderPos().z;
            float dv = std::abs(body(k).velocity().z - bikeBody().velocity().z);
            bool pacing = rival(k).playerInRange && d >= -4.2f && d <= 2.2f && dv < 2.0f;
            run[k] = pacing ? run[k] + 1 : 0;
            best = std::max(best, run[k]);
            if (rival(k).playerInRange) {
                ASSERT_GE(d, -4.2f) << k;
                ASSERT_LE(d, 2.2f) << k;
            }
        }
    }
    EXPECT_GE(best, 120) << "at least 2 s side by side at the rider's speed";
}

TEST_F(RaceRivalTest, LeavingTheWindowClearsTheHitCountButReversingOrCrashingAlsoDoes) {
    startIn();
    seconds(1);
    struct Case {
        const char* why;
        float dz;
        bool reversing;
        bool crashed;
        int left;
    };
    for (Case c : {Case{"inside", 1.0f, false, false, 2}, Case{"4.01 behind", -4.5f, false, false, 0},
                   Case{"reversing", 1.0f, true, false, 0}, Case{"rider down", 1.0f, false, true, 0}}) {
        SCOPED_TRACE(c.why);
        if (c.reversing) {
            press(1, centre(PlayerControl::rectsFor(1280, 720).brake));
            frames(3);
            ASSERT_TRUE(PlayerControl::isReversing);
        }
        place(1, -2, c.dz);
        receiver(1).count = 2;
        rider().crash = c.crashed;
        frames(2);  // at least one physics step
        EXPECT_EQ(receiver(1).count, c.left);
        EXPECT_EQ(rival(1).playerInRange, c.left == 2);
        rider().crash = false;
        if (c.reversing) {
            release(1);
            frames(3);
        }
    }
}

// ---- the rivals' blows ----

TEST_F(RaceRivalTest, ARivalPunchesWithinThreeAndKicksWithinFiveThenWaitsForTheLatch) {
    // Before the start: a race rival strikes whenever the rider is beside it.
    struct Case {
        float dx;
        const char* clip;
        bool strikes;
    };
    for (Case c : {Case{-2.5f, "punch", true}, Case{-4.5f, "attack", true}, Case{2.5f, "punch", true},
                   Case{-6.5f, "race", false}}) {
        SCOPED_TRACE(c.dx);
        if (c.dx != -2.5f) {
            TearDown();
            SetUp();
        }
        load("scene");
        frames(2);
        clearOthers(1);
        place(1, c.dx, 0);
        frames(2);
        EXPECT_EQ(rival(1).isAttacking, c.strikes);
        EXPECT_TRUE(playing(1, c.clip));
        if (!c.strikes) continue;
        EXPECT_TRUE(named("fist")->getComponent<Collider>()->enabled()) << "the striking collider is live";
        // The latch holds the next blow until the clip is over.
        frames(30);
        EXPECT_FALSE(std::string(c.clip) == "punch" ? rival(1).punchOnce : rival(1).attackOnce);
        seconds(1.6f);
        EXPECT_TRUE(rival(1).isAttacking) << "beside the rider, the next blow follows at once";
    }
}

TEST_F(RaceRivalTest, ARivalBlowThatLandsWobblesTheRider) {
    load("scene");
    frames(2);
    clearOthers(1);
    place(1, -1.6f, 0);  // closer than a lane: the fist reaches
    frames(4);
    EXPECT_TRUE(rival(1).isAttacking);
    EXPECT_EQ(rider().attackCount, 1);
    EXPECT_TRUE(rider().unstability);
}

// A lane apart (2): in the city the rider steers and a rival's fist reaches only a rider
// who has come closer; the desert rider cannot steer, so there a blow lands a lane over.
TEST_F(RaceRivalTest, ARivalsBlowLandsOnARiderALaneOverInTheDesertOnly) {
    struct Case {
        const char* scene;
        int landed;
    };
    for (Case c : {Case{"scene", 1}, Case{"sceneNewEnv", 0}}) {
        SCOPED_TRACE(c.scene);
        load(c.scene);
        frames(2);
        clearOthers(1);
        place(1, -2.0f, 0);
        frames(4);
        ASSERT_TRUE(rival(1).isAttacking);
        EXPECT_EQ(rider().attackCount, c.landed);
    }
}

// The desert as a player who never strikes nor brakes rides it: the first scrum knocks the
// rider down, and the field it sat out is gone for good.
TEST_F(RaceRivalTest, ARiderWhoOnlyHoldsTheDesertLaneIsKnockedDownInTheFirstScrum) {
    startIn();
    constexpr int kWithin = 4 * 60;  // frames after "GO"
    int after = 0;
    while (after < kWithin && !rider().crash) {
        frames(1);
        ++after;
    }
    ASSERT_TRUE(rider().crash) << "still up 4 s after GO with " << rider().attackCount << " hits";
    EXPECT_GT(after, 60) << "not on the line";
    seconds(8);
    EXPECT_FALSE(rider().crash) << "up and riding again";
    EXPECT_EQ(bike()->getComponent<Common>()->position, 6) << "last";
    for (int k = 1; k <= 5; ++k)
        EXPECT_GT(rivalObject(k)->transform().position().z - riderPos().z, 100.0f) << "rival " << k << " is gone";
}

// ---- the hit receiver ----

TEST_F(RaceRivalTest, ThreeLandedBlowsKnockARivalDownUntilItsClipEndsThenItBlinks) {
    startIn();
    rideClearOfTheField(9);  // cruising
    // Half a length ahead its side rays miss the rider, so it is not striking itself;
    // it paces on inside the window while the blows land.
    place(1, -2.0f, 1.15f);
    frames(1);
    ASSERT_FALSE(rival(1).isAttacking);
    const PlayerControl::Rects r = PlayerControl::rectsFor(1280, 720);
    press(5, centre(r.punch));
    press(6, centre(r.kick));
    frames(3);
    release(5);
    release(6);
    frames(2);
    EXPECT_EQ(receiver(1).count, 2) << "a punch and a kick: two blows";
    EXPECT_FALSE(rival(1).crashed);
    // While the blows still play, the rider's own body shoulders into it: a third blow.
    frames(10);
    ASSERT_TRUE(rider().isAttacking);
    place(1, -0.8f, 0.3f);
    frames(3);
    EXPECT_EQ(receiver(1).count, 0) << "the third blow knocks it down and starts the count afresh";
    ASSERT_TRUE(rival(1).crashed);
    EXPECT_FALSE(receiver(1).playOnce);
    EXPECT_TRUE(playing(1, "survive"));
    // A blow on a rival that is down is no hit.
    seconds(1.7f);
    // Once the blows are over nothing shoves it: it is held still while down.
    EXPECT_EQ(body(1).velocity().magnitude(), 0.0f) << "held still while down";
    place(1, -2.0f, 1.3f);
    body(1).setVelocity({});
    punchByTouch();
    EXPECT_EQ(receiver(1).count, 0);
    // Up again after "survive" (3 s from the knock-down), blinking five times.
    auto* skin = rivalObject(1)->transform().find("biker_fat-01")->gameObject().getComponent<MeshRenderer>();
    int changes = 0;
    bool last = skin->enabled();
    for (int i = 0; i < 90 && (rival(1).crashed || changes < 5); ++i) {
        frames(1);
        if (skin->enabled() != last) ++changes;
        last = skin->enabled();
    }
    EXPECT_FALSE(rival(1).crashed);
    EXPECT_TRUE(receiver(1).playOnce);
    seconds(0.3f);
    EXPECT_EQ(changes, 5) << "off, on, off, on, off, on";
    EXPECT_TRUE(skin->enabled());
}

TEST_F(RaceRivalTest, ABlowOnARivalThatIsStrikingItselfIsNoHit) {
    startIn();
    seconds(9);
    clearOthers(1);
    place(1, -2.0f, 0);  // alongside: it strikes
    frames(1);
    ASSERT_TRUE(rival(1).isAttacking);
    punchByTouch();
    EXPECT_EQ(receiver(1).count, 0);
}

// ---- around wrecks ----

TEST_F(RaceRivalTest, RivalsRideAroundTheWrecksInTheirLane) {
    startIn();
    rival(1).startBike = true;
    GameObject* w = named("wreck0");
    const Vec3 at = w->transform().position();
    clearOthers(1);
    rivalObject(1)->transform().setPosition({at.x, riderPos().y, at.z - 60});
    body(1).setVelocity({0, 0, 80});
    float closest = 1e9f;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        Vec3 p = rivalObject(1)->transform().position();
        if (std::abs(p.z - at.z) < 2.5f) closest = std::min(closest, std::abs(p.x - at.x));
    }
    ASSERT_GT(rivalObject(1)->transform().position().z, at.z + 5) << "it rode past";
    EXPECT_GE(closest, 0.9f) << "and stepped aside of it";
}

// ---- the finish ----

TEST_F(RaceRivalTest, ARivalOverTheLineStopsASecondLaterOnItsIdleClip) {
    startIn();
    seconds(2);
    clearOthers(1);
    const float line = named("lapComplete")->transform().position().z;
    Vec3 p = rivalObject(1)->transform().position();
    rivalObject(1)->transform().setPosition({p.x, p.y, line - 20});
    body(1).setVelocity({0, 0, 80});
    seconds(0.5f);
    ASSERT_GT(rivalObject(1)->transform().position().z, line) << "over the line";
    EXPECT_FALSE(rival(1).lapComplete);
    seconds(0.8f);
    EXPECT_TRUE(rival(1).lapComplete);
    EXPECT_EQ(body(1).velocity().magnitude(), 0.0f);
    EXPECT_TRUE(playing(1, "idle"));
}

// ---- the rider's side probes ----

TEST_F(RaceRivalTest, SideProbesTellOnWhichSideARivalRides) {
    load("scene");
    frames(2);
    clearOthers(1);
    struct Case {
        float dx;
        bool left, right;
    };
    for (Case c : {Case{3, false, true}, Case{-3, true, false}, Case{9.5f, false, false}}) {
        SCOPED_TRACE(c.dx);
        place(1, c.dx, 0);
        frames(2);
        EXPECT_EQ(PlayerControl::rivalOnLeft, c.left);
        EXPECT_EQ(PlayerControl::rivalOnRight, c.right);
    }
    // Out of reach on both sides: the rails answer, and no rival is beside.
    place(1, 0, 300);
    frames(2);
    EXPECT_FALSE(PlayerControl::rivalOnLeft);
    EXPECT_FALSE(PlayerControl::rivalOnRight);
}

}  // namespace
}  // namespace kr::test
