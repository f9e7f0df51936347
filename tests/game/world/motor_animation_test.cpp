// The race bike's look-ahead (MotorAnimation) in the real race "scene": a rival right in
// front steps the bike a lane aside at speed, one a few metres ahead brakes it, and the
// lanes the steps lead to stay clear of the wrecks.
#include <gtest/gtest.h>

#include <set>

#include "game/race/race_scene_fixture.h"
#include "platform/physics/rigidbody.h"
#include "scenes/prefabs/race_layout.h"
#include "world/MotorAnimation.h"

namespace kr {
namespace {

using PC = PlayerControl;

TEST(MotorAnimationRules, SidestepMovesTwoTowardTheMiddleOfTheRoadInsideTheLanesOnly) {
    struct Case {
        float x, after;
    };
    const Case cases[] = {
        {0, 2},         {3, 1},       {7.5f, 7.5f},           {-2.681872f, -0.681872f},
        {-2.7f, -2.7f}, {2.0f, 4.0f}, {2.019657f, 0.019657f}, {7.19f, 5.19f},
        {7.2f, 7.2f},
    };
    for (const Case& c : cases) EXPECT_NEAR(MotorAnimation::sidestepX(c.x), c.after, 1e-5f) << "from " << c.x;
}

class MotorAnimationTest : public test::RaceSceneTest {
protected:
    void startRace() {
        load("scene");
        ASSERT_TRUE(runCountdown());
        frames(2);
    }
    GameObject* probe() { return bike()->getComponent<MotorAnimation>()->eventPoint.get(); }
    // Puts the bike at x riding at the speed figure `speed`, one rival `gap` metres ahead of
    // its front probe riding alongside as fast, the other rivals far away, and runs frames
    // up to and including the next physics step. Returns the bike's velocity z before it.
    float stepWithRival(float x, float gap, float speed) {
        for (int k = 2; k <= 5; ++k) {
            Vec3 p = rivalObject(k)->transform().position();
            rivalObject(k)->transform().setPosition(
                {k % 2 ? -2.0f : 6.0f, p.y, bike()->transform().position().z + 400});
        }
        Vec3 p = bike()->transform().position();
        const Vec3 probeOffset = probe()->transform().position() - p;
        bike()->transform().setPosition({x, p.y, p.z});
        const Vec3 v{0, 0, speed / 1.5f};
        bikeBody().setVelocity(v);
        GameObject* rival = rivalObject(1);
        const float halfLength = 1.1f;  // the rival's body box
        rival->transform().setPosition({x, rival->transform().position().y, p.z + probeOffset.z + gap + halfLength});
        rival->getComponent<Rigidbody>()->setVelocity(v);
        for (int i = 0; i < 3; ++i) {
            frames(1);
            if (eng().lastPhysicsSteps() > 0) break;
        }
        return v.z;
    }
};

TEST_F(MotorAnimationTest, ARivalRightAheadStepsTheBikeAsideAtSpeedAndOneAFewMetresAheadBrakesIt) {
    struct Case {
        float x, gap, speed;
        float xAfter;
        bool brakes;
    };
    const Case cases[] = {
        {0, 0.4f, 25, 2, true},                                 // the sidestep and the brake both see it
        {3, 0.4f, 25, 1, true},  {7.5f, 0.4f, 25, 7.5f, true},  // beyond the lanes: not moved
        {0, 0.4f, 15, 0, true},                                 // too slow for the sidestep; velocity z 10 still brakes
        {0, 3.0f, 25, 0, true},                                 // beyond the sidestep's 0.5 m, inside the brake's 5 m
        {0, 8.0f, 25, 0, false},                                // beyond both
        {0, 0.4f, 12, 0, false},                                // velocity z 8: under the brake's 10
    };
    startRace();
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + ", gap " + std::to_string(c.gap) + ", speed " +
                     std::to_string(c.speed));
        const float vz = stepWithRival(c.x, c.gap, c.speed);
        EXPECT_NEAR(bike()->transform().position().x, c.xAfter, 0.05f);
        if (c.brakes)
            EXPECT_LT(bikeBody().velocity().z, vz - 5) << "the 10 m/s brake acted";
        else
            EXPECT_GT(bikeBody().velocity().z, vz - 1);
    }
}

TEST_F(MotorAnimationTest, NothingHappensBeforeTheStartOrWhileTheRiderIsDown) {
    load("scene");
    frames(5);
    ASSERT_FALSE(PC::startGame);
    float vz = stepWithRival(0, 0.4f, 25);
    EXPECT_NEAR(bike()->transform().position().x, 0, 0.05f);
    EXPECT_GT(bikeBody().velocity().z, vz - 1);
    ASSERT_TRUE(runCountdown());
    rider().crash = true;  // the rider's own rule holds a downed bike; the sidestep stays off
    stepWithRival(0, 0.4f, 25);
    EXPECT_NEAR(bike()->transform().position().x, 0, 0.05f);
}

TEST_F(MotorAnimationTest, TheLanesTheSidestepsLeadToStayClearOfTheWrecks) {
    // From the start lane, every lane a chain of sidesteps can reach.
    std::set<float> reach{scenes::race::kStartLane};
    for (bool grew = true; grew;) {
        grew = false;
        for (float x : std::set<float>(reach)) grew |= reach.insert(MotorAnimation::sidestepX(x)).second;
    }
    for (int round : {1, 5}) {
        SCOPED_TRACE("round " + std::to_string(round));
        load("scene", round);
        int wrecks = 0;
        for (GameObject* go : world().objects()) {
            if (go->name().rfind("wreck", 0) != 0 || go->transform().parent()) continue;
            ++wrecks;
            for (float lane : reach)
                EXPECT_GE(std::abs(go->transform().position().x - lane), 1.5f) << go->name() << " in lane " << lane;
        }
        EXPECT_GT(wrecks, 0);
    }
}

}  // namespace
}  // namespace kr
