// Tilt steering read from the input model: the light race bike ("sceneNewEnv"), the heavy
// bike's sideways move and forward drive, and the heavy bike body's lean.
#include <gtest/gtest.h>

#include <cmath>

#include "displays/handleArrow.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "race/PlayerControl.h"
#include "race/tallguyControls.h"
#include "support/harness.h"
#include "world/limitation.h"
#include "world/translate.h"
#include "world/turn.h"

namespace kr::test {
namespace {

class TiltTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng().addModule(std::make_unique<Input>(eng()));
        eng().addModule(std::make_unique<PhysicsWorld>());
    }
    void scene(const std::string& name, std::function<void(World&)> build) {
        eng().scenes().setBuildList({{name, [build](Engine& e) { build(e.world()); }, {}}});
        eng().scenes().loadNow(0);
        frames(1);
    }
    void tilt(float x) { eng().module<Input>().setAcceleration({x, 0, 0}); }
    // Frames until the next physics step has run.
    void step() {
        do frames(1);
        while (eng().lastPhysicsSteps() == 0);
    }
};

class LightRaceTilt : public TiltTest {
protected:
    void SetUp() override {
        TiltTest::SetUp();
        scene("sceneNewEnv", [this](World& w) {
            bike = w.create("bike");
            bike->transform().setLocalEulerAngles({0, 180, 0});  // own -x along world +x, as in the scenes
            rider = w.create("rider", bike);
            steering = bike->addComponent<turn>();
            steering->player = rider;
        });
        handleArrow::start = true;
    }
    float x() const { return bike->transform().position().x; }
    GameObject* bike = nullptr;
    GameObject* rider = nullptr;
    turn* steering = nullptr;
};

TEST_F(LightRaceTilt, TiltMovesAcrossTheRoadAndLeansTheRider) {
    struct C {
        float tilt, dx;
    };
    // Standing still the gain is 10: a step of tilt x 0.02 x 10, cut to unit length first.
    const C cases[] = {{0.5f, 0.1f}, {-0.5f, -0.1f}, {3.0f, 0.2f}, {0, 0}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.tilt);
        tilt(c.tilt);
        float x0 = x();
        step();
        EXPECT_NEAR(x() - x0, c.dx, 1e-4f);
        EXPECT_FLOAT_EQ(steering->steer, c.tilt);
    }
    tilt(0.5f);
    step();
    EXPECT_NEAR(rider->transform().localEulerAngles().z, 6 * 4 * 0.02f, 1e-3f);
}

TEST_F(LightRaceTilt, RoadEdgesAndRiderStateStopIt) {
    bike->transform().setPosition({7.27f, 0, 0});
    tilt(0.5f);  // further out: held
    step();
    EXPECT_FLOAT_EQ(x(), 7.27f);
    tilt(-0.5f);  // back in
    step();
    EXPECT_LT(x(), 7.27f);
    bike->transform().setPosition({-2.79f, 0, 0});
    step();
    EXPECT_FLOAT_EQ(x(), -2.79f);
    // Just inside an edge the bike may still go outwards.
    bike->transform().setPosition({-2.78f, 0, 0});
    step();
    EXPECT_LT(x(), -2.78f);
    tilt(0.5f);
    bike->transform().setPosition({7.26f, 0, 0});
    step();
    EXPECT_GT(x(), 7.26f);

    bike->transform().setPosition({1, 0, 0});
    tilt(0.5f);
    handleArrow::start = false;
    step();
    EXPECT_FLOAT_EQ(x(), 1);
    handleArrow::start = true;
    PlayerControl::isdead = true;
    step();
    EXPECT_FLOAT_EQ(x(), 1);
}

TEST_F(LightRaceTilt, NothingOutsideItsScenes) {
    scene("scene", [this](World& w) {
        bike = w.create("bike");
        bike->addComponent<turn>();
    });
    handleArrow::start = true;
    tilt(0.5f);
    step();
    EXPECT_FLOAT_EQ(x(), 0);
}

class HeavyEndlessTilt : public TiltTest {
protected:
    void SetUp() override {
        TiltTest::SetUp();
        scene("heavybikeGame", [this](World& w) {
            root = w.create("root");
            body = w.create("Player", root);
            body->transform().setLocalPosition({3, 0, 0});
            wheel = w.create("wheel", root);
            drive = root->addComponent<translate>();
            drive->childplayer = body;
            drive->wheelFL = wheel;
            lean = body->addComponent<limitation>();
        });
        endlessTallguyControl::startGame = true;
    }
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* wheel = nullptr;
    translate* drive = nullptr;
    limitation* lean = nullptr;
};

TEST_F(HeavyEndlessTilt, RidesOnAFixedStepAFrameAndSteersByTilt) {
    Vec3 p0 = root->transform().position();
    frames(10);
    EXPECT_NEAR(root->transform().position().x - p0.x, -9.0f, 1e-3f);  // 0.9 a frame, not scaled by time
    tilt(0.5f);
    float y0 = root->transform().position().y;
    step();
    EXPECT_NEAR(root->transform().position().y - y0, -0.5f * 0.02f * 12, 1e-4f);
    // Dead, or off "Idle": no drive and no steering.
    endlessmodeGraphics::gameMode = "Pause";
    Vec3 p1 = root->transform().position();
    step();
    EXPECT_TRUE(root->transform().position() == p1);
}

TEST_F(HeavyEndlessTilt, BodyLeansIntoTheTiltAndBack) {
    tilt(0.5f);
    frames(1);
    EXPECT_NEAR(body->transform().localEulerAngles().x, 10 * 4.0f / 60, 1e-3f);
    for (int k = 0; k < 200; ++k) frames(1);
    EXPECT_NEAR(body->transform().localEulerAngles().x, 10, 1e-2f);
    tilt(-0.5f);
    for (int k = 0; k < 200; ++k) frames(1);
    EXPECT_NEAR(body->transform().localEulerAngles().x, 350, 1e-2f);
    tilt(0);
    for (int k = 0; k < 200; ++k) frames(1);
    EXPECT_NEAR(body->transform().localEulerAngles().x, 360 - 1.773186f, 1e-2f);
    EXPECT_FLOAT_EQ(lean->steer, 0);
    endlessTallguyControl::isdead = true;  // frozen where it is
    tilt(0.5f);
    frames(5);
    EXPECT_NEAR(body->transform().localEulerAngles().x, 360 - 1.773186f, 1e-2f);
}

// The heavy endless road's edges, on the path the game runs: translate's steering step
// with the rider (endlessTallguyControl) on the child body. The root is turned as in the
// heavy endless scenes: own y across the road towards world -x, own -x forward.
class HeavyEndlessEdges : public TiltTest {
protected:
    void SetUp() override {
        TiltTest::SetUp();
        scene("heavybikeGame", [this](World& w) {
            root = w.create("root");
            root->transform().setRotation(Quat::lookRotation({0, 1, 0}, {-1, 0, 0}));
            body = w.create("Player", root);
            rider = body->addComponent<endlessTallguyControl>();
            rider->setEnabled(false);  // its values only: the rider's own run has its tests
            root->addComponent<translate>()->childplayer = body;
        });
        endlessTallguyControl::startGame = true;
    }
    float x() const { return body->transform().position().x; }
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    endlessTallguyControl* rider = nullptr;
};

TEST_F(HeavyEndlessEdges, InsideTheRoadEitherWayAtAnEdgeOnlyBack) {
    Vec3 across = root->transform().transformDirection({0, 1, 0});
    ASSERT_NEAR(across.x, -1, 1e-5f) << "the fixture's root is not turned as the scenes turn it";
    struct C {
        float x, tilt;
        bool moves;
    };
    const float move = 0.5f * 0.02f * 12;  // tilt, cut to unit and scaled, times the gain of 12
    const C cases[] = {
        {3, 0.5f, true},      {3, -0.5f, true},     // mid road
        {0.31f, -0.5f, true}, {5.49f, 0.5f, true},  // just inside an edge: still free, even outwards
        {0.3f, -0.5f, false}, {0.3f, 0.5f, true},   // on the left edge: only back in
        {5.5f, 0.5f, false},  {5.5f, -0.5f, true},  // on the right edge: only back in
        {0.1f, -0.5f, false}, {5.8f, 0.5f, false},  // beyond an edge, further out
        {5.8f, -0.5f, true},  {0.1f, 0.5f, true},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " tilt " << c.tilt);
        root->transform().setPosition({c.x, 0, 0});
        tilt(c.tilt);
        step();
        EXPECT_NEAR(x() - c.x, c.moves ? (c.tilt > 0 ? move : -move) : 0.0f, 1e-4f);
    }
}

TEST_F(HeavyEndlessEdges, NoSteeringWhileTheRiderIsDownFiringOrTheLapIsWon) {
    struct Gate {
        const char* what;
        bool crash, fire, won;
    };
    const Gate cases[] = {
        {"knocked down", true, false, false}, {"gun", false, true, false}, {"lap won", false, false, true}};
    for (const Gate& c : cases) {
        SCOPED_TRACE(c.what);
        rider->crash = c.crash;
        endlessTallguyControl::isFire = c.fire;
        rider->lapcompleted = c.won;
        root->transform().setPosition({3, 0, 0});
        tilt(0.5f);
        frames(1);  // the frame step copies the lap flag
        root->transform().setPosition({3, 0, 0});
        step();
        EXPECT_FLOAT_EQ(x(), 3);
    }
}

// In both heavy race levels: the tall rider leaves the forward drive to the steering.
TEST_F(TiltTest, HeavyRaceDriveCapsTheSpeedFigure) {
    for (const char* level : {"heavyBikeEnvoirment", "heavyBike"}) {
        SCOPED_TRACE(level);
        GameObject* body = nullptr;
        scene(level, [&body](World& w) {
            GameObject* root = w.create("root");
            body = w.create("Player", root);
            auto* rb = body->addComponent<Rigidbody>();
            rb->setMass(100);
            rb->setUseGravity(false);
            body->addComponent<BoxCollider>();
            root->addComponent<translate>()->childplayer = body;
        });
        tallguyControls::startGame = true;
        auto* rb = body->getComponent<Rigidbody>();
        float top = 0;
        for (int k = 0; k < 60 * 20; ++k) {
            frames(1);
            top = std::max(top, rb->velocity().z * 1.5f);
        }
        // Pushed while at or below 120, pushed back above 125: it settles in the band.
        EXPECT_GT(top, 120);
        EXPECT_LT(top, 140);
        float now = rb->velocity().z * 1.5f;
        EXPECT_GT(now, 100);
        EXPECT_LT(now, 135);
    }
}

}  // namespace
}  // namespace kr::test
