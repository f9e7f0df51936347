// Rules of the heavy bike's drive, wheels and body lean, as tables. The endless road's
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
        EXPECT_EQ(s.axis, deg == 700 ? kr::Vec3(0, 0, 1) : kr::Vec3(0, 1, 0)) << speed;
    }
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
