// The tall rider's companion and side probes on the fixture level: engine pitch, the
// probes ahead (sidestep and brake for rivals), the death a hurdle brings, and which
// side a rival rides on.
#include <gtest/gtest.h>

#include "displays/graphicsStyle.h"
#include "game/race/heavy_race_fixture.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "race/collision.h"
#include "race/tallguyControls.h"

namespace kr::test {
namespace {

// The bands include their lower edge and leave out their upper one: 59.99 still gives pitch 1 and
// 60 already gives 1.25, and for the sidestep 2.0196 gives 2 while 2.019657 gives -2. Outside the
// two sidestep bands the answer is 0, as at -2.69 and 7.2.
TEST(HeavyCompanionRules, EnginePitchAndSidestepBands) {
    const std::pair<float, float> pitch[] = {{0, 1}, {59.99f, 1}, {60, 1.25f}, {119.99f, 1.25f}, {120, 1.5f}};
    for (auto [v, want] : pitch) EXPECT_EQ(collision::enginePitch(v), want) << v;
    const std::pair<float, float> side[] = {{-2.69f, 0},     {-2.681872f, 2}, {2.0196f, 2},
                                            {2.019657f, -2}, {7.19f, -2},     {7.2f, 0}};
    for (auto [x, want] : side) EXPECT_EQ(collision::sidestep(x), want) << x;
}

class HeavyCompanionTest : public HeavyRaceTest {
protected:
    // The start flag is raised after level(), because loading the scene also runs a frame in which
    // the new rider starts.
    void SetUp() override {
        HeavyRaceTest::SetUp();
        level();
        tallguyControls::startGame = true;
    }
    AudioSource& engine() { return *raceobj->getComponent<AudioSource>(); }
};

// The rider is driven by its body velocity, and the result is read from the audio source on
// raceobj, not from the one on the rider.
TEST_F(HeavyCompanionTest, EnginePitchFollowsTheRidersSpeedWhileSoundIsOn) {
    body(*rider).setVelocity({0, 0, 70});
    step();
    EXPECT_FLOAT_EQ(engine().pitch, 1.0f) << "sound off: untouched";
    // A filled audioSource is what turns the engine sound on for the companion; the rider merely
    // serves as an object to point at.
    tallguyControls::audioSource = Ref<GameObject>(rider);
    // The 59 case shows that pitch goes by the plain velocity: scaled by 1.5, as the sidestep's
    // speed figure is, it would be 88.5 and fall in the 1.25 band.
    const std::pair<float, float> cases[] = {{59, 1}, {70, 1.25f}, {130, 1.5f}};
    for (auto [v, want] : cases) {
        body(*rider).setVelocity({0, 0, v});
        step();
        EXPECT_FLOAT_EQ(engine().pitch, want) << v;
    }
    // The volume comes from the companion's own source, 0.5, moved by 0.02.
    EXPECT_FLOAT_EQ(engine().volume, 0.52f);
}

TEST_F(HeavyCompanionTest, SidestepsARivalCloseAheadFromASpeedFigureOfTwenty) {
    struct C {
        float speedFigure, x;
        bool groundHit;
        float dx;
    };
    // 20 itself is not exact in float once divided by 1.5 and measured again.
    const C cases[] = {{19.99f, 0, false, 0},
                       {20.01f, 0, false, 2},
                       {20.01f, 3, false, -2},
                       {20.01f, 0, true, 2},
                       {20.01f, 8, false, 0}};
    // A new scene for each case keeps a sidestep from one case out of the next, so the rider's x
    // can be compared with the x it was given.
    for (const C& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speedFigure << " x " << c.x << " ground " << c.groundHit);
        GameObject* ahead = nullptr;
        scene("heavyBikeEnvoirment", [&](World& w) {
            makeRider(w);
            rider->transform().setPosition({c.x, 0, 0});
            // The rival's near face is at z 1.8 - 0.5 = 1.3, which is 0.2 ahead of the probe
            // origin at 1.1 and clear of the rider's own box, which ends at 1. The rider is thus
            // moved by the probe's finding and not by a contact.
            ahead = block(w, "rival", "Opponent", {c.x, 0.5f, 1.8f}, {1, 1, 1});
        });
        companion().groundHit = c.groundHit;
        tallguyControls::startGame = true;  // the new rider starts before the race does
        // Upward velocity only: the probe looks before the step moves the rider.
        body(*rider).setVelocity({0, c.speedFigure / 1.5f, 0});
        step();
        EXPECT_NEAR(rider->transform().position().x - c.x, c.dx, 1e-4f);
        (void)ahead;
    }
}

TEST_F(HeavyCompanionTest, BrakesForARivalWithinFiveFromTenUp) {
    struct C {
        float vz;
        bool started, brakes;
    };
    // Braking takes 10 off the forward speed, so 10 drops to 0, while 9.99 is left alone. The last
    // case has speed enough but no started race.
    const C cases[] = {{10, true, true}, {9.99f, true, false}, {30, false, false}};
    for (const C& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vz << (c.started ? "" : " before the start"));
        scene("heavyBikeEnvoirment", [&](World& w) {
            makeRider(w);
            block(w, "rival", "Opponent", {0, 0.5f, 4.5f}, {1, 3, 1});
        });
        tallguyControls::startGame = c.started;
        body(*rider).setVelocity({0, 0, c.vz});
        // Loading the scene has already run a frame, so the rider is put back to fix the gap: the
        // rival's near face at 4.0 is 2.9 from the probe origin at 1.1.
        rider->transform().setPosition({0, 0, 0});
        step();
        EXPECT_NEAR(body(*rider).velocity().z, c.brakes ? c.vz - 10 : c.vz, 1e-4f);
    }
}

TEST_F(HeavyCompanionTest, AHurdleKillsTheRiderAndTheRaceIsLostAfterTheDeathClip) {
    GameObject* car = nullptr;
    scene("heavyBikeEnvoirment", [&](World& w) {
        makeRider(w);
        car = block(w, "car", "hurdle", {20, 0, 0}, {2, 2, 4});
    });
    tallguyControls::startGame = false;
    car->transform().setPosition({0, 1.5f, 0.5f});  // a car in the way before the start: harmless
    step();
    step();
    EXPECT_FALSE(companion().crashedBike);
    // Taking the car away for two steps ends the first overlap, so that the crash below comes from
    // a new contact made after the start.
    car->transform().setPosition({20, 0, 0});
    step();
    step();

    tallguyControls::startGame = true;
    rider->transform().setPosition({0, 0, 0});  // the car pushed it aside
    body(*rider).setVelocity({});
    car->transform().setPosition({0, 1.5f, 0.5f});
    // The crash may take some steps to be reported; the limit of ten turns a crash that never
    // comes into a failed assertion instead of an endless loop.
    int n = 0;
    while (!companion().crashedBike && n++ < 10) step();
    ASSERT_TRUE(companion().crashedBike);
    step();
    EXPECT_TRUE(tallguyControls::isdead);
    EXPECT_TRUE(anim(*rider).isPlaying("death"));
    EXPECT_FALSE(raceSound->activeSelf());
    EXPECT_FALSE(shift1->activeSelf());
    EXPECT_FALSE(shift2->activeSelf());
    EXPECT_EQ(graphicsStyle::gameMode, "Idle");
    // This runs 2.4 s of the 2.5 s clip, or 144 frames, and the next wait adds 9 more, so the two
    // checks stand on either side of the clip's end at 150 frames.
    seconds(kDeathLen - 0.1f);
    EXPECT_EQ(graphicsStyle::gameMode, "Idle") << "lost before the death clip ended";
    seconds(0.15f);
    EXPECT_EQ(graphicsStyle::gameMode, "GameOver");
    EXPECT_EQ(sound().playCount("deathSound"), 1) << "the death sequence runs once";
    // Dead: the probes ahead and the death sequence do not start again.
    shift1->setActive(true);
    step();
    EXPECT_FALSE(shift1->activeSelf());
    EXPECT_EQ(sound().playCount("deathSound"), 1);
}

TEST_F(HeavyCompanionTest, SideProbesTellWhichSideARivalRidesOn) {
    GameObject* rival = nullptr;
    GameObject* wall = nullptr;
    scene("heavyBikeEnvoirment", [&](World& w) {
        makeRider(w);
        // Both boxes begin 40 out, far beyond the rays' reach of 10, so the frame run while
        // loading sets no side flag.
        rival = block(w, "rival", "Opponent", {40, 1, 0});
        wall = block(w, "wall", "Untagged", {-40, 1, 0});
    });
    struct C {
        const char* what;
        Vec3 rivalAt, wallAt;
        bool left, right;
    };
    // Rays start 0.4 out from the rider and reach 10; a 1-wide box at x is met at |x| - 0.9.
    const C cases[] = {
        {"rival right at 9.95", {10.85f, 1, 0}, {-40, 1, 0}, false, true},
        {"nothing in reach: flags kept", {11.0f, 1, 0}, {-40, 1, 0}, false, true},
        {"rival left", {-5, 1, 0}, {-40, 1, 0}, true, false},
        {"a wall on the right clears only the right", {-5, 1, 0}, {5, 1, 0}, true, false},
        {"a wall on the left clears the left", {40, 1, 0}, {-5, 1, 0}, false, false},
    };
    // The cases share one scene and their order matters, since flags carry over. The second
    // expects the right flag that the first raised, and the third shows that a rival met on the
    // left also clears the right, where the ray meets nothing.
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        rival->transform().setPosition(c.rivalAt);
        wall->transform().setPosition(c.wallAt);
        step();
        frames(1);
        EXPECT_EQ(tallguyControls::rivalOnLeft, c.left);
        EXPECT_EQ(tallguyControls::rivalOnRight, c.right);
    }
}

}  // namespace
}  // namespace kr::test
