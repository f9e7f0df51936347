// Two-thumb play in the race scenes: one thumb holds the brake area while the other
// strikes. The held control stays in force through every physics step of
// the other thumb's tap, and the tap still lands.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/race/race_scene_fixture.h"

namespace kr::test {
namespace {

using PC = PlayerControl;

class TwoThumbRaceTest : public RaceSceneTest {
protected:
    // Runs frames one by one; `held` must hold after every frame that ran a physics step.
    void framesHolding(int n, const std::function<bool()>& held, const std::string& when) {
        for (int k = 0; k < n; ++k) {
            frames(1);
            struck = struck || rider().isAttacking;
            if (eng().lastPhysicsSteps() > 0) {
                EXPECT_TRUE(held()) << when << ", frame " << k;
            }
        }
    }
    // The other thumb taps the punch button: down three frames, then up.
    void tapPunch(const std::function<bool()>& held) {
        press(2, centre(PC::rectsFor(1280, 720).punch));
        framesHolding(3, held, "punch down");
        release(2);
        framesHolding(6, held, "punch up");
    }
    bool struck = false;  // the rider was seen striking
};

TEST_F(TwoThumbRaceTest, TheHeldBrakeStaysOnWhileTheOtherThumbPunches) {
    for (const char* scene : {"scene", "sceneNewEnv"}) {
        SCOPED_TRACE(scene);
        TearDown();
        SetUp();
        load(scene);
        ASSERT_TRUE(runCountdown());
        seconds(1);
        press(1, centre(PC::rectsFor(1280, 720).brake));
        frames(3);
        ASSERT_TRUE(PC::isReversing);
        auto braking = [this] { return PC::isReversing && rider().vertMovement == -0.75f; };
        for (int n = 0; n < 2; ++n) {
            struck = false;
            tapPunch(braking);
            EXPECT_TRUE(struck) << "tap " << n;
            seconds(1.1f);  // the punch latch opens again after the clip
        }
        release(1);
        frames(3);
        EXPECT_FALSE(PC::isReversing);
        EXPECT_EQ(rider().vertMovement, 0.5f);
    }
}

}  // namespace
}  // namespace kr::test
