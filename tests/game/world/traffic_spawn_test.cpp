// The traffic spawner of the endless scenes: copies ahead of the rider at an interval
// that shortens with play time, in the lanes, stopped while the traffic is held or the
// lap is won, and obstacles stood up in "endlessMode" only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/world/traffic_fixture.h"
#include "platform/render/camera.h"
#include "scenes/prefabs/endless_panels.h"
#include "scenes/wiring/TrafficManager_wiring.h"

namespace kr::test {
namespace {

using TM = TrafficManager;

TEST(TrafficRules, IntervalShortensAtItsBoundaries) {
    const struct {
        float t, interval;
    } table[] = {{0, 9},   {23.99f, 9},  {24, 8},  {59.99f, 8},  {60, 6},
                 {100, 6}, {100.01f, 4}, {130, 4}, {130.01f, 3}, {500, 3}};
    for (auto& row : table) EXPECT_EQ(TM::intervalFor(row.t), row.interval) << "t " << row.t;
}

TEST(TrafficRules, PlacementBySceneName) {
    const struct {
        const char* scene;
        bool spawns, halfFar, turn, barrel;
    } table[] = {
        {"endlessMode", true, false, true, false},      {"knockout", true, true, false, false},
        {"heavybikeGameNew", true, true, false, false}, {"heavybikeGame", true, true, true, true},
        {"scene", false, false, false, false},          {"mainMenu3", false, false, false, false},
    };
    for (auto& row : table) {
        TM::Placement p = TM::placementFor(row.scene);
        EXPECT_EQ(p.spawns, row.spawns) << row.scene;
        EXPECT_EQ(p.halfFarClip, row.halfFar) << row.scene;
        EXPECT_EQ(p.obstacleTurn, row.turn) << row.scene;
        EXPECT_EQ(p.barrelDown, row.barrel) << row.scene;
    }
    for (const char* lying : {"barrier(Clone)", "cone2(Clone)", "cones(Clone)", "block(Clone)"})
        EXPECT_TRUE(TM::isLyingObstacle(lying)) << lying;
    for (const char* upright : {"barrier", "CarParent(Clone)", "barrel(Clone)", "block(Clone)(Clone)"})
        EXPECT_FALSE(TM::isLyingObstacle(upright)) << upright;
}

class TrafficSpawnTest : public TrafficSceneTest {
protected:
    // Frames until the spawner places its next copy (at most `limit` s); the scene time
    // of that spawn, or a negative value. The copy is taken away again at once, so it
    // never meets the standing rider.
    double nextSpawn(float limit, Ref<GameObject>* out = nullptr) {
        Ref<GameObject> last = traffic().car;
        for (int n = 0; n < static_cast<int>(limit * 60); ++n) {
            frames(1);
            if (traffic().car && traffic().car != last) {
                if (out)
                    *out = traffic().car;
                else
                    destroy(traffic().car.get());
                return time::timeSinceLevelLoad();
            }
        }
        return -1;
    }
};

TEST_F(TrafficSpawnTest, CopiesGoAheadInTheLanesAtTheShorteningInterval) {
    startIn("endlessMode");
    EXPECT_TRUE(TM::gameStatus) << "set when the spawner starts";
    const std::vector<float> lanes(std::begin(scenes::kTrafficLanes), std::end(scenes::kTrafficLanes));
    for (float x : lanes) EXPECT_TRUE(x >= 0.83f && x <= 4.26f) << "lanes inside the weaving band";
    std::vector<double> at;
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        Ref<GameObject> c;
        double t = nextSpawn(12, &c);
        ASSERT_GT(t, 0) << "spawn " << i;
        at.push_back(t);
        names.push_back(c->name());
        Vec3 p = c->transform().position();
        EXPECT_NEAR(p.z - bike()->transform().position().z, 100, 1e-3f) << c->name();
        EXPECT_NE(std::find(lanes.begin(), lanes.end(), p.x), lanes.end()) << p.x;
        const bool lying = TM::isLyingObstacle(c->name());
        EXPECT_NEAR(p.y, lying ? 0.15f : 0.8824334f, 1e-4f) << c->name();
        destroy(c.get());
    }
    // 9 s apart until 24 s, then 8 s, then 6 s from 60 s on; measured from the last spawn.
    const double expected[8] = {9, 18, 26, 34, 42, 50, 58, 64};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(at[static_cast<size_t>(i)], expected[i], 1.0 / 60 + 1e-6) << i;
    // Seeded: the same run picks the same, and more than one kind shows up.
    std::sort(names.begin(), names.end());
    EXPECT_GT(std::unique(names.begin(), names.end()) - names.begin(), 2);
}

TEST_F(TrafficSpawnTest, HeldTrafficAndAWonLapSpawnNothingAndTheIntervalRunsFromTheLastSpawn) {
    startIn("endlessMode");
    double first = nextSpawn(12);
    ASSERT_NEAR(first, 9, 0.02);
    TM::gameStatus = false;  // the rider is down
    EXPECT_LT(nextSpawn(12), 0);
    const double held = time::timeSinceLevelLoad();
    TM::gameStatus = true;  // up again: long past the interval, so at once
    double resumed = nextSpawn(1);
    EXPECT_NEAR(resumed, held + 1.0 / 60, 1e-3);
    rider().lapcompleted = true;
    EXPECT_LT(nextSpawn(12), 0);
    EXPECT_TRUE(traffic().lapclear);
    rider().lapcompleted = false;
    EXPECT_GT(nextSpawn(1), 0);
}

TEST_F(TrafficSpawnTest, TheRidersKnockDownHoldsTheTrafficUntilItsFallTimeIsOver) {
    startIn("endlessMode");
    rider().oppoattack = true;
    for (int n = 0; n < 3; ++n) {
        seconds(1.2f);
        touchBike(*block("rivalFist", "attack", bike()->transform().position() + Vec3{0, 0, 30}, {0.4f, 0.4f, 0.4f}));
    }
    ASSERT_TRUE(rider().crash);
    // The skip panel stops game time; declining the video lets the fall time run.
    tap(scenes::kSkipCloseButton);
    EXPECT_FALSE(TM::gameStatus);
    EXPECT_LT(nextSpawn(10), 0);
    rider().crashOn();
    EXPECT_TRUE(TM::gameStatus);
    EXPECT_GT(nextSpawn(1), 0);
}

TEST_F(TrafficSpawnTest, EndlessModeStandsObstaclesUpOnTheGround) {
    startIn("endlessMode");
    for (const char* name : {"barrier", "cones", "block"}) {
        ASSERT_NO_FATAL_FAILURE(templateNamed(name));
    }
    // Force a lying obstacle through the spawner: a single template, a single lane.
    traffic().bike = {&templateNamed("barrier")};
    traffic().xAxisLanes = {2.9f};
    Ref<GameObject> c;
    ASSERT_GT(nextSpawn(12, &c), 0);
    EXPECT_EQ(c->name(), "barrier(Clone)");
    EXPECT_NEAR(c->transform().position().y, 0.15f, 1e-5f);
    // Modelled with its up along own +z; turned, own +z points up the world.
    Vec3 up = c->transform().rotation() * Vec3::forward();
    EXPECT_NEAR(up.y, 1, 1e-4f);
}

TEST_F(TrafficSpawnTest, KnockoutSpawnsCarsOnlyHalfTheFarClipAheadAsModelled) {
    startIn("knockout");
    for (const Ref<GameObject>& t : traffic().bike)
        EXPECT_FALSE(TM::isLyingObstacle(t->name() + "(Clone)")) << t->name();
    const float far = named("Main Camera")->getComponent<Camera>()->farClip;
    Ref<GameObject> c;
    ASSERT_GT(nextSpawn(12, &c), 0);
    EXPECT_NEAR(c->transform().position().z - bike()->transform().position().z, far / 2, 1e-3f);
    EXPECT_NEAR(c->transform().position().y, 0.8824334f, 1e-5f);
    EXPECT_NEAR((c->transform().rotation() * Vec3::up()).y, 1, 1e-5f);
    // A barrier in this scene keeps the template's rotation and height.
    traffic().bike.push_back(world().createTemplate("barrier"));
    traffic().bike = {traffic().bike.back()};
    ASSERT_GT(nextSpawn(12, &c), 0);
    EXPECT_EQ(c->name(), "barrier(Clone)");
    EXPECT_NEAR(c->transform().position().y, 0.8824334f, 1e-5f);
    EXPECT_NEAR((c->transform().rotation() * Vec3::up()).y, 1, 1e-5f);
}

}  // namespace
}  // namespace kr::test
