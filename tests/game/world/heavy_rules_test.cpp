// Rules of the heavy bike's drive, race edges, wheels and body lean, as tables. The endless road's
// edges are tested on the steering path itself (tilt_steering_test.cpp).
#include <gtest/gtest.h>

#include "world/limitation.h"
#include "world/translate.h"

namespace {

TEST(HeavyBikeRules, DriveDirectionCapsTheSpeed) {
    struct D {
        float speed;
        bool boost;
        int want;
    };
    const D cases[] = {{0, false, 1},       {120, false, 1},  {120.1f, false, 0}, {125, false, 0},
                       {125.1f, false, -1}, {300, false, -1}, {300, true, 1},     {122, true, 1}};
    for (const auto& c : cases) EXPECT_EQ(translate::driveDirection(c.speed, c.boost), c.want) << c.speed;
}

TEST(HeavyBikeRules, WheelSpinBands) {
    const std::pair<float, float> cases[] = {{0, 700}, {59.9f, 700}, {60, 1000}, {119, 1000}, {120, 1000}, {400, 1000}};
    for (auto [speed, deg] : cases) {
        auto s = translate::wheelSpin(speed);
        EXPECT_EQ(s.degreesPerSecond, deg) << speed;
        // The axis changes together with the rate at 60, so the expected rate picks it: z with
        // 700, y with 1000.
        EXPECT_EQ(s.axis, deg == 700 ? kr::Vec3(0, 0, 1) : kr::Vec3(0, 1, 0)) << speed;
    }
}

// The race level's edges on a sideways step: free inside, stopped at the edge it would
// cross, and a body shoved beyond an edge brought back to it whichever way it steers.
TEST(HeavyBikeRules, RaceEdgesStopASideStepAndBringABodyBack) {
    constexpr float L = -3.6f, R = 7.6f;
    struct S {
        float x, step, want;
    };
    const S cases[] = {{2, 0.2f, 0.2f},      {2, -0.2f, -0.2f},     {7.5f, 0.2f, 0.1f}, {7.6f, 0.2f, 0},
                       {7.6f, -0.2f, -0.2f}, {-3.5f, -0.2f, -0.1f}, {-3.6f, -0.2f, 0},  {8.0f, 0.2f, -0.4f},
                       {8.0f, -0.2f, -0.4f}, {-4.0f, 0, 0.4f},      {2, 0, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(translate::acrossStep(c.x, c.step, L, R), c.want, 1e-5f) << c.x << " " << c.step;
}

TEST(HeavyBikeRules, BodyLean) {
    const float dt = 1.0f / 60;
    struct L {
        float x, steer, want;
    };
    const L cases[] = {{0, 0.5f, 10 * 4 * dt},
                       {0, -0.5f, -10 * 4 * dt},
                       {350, -0.5f, 350 + 4 * dt * 0},  // already at -10 (= 350)
                       {0, 0.07f, -1.773186f * 4 * dt},
                       {20, 0, 20 + (-1.773186f - 20) * 4 * dt}};
    for (const auto& c : cases)
        EXPECT_NEAR(limitation::leanX(c.x, c.steer, dt), c.want, 1e-4f) << c.x << " " << c.steer;
}

}  // namespace
