// Traffic cars in the real endless scene: they speed up and weave after the checkpoints,
// stand still while the rider is down or the HUD is not riding, clear hurdles in their
// way; the gun destroys them by name with +50 and their wreck; running into one is the
// hurdle crash; a car passed pays +50 and is removed behind the rider.
#include <gtest/gtest.h>

#include "displays/hideit.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "game/world/traffic_fixture.h"
#include "platform/anim/animation.h"
#include "world/move.h"
#include "world/run.h"
#include "world/runing.h"

namespace kr::test {
namespace {

using E = endlessmodeControl;

TEST(MoveRules, WeaveTurnsAtTheBandEdges) {
    const struct {
        float x;
        bool left, right;  // before
        float step;        // own-axis sideways step
        bool leftAfter, rightAfter;
    } table[] = {
        {2.0f, true, false, -0.05f, true, false},  // heading left inside the band
        {0.83f, true, false, 0.05f, false, true},  // at the left edge: turns and heads right at once
        {4.0f, false, true, 0.05f, false, true},
        {4.26f, false, true, 0.0f, true, false},   // at the right edge: turns, moves next step
        {2.0f, false, false, 0.0f, false, false},  // neither: stays
    };
    for (auto& row : table) {
        bool l = row.left, r = row.right;
        EXPECT_FLOAT_EQ(move::weaveStep(row.x, l, r), row.step) << row.x;
        EXPECT_EQ(l, row.leftAfter) << row.x;
        EXPECT_EQ(r, row.rightAfter) << row.x;
    }
}

TEST(MoveRules, GateNeedsARidingRiderRunningTrafficAndAnIdleHud) {
    EXPECT_TRUE(move::mayMove(false, false, true, "Idle"));
    EXPECT_FALSE(move::mayMove(true, false, true, "Idle"));
    EXPECT_FALSE(move::mayMove(false, true, true, "Idle"));
    EXPECT_FALSE(move::mayMove(false, false, false, "Idle"));
    for (const char* hud : {"Pause", "GameOver", "LevelComplete"})
        EXPECT_FALSE(move::mayMove(false, false, true, hud)) << hud;
}

class TrafficCarTest : public TrafficSceneTest {
protected:
    void SetUp() override {
        TrafficSceneTest::SetUp();
        startIn("endlessMode");
        TrafficManager::gameStatus = true;
    }
};

TEST_F(TrafficCarTest, CarsStandUntilTheSecondCheckpointThenSpeedUpAndWeaveAfterTheThird) {
    Ref<GameObject> c = copyAhead("CarParent", 60, 2.9f);
    frames(1);
    Vec3 p0 = c->transform().position();
    frames(10);
    EXPECT_NEAR(c->transform().position().z, p0.z, 1e-5f);
    trackEndless::checkPoints = 2;
    frames(10);
    EXPECT_NEAR(c->transform().position().z - p0.z, 4.0f, 1e-3f);  // 0.4 a frame step
    EXPECT_NEAR(c->transform().position().x, p0.x, 1e-5f);
    trackEndless::checkPoints = 3;
    float xmin = 10, xmax = -10;
    Vec3 p1 = c->transform().position();
    for (int n = 0; n < 200; ++n) {
        frames(1);
        xmin = std::min(xmin, c->transform().position().x);
        xmax = std::max(xmax, c->transform().position().x);
    }
    EXPECT_NEAR(c->transform().position().z - p1.z, 160.0f, 1e-2f);  // 0.8 a frame step
    EXPECT_NEAR(xmin, 0.83f, 0.06f);
    EXPECT_NEAR(xmax, 4.26f, 0.06f);
}

TEST_F(TrafficCarTest, CarsStandStillWhileTheRiderIsDownTheTrafficHeldOrTheHudPaused) {
    trackEndless::checkPoints = 2;
    Ref<GameObject> c = copyAhead("greyCar", 60, 0.9f);
    frames(1);
    auto still = [&](const char* why) {
        float z = c->transform().position().z;
        frames(5);
        EXPECT_NEAR(c->transform().position().z, z, 1e-5f) << why;
    };
    rider().crash = true;
    still("rider down");
    rider().crash = false;
    TrafficManager::gameStatus = false;
    still("traffic held");
    TrafficManager::gameStatus = true;
    endlessmodeGraphics::gameMode = "Pause";
    still("paused");
    endlessmodeGraphics::gameMode = "Idle";
    E::isdead = true;
    still("rider dead");
    E::isdead = false;
    float z = c->transform().position().z;
    frames(5);
    EXPECT_NEAR(c->transform().position().z - z, 2.0f, 1e-3f) << "riding again";
}

TEST_F(TrafficCarTest, ACarClearsHurdlesWithinTwelveMetresAheadOfItsNose) {
    Ref<GameObject> c = copyAhead("blackParent", 60, 4.2f);
    // Nose 2.25 ahead of the pivot: 11 m from the nose is cleared, 14 m stays.
    Ref<GameObject> nearBlock = copyAhead("barrier", 60 + 2.25f + 11, 4.2f);
    Ref<GameObject> farBlock = copyAhead("cones", 60 + 2.25f + 14 + 30, 4.2f);
    Ref<GameObject> otherLane = copyAhead("block", 60 + 6, 0.9f);
    frames(2);
    EXPECT_TRUE(c);
    EXPECT_FALSE(nearBlock);
    EXPECT_TRUE(farBlock);
    EXPECT_TRUE(otherLane);
}

TEST_F(TrafficCarTest, TheGunDestroysEachNamedCarForFiftyAndLeavesItsWreck) {
    const struct {
        const char* car;
        const char* wreck;  // none for the white car and car 5
    } table[] = {{"whictecar", nullptr},
                 {"CarParent", "bluedamageCar(Clone)"},
                 {"greyCar", "greydamageCar(Clone)"},
                 {"blackParent", "blackdamageCar(Clone)"},
                 {"car5parent", nullptr}};
    seconds(3.0f);  // the start clip is over
    int score = E::score;
    for (auto& row : table) {
        SCOPED_TRACE(row.car);
        for (GameObject* w : {world().find("bluedamageCar(Clone)"), world().find("greydamageCar(Clone)"),
                              world().find("blackdamageCar(Clone)")})
            if (w) destroy(w);
        frames(1);
        Ref<GameObject> c = copyAhead(row.car, 25, 2.9f);
        frames(1);
        rider().MotouAtk(1);
        frames(3);
        EXPECT_FALSE(c) << "destroyed by name";
        EXPECT_EQ(E::score, score + 50);
        score = E::score;
        if (row.wreck) {
            EXPECT_NE(world().find(row.wreck), nullptr);
        } else {
            for (const char* w : {"bluedamageCar(Clone)", "greydamageCar(Clone)", "blackdamageCar(Clone)"})
                EXPECT_EQ(world().find(w), nullptr) << w;
        }
        EXPECT_NE(world().find("explosionEffect(Clone)"), nullptr);
        seconds(4.0f);  // the gun view is over and time runs at full speed again
        ASSERT_FLOAT_EQ(time::timeScale(), 1.0f);
    }
    EXPECT_EQ(E::carHitCount, 5);
}

TEST_F(TrafficCarTest, RidingIntoACarIsTheHurdleCrashAndHoldsTheTraffic) {
    seconds(3.0f);
    Ref<GameObject> c = copyAhead("whictecar", 30, bike()->transform().position().x);
    // The mover stops carrying the root once the rider is dead.
    for (int n = 0; n < 60 && !E::isdead; ++n) ride(1);
    EXPECT_TRUE(rider().isragdollOn);
    EXPECT_TRUE(E::isdead);
    EXPECT_FALSE(TrafficManager::gameStatus);
    EXPECT_TRUE(c) << "the car stays where it was hit";
}

TEST_F(TrafficCarTest, ACarPassedInTheNextLanePaysFiftyOnceAndGoesOnceBehind) {
    seconds(3.0f);
    const float lane = 0.9f;  // the left lane, clear of the bike in the middle one
    Ref<GameObject> c = copyAhead("car5parent", 30, lane);
    ride(30);  // 27 m: not passed yet
    EXPECT_EQ(E::score, 0);
    ride(8);  // level with the rider
    EXPECT_EQ(E::score, 50);
    EXPECT_EQ(hideit::carCount, 1);
    EXPECT_FALSE(rider().isragdollOn) << "no contact from the next lane";
    ride(20);
    EXPECT_EQ(E::score, 50) << "paid once";
    EXPECT_FALSE(c) << "removed once 5 behind";
}

TEST_F(TrafficCarTest, CarsSpinTheirWheelsAndBobOnTheirSprings) {
    for (const char* name : {"whictecar", "greyCar"}) {
        SCOPED_TRACE(name);
        Ref<GameObject> c = copyAhead(name, 60, 4.2f);
        frames(1);
        GameObject* front =
            c->transform().find("wheelFront") ? &c->transform().find("wheelFront")->gameObject() : nullptr;
        ASSERT_NE(front, nullptr);
        const bool aboutY = std::string(name) == "greyCar";
        const Vec3 axle = aboutY ? Vec3::up() : Vec3::forward();
        const Vec3 spoke = aboutY ? Vec3::forward() : Vec3::up();  // across the axle
        Vec3 axle0 = front->transform().rotation() * axle;
        Vec3 spoke0 = front->transform().rotation() * spoke;
        frames(6);
        // The spin keeps the axle along the car's x and turns the wheel about it.
        Vec3 axle1 = front->transform().rotation() * axle;
        EXPECT_NEAR(std::abs(axle0.x), 1, 1e-4f);
        EXPECT_NEAR(std::abs(axle1.x), 1, 1e-4f);
        EXPECT_GT((front->transform().rotation() * spoke - spoke0).magnitude(), 0.1f);
        EXPECT_TRUE(c->getComponent<Animation>()->isPlaying("carRide"));
        destroy(c.get());
        frames(1);
    }
}

}  // namespace
}  // namespace kr::test
