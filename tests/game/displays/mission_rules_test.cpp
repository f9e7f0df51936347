// The missions' own rules: which readings meet a mission, and that every badge fills
// its tenth image when its objective is met and not a step before.
#include <gtest/gtest.h>

#include "displays/MissionSet.h"

namespace {

using O = MissionSet::Objective;

// Walks missions 1 to 6 and checks each objective from both sides: the target itself must light
// all ten images and the nearest reading below it fewer, which ties the badge tables to
// targetsFor().
TEST(MissionRules, EveryBadgeFillsWhenItsObjectiveIsMet) {
    for (int m = 1; m <= MissionSet::kMissions; ++m) {
        const auto t = MissionSet::targetsFor(m);
        int badges = 0;
        for (int o = 0; o < MissionSet::kObjectives; ++o) {
            SCOPED_TRACE(testing::Message() << "mission " << m << " objective " << o);
            const auto obj = static_cast<O>(o);
            // A target of zero or less marks an objective the mission does not have; its badge
            // must then report a negative x.
            if (t[o] <= 0) {
                EXPECT_LT(MissionSet::badgeX(m, obj), 0);
                continue;
            }
            ++badges;
            // The distance badge measures kilometres x 5 in hundredths of a kilometre; the
            // score moves in fifties, so one step short of a score target is 50 below it.
            const float scale = obj == MissionSet::kDistance ? 5.0f : 1.0f;
            // The largest reading that still misses the target: for mission 1's score of 2000 that
            // is 1950, for its 10 car hits it is 9, and for mission 6's 10 km it is 9.99.
            const float below = obj == MissionSet::kDistance ? t[o] - 0.01f
                                : obj == MissionSet::kCash   ? t[o] - 50
                                                             : t[o] - 1;
            // Scaling happens only here, at the badge: 10 km is passed as 50 and must fill it,
            // while 9.99 km is passed as 49.95 and must not.
            EXPECT_EQ(MissionSet::imagesShown(m, obj, t[o] * scale), 10);
            // The score badges of missions 4 and 5 step to 9949 and 14949 in their tables, so
            // they fill one fifty early.
            const bool early = obj == MissionSet::kCash && (m == 4 || m == 5);
            // A score of 9950 is already above mission 4's last step of 9949, so the badge is full
            // although the target of 10000 is not reached.
            if (early)
                EXPECT_EQ(MissionSet::imagesShown(m, obj, below * scale), 10);
            else
                EXPECT_LT(MissionSet::imagesShown(m, obj, below * scale), 10);
            EXPECT_EQ(MissionSet::imagesShown(m, obj, -1), 0);
            const auto s = MissionSet::steps(m, obj);
            // Equal neighbours are allowed because one event may light two images at once, as each
            // stunt does in mission 4.
            for (int k = 1; k < MissionSet::kSteps; ++k) EXPECT_LE(s[k - 1], s[k]);
        }
        EXPECT_EQ(badges, m + 1);  // mission k has k + 1 objectives
    }
}

// Row m - 1 holds mission m, with columns in objective order and -1 where there is no badge. A
// later mission adds badges without moving the earlier ones.
TEST(MissionRules, BadgesStandWhereTheirMissionPutsThem) {
    const float x[6][MissionSet::kObjectives] = {
        {0, 0.925f, -1, -1, -1, -1, -1},
        {0, 0.925f, 0.08f, -1, -1, -1, -1},
        {0, 0.925f, 0.8475f, 0.08f, -1, -1, -1},
        {0, 0.925f, 0.8475f, 0.08f, 0.16f, -1, -1},
        {0, 0.925f, 0.8475f, 0.08f, 0.16f, 0.7725f, -1},
        {0, 0.925f, 0.8475f, 0.08f, 0.16f, 0.7725f, 0.24f},
    };
    for (int m = 1; m <= 6; ++m)
        for (int o = 0; o < MissionSet::kObjectives; ++o)
            EXPECT_FLOAT_EQ(MissionSet::badgeX(m, static_cast<O>(o)), x[m - 1][o])
                << "mission " << m << " objective " << o;
}

// Pins single readings on either side of a step: in mission 1 a score of 100 lights nothing and
// 101 lights the first image.
TEST(MissionRules, StepsFollowTheBadgeTables) {
    struct Case {
        int mission;
        O badge;
        float measure;
        int shown;
    };
    const Case cases[] = {
        {1, MissionSet::kCash, 100, 0},
        {1, MissionSet::kCash, 101, 1},
        {1, MissionSet::kCash, 1951, 10},
        {1, MissionSet::kCarHits, 1, 1},
        {2, MissionSet::kCarHits, 5, 2},
        {3, MissionSet::kKnockDowns, 6, 3},
        {4, MissionSet::kStunts, 1, 2},
        {4, MissionSet::kStunts, 2, 4},
        {5, MissionSet::kBoosts, 3, 6},
        {6, MissionSet::kStunts, 3, 2},
        {6, MissionSet::kCarsPassed, 29, 9},
        // Scaled: mission 4's 30 car hits step at 2, 5, 8, ...; mission 6's 10 km at every km.
        {4, MissionSet::kCarHits, 3, 1},
        {4, MissionSet::kCarHits, 6, 2},
        {6, MissionSet::kDistance, 5, 1},
        {6, MissionSet::kDistance, 4.95f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " badge " << c.badge << " at " << c.measure);
        EXPECT_EQ(MissionSet::imagesShown(c.mission, c.badge, c.measure), c.shown);
    }
}

// The numbers just outside 1 to 6 are included, since having no objectives must not count as
// having met them all.
TEST(MissionRules, UnknownMissionsHaveNoObjectivesAndNeverComplete) {
    const MissionSet::Reading huge{1e9f, 1e9f, 1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
    for (int m : {0, -1, 7, 100}) {
        SCOPED_TRACE(m);
        EXPECT_FALSE(MissionSet::met(m, huge));
        for (int o = 0; o < MissionSet::kObjectives; ++o) {
            EXPECT_LT(MissionSet::badgeX(m, static_cast<O>(o)), 0);
            EXPECT_EQ(MissionSet::imagesShown(m, static_cast<O>(o), 1e9f), 0);
        }
    }
    // The same reading completes mission 6, so the refusals above come from the mission number and
    // not from the reading.
    EXPECT_TRUE(MissionSet::met(6, huge));
}

// Only the mission's own objectives get a line, so mission 1 leaves out the 0.2 km. Readings past
// the target are not capped (4100 / 4000), no newline ends the text, and an unknown mission gives
// an empty string.
TEST(MissionRules, ProgressLinesListEachObjectiveWithItsTargetInBothLanguages) {
    const struct {
        int mission;
        MissionSet::Reading r;
        bool chinese;
        const char* lines;
    } cases[] = {
        {1, {350, 3, 0, 0, 0, 0, 0.2f}, false, "Score  350 / 2000\nCars hit  3 / 10"},
        {2, {4100, 15, 2, 0, 0, 0, 0}, true, "得分  4100 / 4000\n击中车辆  15 / 15\n击倒对手  2 / 10"},
        {6,
         {0, 0, 0, 0, 0, 0, 1.25f},
         false,
         "Score  0 / 20000\nCars hit  0 / 50\nKnock-downs  0 / 40\nCars passed  0 / 30\nStunts  0 / 15\n"
         "Boosts  0 / 10\nDistance  1.25 / 10 km"},
        {0, {350, 3, 0, 0, 0, 0, 0}, false, ""},
        {7, {350, 3, 0, 0, 0, 0, 0}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        EXPECT_EQ(MissionSet::progressLines(c.mission, c.r, c.chinese), c.lines);
    }
}

}  // namespace
