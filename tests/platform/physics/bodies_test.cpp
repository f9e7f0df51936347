/*
 * Pushes, spins, moves and reloads rigid bodies and compares the outcome with values worked out by
 * hand. Tests build objects with the fixture's box and body helpers, change them, then let time
 * pass with steps (physics steps of 0.02 s) or frames (engine frames) before reading velocities
 * and positions. Raycasts give a second view: they show where the simulation holds a collider,
 * which must agree with the object's transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace kr::test {
namespace {

using BodiesTest = PhysicsTest;

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vec3 push;
    bool immediate;  // changes the velocity at once rather than over the next step
    Vec3 expected;   // velocity after the call (immediate) or after one step
};

class ForceModes : public BodiesTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, GiveTheVelocityForTheMass) {
    const ForceCase& fc = GetParam();
    Rigidbody* rb = body(box("crate", {0, 10, 0}));
    rb->setMass(2);
    rb->addForce(fc.push, fc.mode);
    // Modes that act over time must leave the velocity alone until a step runs, so zero is checked
    // first. The immediate modes are read without any step.
    if (!fc.immediate) {
        EXPECT_EQ(rb->velocity(), Vec3::zero());
        steps(1);
    }
    Vec3 v = rb->velocity();
    EXPECT_NEAR(v.x, fc.expected.x, 1e-5f);
    EXPECT_NEAR(v.y, fc.expected.y, 1e-5f);
    EXPECT_NEAR(v.z, fc.expected.z, 1e-5f);
}

// With a mass of 2, the impulse (4, 0, -6) gives (2, 0, -3), while a velocity change ignores the
// mass. Over one step of 0.02 s a force of 100 gives 100 / 2 * 0.02 = 1, and an acceleration of 10
// gives 10 * 0.02 = 0.2 whatever the mass.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    ::testing::Values(ForceCase{"Impulse", ForceMode::Impulse, {4, 0, -6}, true, {2, 0, -3}},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, {4, 0, -6}, true, {4, 0, -6}},
                      ForceCase{"Force", ForceMode::Force, {100, 0, 0}, false, {1, 0, 0}},
                      ForceCase{"Acceleration", ForceMode::Acceleration, {10, 0, 0}, false, {0.2f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A unit cube of 2 kg has the inertia 2 * (1 + 1) / 12 = 1/3 about every axis.
TEST_F(BodiesTest, TorqueSpinsByTheInertiaUnlessItIsAVelocityChange) {
    struct Case {
        ForceMode mode;
        bool relative;
        Vec3 expected;
    };
    // An impulse of 3 divided by the inertia 1/3 gives 9, a velocity change gives 3 directly. In
    // the relative case the same impulse about the crate's own +x turns it about world -z, hence
    // -9.
    for (const Case& tc :
         {Case{ForceMode::Impulse, false, {9, 0, 0}}, Case{ForceMode::VelocityChange, false, {3, 0, 0}},
          Case{ForceMode::Impulse, true, {0, 0, -9}}}) {
        GameObject* go = box("crate", {0, 10, 0});
        go->transform().setEulerAngles({0, 90, 0});  // own +x is world -z
        Rigidbody* rb = body(go);
        rb->setMass(2);
        rb->setAngularDrag(0);
        if (tc.relative)
            rb->addRelativeTorque({3, 0, 0}, tc.mode);
        else
            rb->addTorque({3, 0, 0}, tc.mode);
        Vec3 w = rb->angularVelocity();
        EXPECT_NEAR(w.x, tc.expected.x, 1e-3f) << static_cast<int>(tc.mode) << tc.relative;
        EXPECT_NEAR(w.y, tc.expected.y, 1e-3f) << static_cast<int>(tc.mode) << tc.relative;
        EXPECT_NEAR(w.z, tc.expected.z, 1e-3f) << static_cast<int>(tc.mode) << tc.relative;
        // The next case puts its crate in the same place, so this one has to be gone first.
        world().destroy(go);
        frames(1);
    }
}

TEST_F(BodiesTest, RelativeForceUsesTheBodysOwnAxes) {
    GameObject* go = box("crate", {0, 10, 0});
    go->transform().setEulerAngles({0, 90, 0});  // own +z is world +x
    Rigidbody* rb = body(go);
    rb->addRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->velocity().x, 3, 1e-5f);
    EXPECT_NEAR(rb->velocity().z, 0, 1e-5f);
}

TEST_F(BodiesTest, FrozenAxesHoldUnderImpulsesAndGravity) {
    GameObject* go = box("rider", {1, 2, 3});
    Rigidbody* rb = body(go, false, /*gravity=*/true);
    rb->setConstraints(kFreezePositionY | kFreezeRotation);
    rb->setVelocity({0, 4, 0});  // a frozen axis ignores writes too
    EXPECT_EQ(rb->velocity(), Vec3::zero());
    rb->addForce({5, 7, 0}, ForceMode::Impulse);
    // The point lies (0.5, 0.5, 0) from the body's position, so without the rotation freeze this
    // push would turn it.
    rb->addForceAtPosition({0, 0, 9}, {1.5f, 2.5f, 3}, ForceMode::Impulse);  // off centre: would spin
    rb->addTorque({3, 3, 3}, ForceMode::Impulse);
    steps(20);
    EXPECT_FLOAT_EQ(go->transform().position().y, 2.0f);
    // Compared bit for bit: a frozen rotation may not pick up even rounding noise over the steps.
    EXPECT_TRUE(go->transform().rotation().bitEqual(Quat::identity()));
    EXPECT_GT(go->transform().position().x, 1.5f);  // the free axes still move
    EXPECT_GT(go->transform().position().z, 3.5f);
}

TEST_F(BodiesTest, DragFollowsTheEngineRule) {
    Rigidbody* rb = body(box("crate", {0, 10, 0}));
    rb->setDrag(2);
    rb->setVelocity({10, 0, 0});
    steps(10);
    // Each step divides the velocity by 1 + drag * 0.02, here 1.04, so ten steps leave about 6.76
    // of 10. Multiplying by 1 - 0.04 instead would give about 6.65 and fail. The bound below, nine
    // steps' worth or about 7.03, shows that no step went without drag.
    float expected = 10.0f * std::pow(1.0f / (1.0f + 2 * 0.02f), 10.0f);
    EXPECT_NEAR(rb->velocity().x, expected, 1e-3f);
    EXPECT_LT(rb->velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2 * 0.02f), 9.0f));
}

TEST_F(BodiesTest, AngularDragFollowsTheSameRule) {
    Rigidbody* rb = body(box("crate", {0, 10, 0}));
    rb->setAngularDrag(3);
    rb->setAngularVelocity({0, 4, 0});  // about a principal axis: no gyroscopic change
    steps(10);
    // The divisor is 1.06 per step, which leaves about 2.23 of 4 after ten steps.
    EXPECT_NEAR(rb->angularVelocity().y, 4.0f * std::pow(1.0f / (1.0f + 3 * 0.02f), 10.0f), 1e-3f);
}

// Every way game code moves an object reaches the simulation before the next step: the
// collider is found where the object went, whatever holds it.
struct MoveCase {
    const char* name;
    // Static means a collider with no Rigidbody at all; the other two have one and differ in the
    // kinematic flag.
    enum { Static, Kinematic, Dynamic } holder;
    enum { SetPosition, TranslatePerFrame, ParentMoves } how;
};

class MovesReachTheSimulation : public BodiesTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovesReachTheSimulation, ColliderIsFoundWhereTheObjectWent) {
    const MoveCase& mc = GetParam();
    GameObject* parent = world().create("carrier");
    // The carrier stands at the origin, so the crate's local and world positions agree and moving
    // the carrier to the target puts the crate exactly there.
    GameObject* go = box("crate", {0, 0, 0}, {1, 1, 1}, mc.how == MoveCase::ParentMoves ? parent : nullptr);
    Rigidbody* rb = mc.holder == MoveCase::Static ? nullptr : body(go, mc.holder == MoveCase::Kinematic);
    // The collider must first be in the simulation at the origin. Otherwise it would simply be
    // created at the target and the test would not exercise a move.
    steps(2);
    const Vec3 target{7, 0, -4};
    switch (mc.how) {
        case MoveCase::SetPosition:
            go->transform().setPosition(target);
            break;
        case MoveCase::TranslatePerFrame:
            for (int i = 0; i < 10; ++i) {
                go->transform().translate(target * 0.1f);
                frames(1);
            }
            break;
        case MoveCase::ParentMoves:
            parent->transform().setPosition(target);
            break;
    }
    steps(1);
    EXPECT_NEAR((go->transform().position() - target).magnitude(), 0, 1e-3f) << mc.name;  // and not moved back
    RaycastHit hit;
    // The ray starts 5 above the crate's centre and meets the top face half a unit before it,
    // hence 4.5.
    ASSERT_TRUE(phys().raycast(target + Vec3{0, 5, 0}, Vec3::down(), hit, 10)) << mc.name;
    EXPECT_EQ(hit.collider, go->getComponent<BoxCollider>()) << mc.name;
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f) << mc.name;
    EXPECT_EQ(hit.rigidbody, rb) << mc.name;
    EXPECT_FALSE(phys().raycast({0, 5, 0}, Vec3::down(), hit, 10)) << mc.name;  // nothing left behind
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovesReachTheSimulation,
    ::testing::Values(MoveCase{"StaticSetPosition", MoveCase::Static, MoveCase::SetPosition},
                      MoveCase{"StaticTranslated", MoveCase::Static, MoveCase::TranslatePerFrame},
                      MoveCase{"StaticParentMoves", MoveCase::Static, MoveCase::ParentMoves},
                      MoveCase{"KinematicSetPosition", MoveCase::Kinematic, MoveCase::SetPosition},
                      MoveCase{"KinematicTranslated", MoveCase::Kinematic, MoveCase::TranslatePerFrame},
                      MoveCase{"KinematicParentMoves", MoveCase::Kinematic, MoveCase::ParentMoves},
                      MoveCase{"DynamicSetPosition", MoveCase::Dynamic, MoveCase::SetPosition},
                      MoveCase{"DynamicTranslated", MoveCase::Dynamic, MoveCase::TranslatePerFrame},
                      MoveCase{"DynamicParentMoves", MoveCase::Dynamic, MoveCase::ParentMoves}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodiesTest, GravityPullsOnlyBodiesThatUseIt) {
    Rigidbody* falling = body(box("a", {0, 10, 0}), false, true);
    Rigidbody* floating = body(box("b", {5, 10, 0}), false, false);
    steps(10);
    EXPECT_NEAR(falling->velocity().y, -9.81f * 0.2f, 1e-3f);
    EXPECT_EQ(floating->velocity(), Vec3::zero());
    // Ten steps are 0.2 s, in which the body falls about 0.2 units.
    EXPECT_LT(falling->transform().position().y, 9.9f);
}

TEST_F(BodiesTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject* go = box("crate", {0, 10, 0});
    Rigidbody* rb = body(go);
    rb->setVelocity({1, 0, 0});
    steps(2);
    go->transform().setPosition({50, 5, -3});
    steps(1);
    // The teleport target plus one step at the kept velocity: 50 + 1 * 0.02.
    EXPECT_NEAR(go->transform().position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 5, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
    // Rays see the body where it went, not where it was.
    RaycastHit hit;
    EXPECT_TRUE(phys().raycast({50, 20, -3}, Vec3::down(), hit));
    EXPECT_EQ(hit.rigidbody, rb);
}

TEST_F(BodiesTest, TranslatedKinematicParentDragsItsChildCollidersAlong) {
    GameObject* bike = world().create("bike");
    Rigidbody* rb = body(bike, /*kinematic=*/true);
    GameObject* tail = box("backPoint", {0, 0, -2}, {1, 1, 1}, bike);
    auto* ball = box("ball", {0, 0.0f, -4}, {1, 1, 1});
    Rigidbody* ballBody = body(ball);
    steps(1);
    EXPECT_EQ(tail->getComponent<BoxCollider>()->attachedRigidbody(), rb);
    // The tail's back face starts at -2.5 and travels 3 units to -5.5, meeting the ball's front
    // face at -3.5 on the way. The move is spread over 60 frames so that the contact sees a moving
    // body rather than one jump.
    for (int i = 0; i < 60; ++i) {
        bike->transform().translate({0, 0, -3.0f / 60});  // backwards into the ball
        frames(1);
    }
    RaycastHit hit;
    ASSERT_TRUE(phys().raycast({0, 10, -5}, Vec3::down(), hit));
    EXPECT_EQ(hit.collider, tail->getComponent<BoxCollider>());
    EXPECT_LT(ballBody->transform().position().z, -5.5f);  // pushed, by a body that moves
    EXPECT_LT(ballBody->velocity().z, -0.5f);
}

TEST_F(BodiesTest, BoxResizedAtRunTimeTakesEffectOnTheNextStep) {
    GameObject* bike = world().create("bike");
    body(bike, true);
    GameObject* tail = box("backPoint", {0, 0, 0}, {0.29f, 1, 1}, bike);
    auto* tailBox = tail->getComponent<BoxCollider>();
    tailBox->setCenter({0.16f, 0, 0});
    RaycastHit hit;
    // No step has run yet, so this cast must already see the new box and its shifted centre. Its
    // left face is at 0.16 - 0.29 / 2 = 0.015.
    ASSERT_TRUE(phys().raycast({-5, 0, 0}, Vec3::right(), hit));
    EXPECT_NEAR(hit.point.x, 0.16f - 0.145f, 1e-3f);
    tailBox->setCenter({-0.2f, 0, 0});  // the crash rules widen the tail
    tailBox->setSize({0.76f, 1, 1});
    steps(1);
    ASSERT_TRUE(phys().raycast({-5, 0, 0}, Vec3::right(), hit));
    EXPECT_NEAR(hit.point.x, -0.2f - 0.38f, 1e-3f);
}

TEST_F(BodiesTest, ExplosionFallsOffWithDistance) {
    Rigidbody* near = body(box("near", {1, 0, 0}, {0.2f, 0.2f, 0.2f}));
    Rigidbody* far = body(box("far", {0, 0, -3}, {0.2f, 0.2f, 0.2f}));
    Rigidbody* outside = body(box("outside", {0, 5, 0}, {0.2f, 0.2f, 0.2f}));
    phys().explosion(8, Vec3::zero(), 4, 0, ForceMode::Impulse);
    // The push falls off linearly to zero at the radius of 4, and the distance counts to the
    // body's centre, not its surface. At distance 1 that leaves 8 * 0.75 = 6, at 3 it leaves 8 *
    // 0.25 = 2, and the body at 5 is out of reach.
    EXPECT_NEAR(near->velocity().x, 8 * (1 - 1 / 4.0f), 1e-4f);
    EXPECT_NEAR(far->velocity().z, -8 * (1 - 3 / 4.0f), 1e-4f);
    EXPECT_EQ(outside->velocity(), Vec3::zero());
}

TEST_F(BodiesTest, CentreOfMassDefaultsToTheCollidersAndCanBeSet) {
    GameObject* go = world().create("rival");
    box("front", {0, 0, 1}, {1, 1, 1}, go);
    box("back", {0, 0, -3}, {1, 1, 1}, go);
    Rigidbody* rb = body(go);
    phys().syncNow();
    // Two equal boxes at z 1 and -3 balance at -1.
    EXPECT_EQ(rb->centerOfMass(), Vec3(0, 0, -1));
    rb->setCenterOfMass({-0.03f, -0.05f, -1});
    phys().syncNow();
    EXPECT_EQ(rb->worldCenterOfMass(), Vec3(-0.03f, -0.05f, -1));
    EXPECT_EQ(go->transform().position(), Vec3::zero());  // the object itself stays put
}

TEST_F(BodiesTest, TemplateCopiesAreSimulatedAndBodiesWithoutAWorldAreLeftAlone) {
    GameObject* tmpl = world().createTemplate("crate");
    tmpl->addComponent<BoxCollider>();
    tmpl->addComponent<Rigidbody>()->setUseGravity(true);
    steps(1);
    EXPECT_EQ(phys().bodyCount(), 0);  // templates are not in the scene
    GameObject* copy = world().instantiate(*tmpl, {0, 10, 0}, Quat::identity());
    // The copy is never told to use gravity here, so its fall shows that the template's setting
    // came along.
    steps(5);
    EXPECT_EQ(phys().bodyCount(), 1);
    EXPECT_LT(copy->transform().position().y, 10.0f);
    EXPECT_EQ(tmpl->transform().position(), Vec3::zero());
}

TEST_F(BodiesTest, SceneLoadBuildsAFreshWorldAndKeepsPersistentBodies) {
    eng().scenes().setBuildList({{"a", [](Engine& e) { e.world().create("ground")->addComponent<BoxCollider>(); }, {}},
                                 {"b", [](Engine& e) { e.world().create("other")->addComponent<BoxCollider>(); }, {}}});
    eng().scenes().loadNow(0);
    GameObject* keeper = box("keeper", {0, 20, 0});
    Rigidbody* rb = body(keeper);
    world().dontDestroyOnLoad(keeper);
    rb->setVelocity({0, 0, 2});
    steps(2);
    EXPECT_EQ(phys().colliderCount(), 2);
    // Unlike loadNow, this load is followed by steps before its result is checked.
    eng().scenes().load("b");
    steps(2);
    EXPECT_EQ(phys().colliderCount(), 2);  // "ground" went, "other" came, the keeper stayed
    EXPECT_NEAR(rb->velocity().z, 2, 1e-5f);
    RaycastHit hit;
    // Both scenes put their box at the origin, so the name tells a fresh collider from a stale
    // one. The keeper, at height 20, is above the ray's start and cannot be hit.
    EXPECT_TRUE(phys().raycast({0, 5, 0}, Vec3::down(), hit));
    EXPECT_EQ(hit.gameObject->name(), "other");
}

}  // namespace
}  // namespace kr::test
