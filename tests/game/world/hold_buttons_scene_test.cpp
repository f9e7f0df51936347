// The hold buttons of the endless scene steer the rider: a finger down on a button
// steers every frame while held; lifting it or sliding off the button stops at once.
#include <gtest/gtest.h>

#include "game/fixtures/endless_scene_run.h"
#include "platform/input/input.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "world/GamePanel.h"
#include "world/MoveButton.h"

namespace kr::test {
namespace {

class HoldButtonsTest : public EndlessRunTest {
protected:
    void SetUp() override {
        EndlessRunTest::SetUp();
        load(0);
        GameObject* panel = world().findAny("GamePanel");
        ASSERT_NE(panel, nullptr);
        // Bottom corners of the screen, bound as the steering expects.
        left = button(panel, "leftButton", {40, 560, 160, 120}, "MoveLeft");
        right = button(panel, "rightButton", {1080, 560, 160, 120}, "MoveRight");
        ASSERT_TRUE(runCountdown());
        ASSERT_TRUE(panel->activeSelf());
    }
    MoveButton* button(GameObject* panel, const std::string& name, Rect r, const std::string& move) {
        GameObject* b = world().create(name, panel);
        b->addComponent<UiRect>()->setFixed(r);
        b->addComponent<UiImage>()->texture = name;
        auto* mb = b->addComponent<MoveButton>();
        mb->onLongPress = {"GamePanel / GamePanel . " + move};
        mb->onUpPress = {"GamePanel / GamePanel . MoveStop"};
        return mb;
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
};

TEST_F(HoldButtonsTest, HoldingAButtonSteersUntilTheFingerLifts) {
    float x0 = x();
    press(1, {1160, 620});  // right button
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

    press(2, {120, 620});  // left button
    frames(2);
    EXPECT_TRUE(left->isDown);
    steps = stepsOver(6);
    EXPECT_NEAR(x() - x1, -steps * 0.2f, 0.005f);
    release(2);
    frames(1);
    EXPECT_FALSE(left->isDown);
}

TEST_F(HoldButtonsTest, SlidingOffTheButtonStops) {
    press(1, {1160, 620});
    frames(3);
    ASSERT_TRUE(right->isDown);
    input(eng()).moveFinger(1, {640, 360});  // the middle of the screen
    frames(1);
    EXPECT_FALSE(right->isDown);
    float x1 = x();
    frames(6);
    EXPECT_FLOAT_EQ(x(), x1);
    release(1);
}

TEST_F(HoldButtonsTest, TheRoadEdgeHoldsAgainstAHeldButton) {
    press(1, {1160, 620});
    frames(60 * 3);  // far longer than the road is wide
    EXPECT_TRUE(right->isDown);
    EXPECT_GE(x(), 5.5f);
    EXPECT_LT(x(), 5.5f + 0.2f);  // one step at most past the edge
    release(1);
    frames(1);
    press(2, {120, 620});  // the way back is open
    frames(6);
    EXPECT_LT(x(), 5.5f);
    release(2);
}

TEST_F(HoldButtonsTest, NoFingerNoSteeringAndAMissDoesNothing) {
    float x0 = x();
    press(1, {640, 100});  // not on a button
    frames(6);
    EXPECT_FALSE(left->isDown);
    EXPECT_FALSE(right->isDown);
    EXPECT_FLOAT_EQ(x(), x0);
    release(1);
}

}  // namespace
}  // namespace kr::test
