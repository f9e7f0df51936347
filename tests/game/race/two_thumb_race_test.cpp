// Two-thumb play in the race scenes: one thumb holds the brake area or the boost button
// while the other strikes. The held control stays in force through every physics step of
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
    // The rivals far ahead in the outer lanes: no blow of theirs breaks a hold.
    void rivalsAway() {
        for (int k = 1; k <= 5; ++k) {
            GameObject* r = rivalObject(k);
            Vec3 p = r->transform().position();
            r->transform().setPosition({k % 2 ? -2.0f : 6.0f, p.y, bike()->transform().position().z + 500});
        }
    }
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

TEST_F(TwoThumbRaceTest, TheHeldBoostStaysOnWhileTheOtherThumbPunches) {
    load("sceneNewEnv");  // the level with the boost meter
    ASSERT_TRUE(runCountdown());
    rivalsAway();
    seconds(7);  // the meter charges at the first marks
    press(4, centre(PC::rectsFor(1280, 720).boost));
    seconds(1.2f);  // a charge is spent after a second's hold
    ASSERT_TRUE(rider().boostbool);
    auto boosting = [this] { return rider().boostbool && rider().oneWheel && named("shiftParticle")->activeSelf(); };
    struck = false;
    tapPunch(boosting);
    EXPECT_TRUE(struck) << "the punch landed";
    release(4);
    frames(3);
    EXPECT_FALSE(rider().boostbool);
}

}  // namespace
}  // namespace kr::test
