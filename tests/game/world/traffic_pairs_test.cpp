// The objective scenes' traffic for the missions that count many cars: each car the
// spawner places brings a second one a lane over, so the cars a mission counts (wrecked
// and passed) have all come by within a few minutes of riding at the spawner's pace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "displays/MissionSet.h"
#include "game/world/traffic_fixture.h"
#include "scenes/wiring/TrafficManager_wiring.h"
#include "state/store_keys.h"
#include "world/convoy.h"

namespace kr::test {
namespace {

using TM = TrafficManager;

// Seconds of play until the spawner has placed `cars` cars, each spawn
// bringing `perSpawn` of them (the rule's interval, measured from the last spawn).
double secondsUntil(int cars, int perSpawn) {
    double t = 0, last = 0;
    int placed = 0;
    const double dt = 1.0 / 60;
    while (placed < cars && t < 3600) {
        t += dt;
        if (t - last >= TM::intervalFor(static_cast<float>(t)) - 1e-9) {
            last = t;
            placed += perSpawn;
        }
    }
    return t;
}

TEST(MissionTraffic, EveryMissionsCarsHaveComeWithinAboutThreeMinutesOfRiding) {
    // Whether the mission pairs its cars, and the most seconds its counted cars may take.
    const struct {
        int mission;
        bool paired;
        double within;
    } table[] = {{1, false, 80}, {2, false, 110}, {3, false, 160}, {4, true, 140}, {5, true, 160}, {6, true, 190}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.mission);
        EXPECT_EQ(scenes::missionPairsCars(row.mission), row.paired);
        const auto targets = MissionSet::targetsFor(row.mission);
        const int cars = static_cast<int>(targets[MissionSet::kCarHits] + targets[MissionSet::kCarsPassed]);
        EXPECT_LE(secondsUntil(cars, row.paired ? 2 : 1), row.within) << cars << " cars";
    }
    for (int none : {0, 7, -1}) EXPECT_FALSE(scenes::missionPairsCars(none)) << none;
}

TEST(MissionTraffic, TheSecondCarTakesTheNextLaneRoundToTheFirst) {
    const std::vector<float> lanes(std::begin(scenes::kTrafficLanes), std::end(scenes::kTrafficLanes));
    const struct { float x, next; } table[] = {{0.9f, 2.9f}, {2.9f, 4.2f}, {4.2f, 0.9f}, {3.3f, 4.2f}, {-5.0f, 2.9f}};
    for (const auto& row : table) EXPECT_EQ(convoy::laneAfter(lanes, row.x), row.next) << row.x;
    EXPECT_EQ(convoy::laneAfter({}, 1.5f), 1.5f);
}

class MissionTrafficScene : public TrafficSceneTest {
protected:
    // The cars placed during the first `seconds` of the run on `mission`, each taken away
    // two frames after it appears (so it never meets the standing rider, and a lead car
    // has started and brought its second one first).
    std::vector<Vec3> carsOver(int mission, float seconds) {
        st().setInt(keys::kMission, mission);
        startIn(scenes::kKnockout);
        std::vector<Vec3> placed;
        std::map<uint64_t, int> age;
        for (int n = 0; n < static_cast<int>(seconds * 60); ++n) {
            frames(1);
            for (GameObject* c : copies()) {
                int& a = age[c->handleId().key()];
                if (a == 0) placed.push_back(c->transform().position() - bike()->transform().position());
                if (++a >= 2) destroy(c);
            }
        }
        return placed;
    }
};

TEST_F(MissionTrafficScene, AManyCarMissionGetsItsCarsInPairsAndAFewCarMissionOneByOne) {
    // The spawner places its third copy at 26 s.
    const std::vector<Vec3> pairs = carsOver(4, 27);
    ASSERT_EQ(pairs.size(), 6u);
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const Vec3 lead = pairs[i], second = pairs[i + 1];
        EXPECT_NEAR(second.z - lead.z, scenes::kPairGap, 1e-3f) << "pair " << i / 2;
        EXPECT_NE(second.x, lead.x) << "a lane over: one lane always open";
        EXPECT_NEAR(second.y, lead.y, 1e-5f);
    }
    const std::vector<Vec3> single = carsOver(3, 27);
    EXPECT_EQ(single.size(), 3u);
}

}  // namespace
}  // namespace kr::test
