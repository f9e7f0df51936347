// The chase cameras on a small fixture (camera, a followed bike, a wall), in scenes named
// as the game's so that the race-level rule applies: line of sight, the fixed yaw until
// the lap is won and the swing round after it, the after-boost ease, the gun view, the
// heavy bikes' camera and the showcase mover.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/math/mathf.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "support/harness.h"
#include "world/MotorCamera.h"
#include "world/camFollow.h"
#include "world/cameraa.h"
#include "world/chase_view.h"

namespace kr::test {
namespace {

// Builds a throwaway scene around a chase camera, drives it by setting flags and transforms, then
// steps frames and measures where the camera ends up. The scene name picks the rule under test,
// since "scene" counts as a race level while "endlessMode" and "heavybikeGame" follow at once.
// Flags such as followPlayer, afterboost and camOn are class-wide, so a test can set them without
// an instance, but they must be set before the frames that should react to them. The bike has no
// physics or driving of its own here, so movement seen in a test comes from the camera or from the
// test itself.
constexpr int kWallLayer = 12;

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng().addModule(std::make_unique<PhysicsWorld>());
    }
    // A scene with a bike at the origin heading +z, and the camera following it.
    template <class Cam>
    Cam* scene(const std::string& name, std::function<void(World&, Cam&)> extra = {}) {
        // Filled by the builder during loadNow. The builder holds this call's locals by reference,
        // so the load has to run inside this function.
        Cam* out = nullptr;
        eng().scenes().setBuildList({{name,
                                      [&](Engine& e) {
                                          World& w = e.world();
                                          GameObject* bike = w.create("bike");
                                          GameObject* cam = w.create("Main Camera");
                                          cam->transform().setPosition({0, 10, -30});
                                          out = cam->addComponent<Cam>();
                                          out->target = bike;
                                          out->player = bike;
                                          // Runs after target and player are set, so a test's
                                          // extra setup can add a rider component to the player or
                                          // change the camera's fields before the first frame.
                                          if (extra) extra(w, *out);
                                      },
                                      {}}});
        eng().scenes().loadNow(0);
        // One frame lets the camera take its first position, so callers get a camera that has
        // already updated once.
        frames(1);
        return out;
    }
    static float yawOf(const Component* c) { return c->transform().eulerAngles().y; }
    static Vec3 at(const Component* c) { return c->transform().position(); }
};

TEST_F(CameraTest, StandsAtItsDistanceBehindThePivotUnlessAMaskedWallIsCloser) {
    struct Case {
        const char* name;
        bool wall;
        int mask;
        float expected;
    } cases[] = {{"no mask, no wall", false, 0, 5.0f},
                 {"no mask, wall ignored", true, 0, 5.0f},
                 {"wall on another layer", true, 1 << 3, 5.0f},
                 {"wall on the masked layer", true, 1 << kWallLayer, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cam = scene<MotorCamera>("endlessMode", [&](World& w, MotorCamera& m) {
            m.lineOfSightMask = c.mask;
            if (!c.wall) return;
            // A thin wall across the view, 2.5 m from the pivot along the camera's back axis.
            Quat r = Quat::euler(chase::kPitch, chase::kFixedYaw, 0);
            // The camera's back axis: local -z turned by the same pitch and yaw the camera uses.
            // Giving the wall this rotation too sets its thin side square to the view.
            Vec3 dir = r * Vec3{0, 0, -1};
            GameObject* wall = w.create("wall");
            wall->layer = kWallLayer;
            wall->transform().setPosition(Vec3{0, chase::kPivotHeight, 0} + dir * 2.5f);
            wall->transform().setRotation(r);
            wall->addComponent<BoxCollider>()->setSize({6, 6, 0.01f});
        });
        frames(2);
        Vec3 pivot{0, chase::kPivotHeight, 0};
        EXPECT_NEAR(distance(at(cam), pivot), c.expected, 0.02f);
        EXPECT_NEAR(cam->transform().eulerAngles().x, chase::kPitch, 1e-3f);
    }
}

TEST_F(CameraTest, YawStaysFixedUntilTheLapIsWonThenSwingsRoundSmoothly) {
    endlessmodeControl* rider = nullptr;
    auto* cam = scene<MotorCamera>("endlessMode", [&](World& w, MotorCamera& m) {
        rider = m.player->addComponent<endlessmodeControl>();
        // Disabled so the rider's own update cannot move the bike or change the flag during the
        // test.
        rider->setEnabled(false);  // only its lapcompleted flag is read here
        (void)w;
    });
    cam->target->transform().setEulerAngles({0, 90, 0});
    frames(30);
    EXPECT_NEAR(yawOf(cam), chase::kFixedYaw, 1e-3f) << "the bike's heading does not turn the camera";

    // With reverse set, the swing ends at the bike's heading plus 0, here 90 degrees. Angles are
    // compared with deltaAngle so that a yaw on the other side of 0/360 still measures as close.
    MotorCamera::reverse = true;
    rider->lapcompleted = true;
    frames(1);
    float afterOne = yawOf(cam);
    EXPECT_GT(std::fabs(mathf::deltaAngle(afterOne, 90.0f)), 5.0f) << "the swing is smooth, not a cut";
    frames(90);
    EXPECT_NEAR(mathf::deltaAngle(yawOf(cam), 90.0f), 0.0f, 0.5f) << "facing the rider: heading + 0";
}

// In "scene" the camera must not move at all over 20 frames while followPlayer is false, then
// reaches its full distance in a single frame once it is set.
TEST_F(CameraTest, RaceLevelsWaitForTheCountdownBeforeFollowing) {
    auto* cam = scene<MotorCamera>("scene");
    Vec3 before = at(cam);
    frames(20);
    EXPECT_EQ(at(cam), before);
    MotorCamera::followPlayer = true;  // what the countdown does
    frames(1);
    EXPECT_NEAR(distance(at(cam), {0, chase::kPivotHeight, 0}), 5.0f, 1e-3f);

    // Cleared first, so finding it true after the next load proves that loading "endlessMode" set
    // it.
    MotorCamera::followPlayer = false;
    auto* endless = scene<MotorCamera>("endlessMode");
    EXPECT_TRUE(MotorCamera::followPlayer) << "outside the race levels it follows from the start";
    EXPECT_NEAR(distance(at(endless), {0, chase::kPivotHeight, 0}), 5.0f, 1e-3f);
}

// The easing is counted in physics steps, not frames, because at half time scale some frames run
// no step. From 9.5 down to 8 at 0.05 a step takes 30 steps.
TEST_F(CameraTest, AfterABoostTheDistanceEasesToEightThenTimeRunsAtFullSpeed) {
    auto* cam = scene<MotorCamera>("endlessMode");
    cam->distance = 9.5f;
    MotorCamera::afterboost = true;
    time::setTimeScale(0.5f);
    int steps = 0;
    float last = cam->distance;
    while (MotorCamera::afterboost && steps < 100) {
        frames(1);
        steps += eng().lastPhysicsSteps();
        if (MotorCamera::afterboost) {
            EXPECT_FLOAT_EQ(eng().clock().timeScale(), 0.5f) << "time stays slow while easing";
            // Equal is allowed, since a frame without a physics step leaves the distance as it
            // was.
            EXPECT_LE(cam->distance, last);
        }
        last = cam->distance;
    }
    EXPECT_FALSE(MotorCamera::afterboost);
    EXPECT_LE(cam->distance, 8.0f);
    // One step past 8 would give 7.95, so the bound accepts a rounding overshoot of a single step
    // but no more.
    EXPECT_GT(cam->distance, 7.94f) << "steps of 0.05";
    EXPECT_EQ(steps, 30) << "(9.5 - 8) / 0.05 physics steps";
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1.0f);
}

// Each part places the camera by hand at a spot it would not choose itself; finding it there a
// frame later shows the camera left its position alone.
TEST_F(CameraTest, TheGunViewTakesTheRotationAndLeavesThePositionToTheRider) {
    auto* cam = scene<MotorCamera>("endlessMode");
    endlessmodeControl::camOn = true;
    cam->transform().setPosition({1, 2, 3});
    frames(1);
    EXPECT_EQ(at(cam), (Vec3{1, 2, 3}));
    EXPECT_NEAR(cam->transform().eulerAngles().x, chase::kGunPitch, 1e-3f);
    EXPECT_NEAR(yawOf(cam), MotorCamera::kGunYaw, 1e-3f);
    endlessmodeControl::camOn = false;
    endlessmodeControl::moveBackwords = true;
    cam->transform().setPosition({4, 5, 6});
    frames(1);
    EXPECT_EQ(at(cam), (Vec3{4, 5, 6})) << "returning from the gun view: the rider moves it";
    // With both gun flags clear, only isClear is left to hold the camera still.
    endlessmodeControl::moveBackwords = false;
    endlessmodeGraphics::isClear = true;
    frames(1);
    EXPECT_EQ(at(cam), (Vec3{4, 5, 6})) << "the level-complete screen stops the camera";
}

// The target angle comes from the bike's local z, not its heading: 40 + 90 = 130 degrees.
// backAngle changes from 270 to 90 once the lap is won with reverse set.
TEST_F(CameraTest, HeavyCameraSwingsToTheBikesLocalZPlusNinety) {
    endlessTallguyControl* rider = nullptr;
    auto* cam = scene<camFollow>("heavybikeGame", [&](World&, camFollow& c) {
        rider = c.player->addComponent<endlessTallguyControl>();
        rider->setEnabled(false);
    });
    EXPECT_TRUE(camFollow::follow);
    EXPECT_EQ(cam->backAngle, 270.0f);
    cam->target->transform().setLocalEulerAngles({0, 0, 40});
    camFollow::reverse = true;
    rider->lapcompleted = true;
    frames(120);
    EXPECT_EQ(cam->backAngle, 90.0f);
    EXPECT_NEAR(mathf::deltaAngle(yawOf(cam), 130.0f), 0.0f, 0.5f);
}

// A yaw of 90 turns the object's forward axis to world +x, so 60 frames, one second, move it 1
// along x. At time scale 0 another 30 frames add nothing, which shows the speed follows scaled
// time.
TEST_F(CameraTest, ShowcaseCameraDrivesAheadOneMetreASecondOfGameTime) {
    GameObject* go = world().create("showcase");
    go->transform().setEulerAngles({0, 90, 0});
    go->addComponent<cameraa>();
    frames(60);
    EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-3f);
    time::setTimeScale(0);
    frames(30);
    EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace kr::test
