// Steering rules of the light bike, as tables.
#include <gtest/gtest.h>

#include "world/turn.h"

namespace {

struct EdgeCase {
    float x, dirX;
    bool race, endless;
};

TEST(TurnRules, RoadEdges) {
    const EdgeCase cases[] = {
        {3.0f, 0.5f, true, true},  // mid road, either way
        {3.0f, -0.5f, true, true},
        {0.3f, 0.5f, true, false},  // on the endless left edge: only a negative own x leads back
        {0.3f, -0.5f, true, true},
        {0.31f, 0.5f, true, true},
        {5.5f, -0.5f, true, false},  // on the endless right edge: only a positive own x
        {5.5f, 0.5f, true, true},
        {-2.79f, 0.1f, false, false},  // race left edge
        {-2.79f, -0.1f, true, true},
        {-3.5f, 0.0f, false, false},  // beyond an edge without input: no move
        {7.27f, 0.1f, true, true},    // race right edge
        {7.27f, -0.1f, false, false},
        // Just inside each edge every way is open, outwards too.
        {-2.78f, 0.1f, true, false},
        {7.26f, -0.1f, true, false},
        {5.49f, -0.5f, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x << " dirX=" << c.dirX);
        EXPECT_EQ(turn::edgeAllows(c.x, c.dirX, turn::kRaceLeft, turn::kRaceRight), c.race);
        EXPECT_EQ(turn::edgeAllows(c.x, c.dirX, turn::kEndlessLeft, turn::kEndlessRight), c.endless);
    }
}

TEST(TurnRules, GainBySpeed) {
    const std::pair<float, float> cases[] = {{0, 10},       {100, 10}, {100.01f, 13}, {150, 13},
                                             {150.01f, 15}, {200, 15}, {200.5f, 20},  {900, 20}};
    for (auto [speed, gain] : cases) EXPECT_EQ(turn::gainForSpeed(speed), gain) << "speed " << speed;
}

TEST(TurnRules, StepIsCutToUnitThenScaled) {
    EXPECT_TRUE(turn::scaledStep({0.5f, 0, 0}, 0.02f).bitEqual(kr::Vec3(0.5f * 0.02f, 0, 0)));
    kr::Vec3 cut = turn::scaledStep({3, 4, 0}, 0.02f);
    EXPECT_NEAR(cut.magnitude(), 0.02f, 1e-6f);
    EXPECT_NEAR(cut.x / cut.y, 0.75f, 1e-5f);
    // A kept step shrinks geometrically: the second scaling leaves a vanishing amount.
    kr::Vec3 twice = turn::scaledStep(turn::scaledStep({0.5f, 0, 0}, 0.02f), 0.02f);
    EXPECT_FLOAT_EQ(twice.x, 0.5f * 0.02f * 0.02f);
}

TEST(TurnRules, Lean) {
    struct L {
        float rider, root, steer, want;
    };
    const float dt = 0.02f;
    const L cases[] = {
        {0, 0, 0.5f, 0 + 6 * 4 * dt},              // toward 6 degrees
        {0, 0, -0.5f, 0 - 6 * 4 * dt},             // toward 354 = -6, the short way
        {350, 0, -0.5f, 350 + 4 * 4 * dt},         // from 350 up to 354
        {5, 0, 0.07f, 0 + 0.006252823f * 6 * dt},  // dead band: from the root, not the rider
        {5, 2, 0.0f, 2 + (0.006252823f - 2) * 6 * dt},
        {0, 0, 0.0701f, 6 * 4 * dt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rider " << c.rider << " root " << c.root << " steer " << c.steer);
        EXPECT_NEAR(turn::leanAngle(c.rider, c.root, c.steer, dt), c.want, 1e-4f);
    }
    // A factor above 1 lands exactly on the target.
    EXPECT_NEAR(turn::towardAngle(10, 350, 3), -10, 1e-4f);
}

}  // namespace
