// The hold buttons of the endless scene steer the rider: a finger down on a button
// steers every frame while held; lifting it or sliding off the button stops at once.
#include <gtest/gtest.h>

#include "game/scenes/endless_scene_fixture.h"
#include "platform/ui/ui.h"
#include "world/GamePanel.h"
#include "world/MoveButton.h"

namespace kr::test {
namespace {

class HoldButtonsTest : public EndlessSceneTest {
protected:
    void SetUp() override {
        EndlessSceneTest::SetUp();
        load(runkind::kEndless);
        withoutRivals();  // a rival in the outer lane would strike the bike at the road's edge
        ASSERT_TRUE(runCountdown());
        GameObject* panel = world().findAny("GamePanel");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeSelf());
        left = buttonOf("MoveLeftButton");
        right = buttonOf("MoveRightButton");
        ASSERT_TRUE(left && right);
        frames(1);  // the panel's first UI pass
        auto l = ui(eng()).elementCentre("MoveLeftButton");
        auto r = ui(eng()).elementCentre("MoveRightButton");
        ASSERT_TRUE(l && r);
        leftAt = *l;
        rightAt = *r;
    }
    MoveButton* buttonOf(const std::string& name) {
        GameObject* go = world().findAny(name);
        return go ? go->getComponent<MoveButton>() : nullptr;
    }
    float x() { return bike()->transform().position().x; }
    // Runs n frames; the physics steps they ran.
    int stepsOver(int n) {
        int steps = 0;
        for (int k = 0; k < n; ++k) {
            frames(1);
            steps += eng().lastPhysicsSteps();
        }
        return steps;
    }
    MoveButton* left = nullptr;
    MoveButton* right = nullptr;
    Vec2 leftAt, rightAt;
};

TEST_F(HoldButtonsTest, HoldingAButtonSteersUntilTheFingerLifts) {
    float x0 = x();
    press(1, rightAt);
    // The press lands in the UI pass of this frame; the next frame step renews the
    // input, and the physics steps after it move the bike.
    frames(2);
    EXPECT_TRUE(right->isDown);
    EXPECT_FLOAT_EQ(x(), x0);
    int steps = stepsOver(6);
    EXPECT_GE(steps, 4);
    // One full step each, along the bike's own x: it rides turned 177.5 degrees and leans,
    // so a little under the step shows on world x.
    EXPECT_NEAR(x() - x0, steps * 0.5f * 0.02f * 20, 0.005f);
    release(1);
    frames(1);
    EXPECT_FALSE(right->isDown);
    float x1 = x();
    frames(6);
    EXPECT_FLOAT_EQ(x(), x1);  // MoveStop: no drift after the release

    press(2, leftAt);
    frames(2);
    EXPECT_TRUE(left->isDown);
    steps = stepsOver(6);
    EXPECT_NEAR(x() - x1, -steps * 0.2f, 0.005f);
    release(2);
    frames(1);
    EXPECT_FALSE(left->isDown);
}

TEST_F(HoldButtonsTest, SlidingOffTheButtonStops) {
    press(1, rightAt);
    frames(3);
    ASSERT_TRUE(right->isDown);
    moveTo(1, {640, 360});  // the middle of the screen
    frames(1);
    EXPECT_FALSE(right->isDown);
    float x1 = x();
    frames(6);
    EXPECT_FLOAT_EQ(x(), x1);
    release(1);
}

TEST_F(HoldButtonsTest, TheRoadEdgeHoldsAgainstAHeldButton) {
    press(1, rightAt);
    frames(60 * 3);  // far longer than the road is wide
    EXPECT_TRUE(right->isDown);
    EXPECT_GE(x(), 5.5f);
    EXPECT_LT(x(), 5.5f + 0.2f);  // one step at most past the edge
    release(1);
    frames(1);
    press(2, leftAt);  // the way back is open
    frames(6);
    EXPECT_LT(x(), 5.5f);
    release(2);
}

TEST_F(HoldButtonsTest, NoFingerNoSteeringAndAMissDoesNothing) {
    float x0 = x();
    press(1, Vec2{640, 100});  // on no control
    frames(6);
    EXPECT_FALSE(left->isDown);
    EXPECT_FALSE(right->isDown);
    EXPECT_FLOAT_EQ(x(), x0);
    release(1);
}

}  // namespace
}  // namespace kr::test
