// The light bike's hold-button steering on the endless road: GamePanel sets the step,
// turn moves the bike inside the road edges and leans the rider.
#include <gtest/gtest.h>

#include <cmath>

#include "displays/handleArrow.h"
#include "endless/endlessmodeControl.h"
#include "support/harness.h"
#include "world/GamePanel.h"
#include "world/turn.h"

namespace kr::test {
namespace {

// Runs the endless road's steering on a small hand-built scene and checks where the bike goes and
// how far the rider tilts. A test presses a GamePanel button, which passes its input to the linked
// turn component, and turn applies it in the next physics step. Tests therefore call the panel
// first, then step(), then read the transforms. The static start flag and the control's flags
// decide whether turn may act at all.
class EndlessSteeringTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // build runs inside loadNow, so the object pointers below are null until that call
        // returns.
        eng().scenes().setBuildList({{"endlessMode", [this](Engine& e) { build(e.world()); }, {}}});
        eng().scenes().loadNow(0);
        frames(1);
        handleArrow::start = true;
    }
    void build(World& w) {
        root = w.create("root");
        // World x 3 lies between the edges at 0.3 and 5.5, so the bike starts free to go either
        // way.
        root->transform().setPosition({3, 0, 0});
        bike = w.create("Fatguy-on-harley_animated-FBX 1", root);
        // Own -x along world +x, as the road edges expect.
        bike->transform().setLocalEulerAngles({0, 180, 0});
        rider = w.create("rider", bike);
        control = bike->addComponent<endlessmodeControl>();
        control->setEnabled(false);  // only its flags are read here
        steering = bike->addComponent<turn>();
        steering->player = rider;
        panel = w.create("GamePanel")->addComponent<GamePanel>();
        panel->turn = steering;
    }
    float x() const { return bike->transform().position().x; }
    // Frames until the next physics step has run.
    void step() {
        int before = steps_;
        while (steps_ == before) {
            frames(1);
            steps_ += eng().lastPhysicsSteps();
        }
    }
    GameObject* root = nullptr;
    GameObject* bike = nullptr;
    GameObject* rider = nullptr;
    endlessmodeControl* control = nullptr;
    turn* steering = nullptr;
    GamePanel* panel = nullptr;
    int steps_ = 0;
};

TEST_F(EndlessSteeringTest, HeldButtonMovesOneStepThenAVanishingAmount) {
    float x0 = x();
    panel->MoveRight();
    step();
    // One step covers 0.5 * 0.02 * 20 = 0.2 units.
    EXPECT_NEAR(x() - x0, 0.5f * 0.02f * 20, 1e-4f);  // toward world +x
    float x1 = x();
    step();  // no renewed input
    // The input is scaled by 0.02 after use, not cleared, so an unrenewed press still drifts 0.004
    // units.
    EXPECT_NEAR(x() - x1, 0.5f * 0.02f * 0.02f * 20, 1e-5f);
    panel->MoveLeft();
    step();
    float x2 = x();
    EXPECT_LT(x2, x1);
    panel->MoveStop();
    step();
    // Without MoveStop the leftover input would shift the bike slightly here too.
    EXPECT_FLOAT_EQ(x(), x2);  // stops at once
}

TEST_F(EndlessSteeringTest, RoadEdgesLetOnlyTheWayBack) {
    struct C {
        float x;
        bool right;  // MoveRight, else MoveLeft
        bool moves;
    };
    // The edge values themselves block outward movement, while a bike already beyond one, as at
    // 0.1 or 6.0, can still return.
    const C cases[] = {{0.3f, false, false},
                       {0.3f, true, true},
                       {0.1f, true, true},
                       {5.5f, true, false},
                       {5.5f, false, true},
                       {6.0f, false, true},
                       // just inside an edge: free outwards too
                       {0.31f, false, true},
                       {5.49f, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << (c.right ? " right" : " left"));
        bike->transform().setPosition({c.x, 0, 0});
        c.right ? panel->MoveRight() : panel->MoveLeft();
        step();
        EXPECT_EQ(std::abs(x() - c.x) > 1e-4f, c.moves);
        if (c.moves) {
            EXPECT_EQ(x() > c.x, c.right);
        }
    }
}

TEST_F(EndlessSteeringTest, NoSteeringBeforeTheStartWhileDownDeadOrWon) {
    struct Gate {
        const char* what;
        bool started, crash, dead, won;
    };
    // Each row closes a single gate and sets all four flags, so no row depends on the one before.
    const Gate cases[] = {{"countdown", false, false, false, false},
                          {"knocked down", true, true, false, false},
                          {"dead", true, false, true, false},
                          {"lap won", true, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        handleArrow::start = c.started;
        control->crash = c.crash;
        endlessmodeControl::isdead = c.dead;
        control->lapcompleted = c.won;
        float x0 = x();
        panel->MoveRight();
        step();
        EXPECT_FLOAT_EQ(x(), x0);
    }
}

TEST_F(EndlessSteeringTest, RiderLeansIntoTheTurnAndRightsFromTheRootAngle) {
    panel->MoveRight();  // steer 0.5: toward 6 degrees
    step();
    // Each step closes 4 * 0.02 = 8 % of the gap to the target, here 0.48 of 6 degrees.
    EXPECT_NEAR(rider->transform().localEulerAngles().z, 6 * 4 * 0.02f, 1e-3f);
    for (int k = 0; k < 40; ++k) {
        panel->MoveRight();
        step();
    }
    // After 1 + 40 steps 0.92^41, about 3 %, of the gap is left, giving roughly 5.8 degrees.
    EXPECT_NEAR(rider->transform().localEulerAngles().z, 6 * (1 - std::pow(0.92f, 41)), 1e-3f);
    panel->MoveStop();  // upright again from the bike's own z angle (0) in one step
    step();
    float z = rider->transform().localEulerAngles().z;
    EXPECT_NEAR(z, 0.006252823f * 6 * 0.02f, 1e-3f);
    panel->MoveLeft();  // steer -0.5: toward 354 the short way
    step();
    // Angles read back as 0 to 360, so a small lean to the left shows as about 359.52, not -0.48.
    EXPECT_NEAR(rider->transform().localEulerAngles().z, 360 + z + (-6 - z) * 4 * 0.02f, 1e-3f);
}

TEST_F(EndlessSteeringTest, PanelWithoutSteeringComponentsIsHarmless) {
    // Its turn link is never assigned, so the move calls have nothing to steer, yet HidePanel must
    // still deactivate the object.
    auto* bare = world().create("bare")->addComponent<GamePanel>();
    bare->MoveLeft();
    bare->MoveRight();
    bare->MoveStop();
    bare->HidePanel();
    EXPECT_FALSE(bare->gameObject().activeSelf());
}

}  // namespace
}  // namespace kr::test
