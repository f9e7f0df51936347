#include <gtest/gtest.h>

#include <vector>

#include <functional>

#include "platform/math/mathf.h"
#include "support/harness.h"

namespace kr {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Euler, RoundTripsReadBackIn0To360) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 90, 0}},       {{0, -90, 0}, {0, 270, 0}},       {{30, 45, 60}, {30, 45, 60}},
        {{-10, 0, 0}, {350, 0, 0}},     {{0, 177.5f, 0}, {0, 177.5f, 0}}, {{0, 0, -6}, {0, 0, 354}},
        {{270, 180, 0}, {270, 180, 0}}, {{0, 360, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vec3 back = Quat::euler(c.in).eulerAngles();
        SCOPED_TRACE(toString(c.in));
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        // Either the same angles or an equivalent rotation (gimbal cases).
        EXPECT_LT(angleBetween(Quat::euler(back), Quat::euler(c.in)), 0.01f);
        if (c.in.x > -80 && c.in.x < 80) expectNear(back, c.out, 0.01f);
    }
}

TEST(Euler, OrderIsZThenXThenY) {
    // z first: the nose (+z) is untouched by a roll, then pitched down by x, then turned by y.
    Quat q = Quat::euler(90, 90, 0);
    expectNear(q * Vec3::forward(), {0, -1, 0});
    Quat r = Quat::euler(0, 90, 90);
    expectNear(r * Vec3::up(), {0, 0, 1});                           // the roll sends up to -x, the turn sends -x to +z
    expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), {1, 0, 0});  // left-handed: +90 about y turns +z to +x
}

class TransformTest : public test::EngineTest {};

TEST_F(TransformTest, OwnAxisMovesIgnoreScaleAndFollowRotation) {
    GameObject* go = world().create("rider");
    go->transform().setLocalScale({-1, 1, 1});  // mirrored rider
    go->transform().translate({0, 0, 2});
    expectNear(go->transform().position(), {0, 0, 2});
    go->transform().setEulerAngles({0, 90, 0});
    go->transform().translate({0, 0, 1});
    expectNear(go->transform().position(), {1, 0, 2});
    go->transform().translate({0, 0, 1}, Space::World);
    expectNear(go->transform().position(), {1, 0, 3});
}

TEST_F(TransformTest, RotateInOwnAndWorldAxes) {
    GameObject* go = world().create("a");
    go->transform().setEulerAngles({0, 0, 90});  // rolled: own y now points along world -x
    go->transform().rotate({0, 90, 0}, Space::World);
    expectNear(go->transform().forward(), {1, 0, 0});
    GameObject* b = world().create("b");
    b->transform().setEulerAngles({0, 0, 90});
    b->transform().rotate({0, 90, 0}, Space::Self);  // about its own (rolled) y
    expectNear(b->transform().forward(), {0, 1, 0}, 1e-3f);
}

TEST_F(TransformTest, ParentingKeepsWorldPoseAndChildrenFollow) {
    GameObject* root = world().create("root");
    root->transform().setPosition({10, 0, 0});
    root->transform().setEulerAngles({0, 90, 0});
    root->transform().setLocalScale({2, 2, 2});
    GameObject* child = world().create("child");
    child->transform().setPosition({10, 0, 4});
    child->transform().setParent(&root->transform());
    expectNear(child->transform().position(), {10, 0, 4});
    expectNear(child->transform().localPosition(), {-2, 0, 0});  // rotated and halved by the parent
    root->transform().translate({0, 0, 1});                      // own +z is world +x
    expectNear(child->transform().position(), {11, 0, 4});
    child->transform().setParent(nullptr);
    expectNear(child->transform().position(), {11, 0, 4});
    EXPECT_EQ(root->transform().find("child"), nullptr);
}

// World values are kept between reads until some transform changes: every kind of change
// up the chain must show in the next read of a child below it, whose values were read
// (and kept) just before.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
    GameObject* root = world().create("root");
    GameObject* a = world().create("a", root);
    GameObject* b = world().create("b", a);
    GameObject* c = world().create("c", b);
    root->transform().setLocalPosition({1, 2, 3});
    a->transform().setLocalRotation(Quat::euler(0, 90, 0));
    a->transform().setLocalPosition({0, 0, 4});
    b->transform().setLocalScale({2, 2, 2});
    b->transform().setLocalPosition({1, 0, 0});
    c->transform().setLocalPosition({0, 1, 1});
    // The chain worked out from its local values, the way the engine defines it.
    auto expected = [](const Transform& t) {
        std::vector<const Transform*> chain;
        for (const Transform* p = &t; p; p = p->parent()) chain.insert(chain.begin(), p);
        Vec3 pos, sc{1, 1, 1};
        Quat rot;
        for (const Transform* p : chain) {
            pos = pos + rot * scale(sc, p->localPosition());
            rot = rot * p->localRotation();
            sc = scale(sc, p->localScale());
        }
        struct World {
            Vec3 pos;
            Quat rot;
            Vec3 scale;
        };
        return World{pos, rot, sc};
    };
    auto check = [&](const char* what, Transform& t) {
        SCOPED_TRACE(what);
        auto e = expected(t);
        expectNear(t.position(), e.pos);
        EXPECT_LT(angleBetween(t.rotation(), e.rot), 0.01f);
        expectNear(t.lossyScale(), e.scale);
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"root moved",
         [&] {
             root->transform().setLocalPosition({-5, 0, 2});
         }},
        {"a turned",
         [&] {
             a->transform().rotate({0, 0, 30});
         }},
        {"b scaled",
         [&] {
             b->transform().setLocalScale({1, 3, 0.5f});
         }},
        {"b moved in world space",
         [&] {
             b->transform().setPosition({7, 7, 7});
         }},
        {"c moved under root, keeping its pose", [&] { c->transform().setParent(&root->transform()); }},
        {"c back under b, keeping its local values", [&] { c->transform().setParent(&b->transform(), false); }},
        {"a translated along its own axes",
         [&] {
             a->transform().translate({0, 0, 2});
         }},
        {"b looking elsewhere",
         [&] {
             b->transform().lookAt({0, 10, 0});
         }},
    };
    for (const Change& ch : changes) {
        check("before", c->transform());  // read, so the values are kept
        ch.apply();
        check(ch.what, c->transform());
        check(ch.what, b->transform());
    }
    // A copy of the chain answers with its own values, and so does the original after it.
    GameObject* copy = world().instantiate(*a, {3, 0, 0}, Quat::euler(0, 45, 0));
    Transform* copyC = copy->transform().find("b/c");
    ASSERT_NE(copyC, nullptr);
    check("copy", *copyC);
    check("original after the copy", c->transform());
    // The root goes: its child stands on its own with its local values as world values.
    GameObject* loose = world().create("loose", root);
    loose->transform().setLocalPosition({1, 1, 1});
    check("loose", loose->transform());
    loose->transform().setParent(nullptr, false);
    expectNear(loose->transform().position(), {1, 1, 1});
}

TEST_F(TransformTest, FindChildByNameAndPath) {
    GameObject* a = world().create("a");
    GameObject* b = world().create("b", a);
    GameObject* c = world().create("c", b);
    c->setActive(false);
    EXPECT_EQ(a->transform().find("b"), &b->transform());
    EXPECT_EQ(a->transform().find("b/c"), &c->transform());  // inactive children are found
    EXPECT_EQ(a->transform().find("c"), nullptr);            // only direct children
}

TEST_F(TransformTest, LookAtAndDirections) {
    GameObject* go = world().create("gun");
    go->transform().setPosition({0, 0, 0});
    go->transform().lookAt({0, 0, -5});
    expectNear(go->transform().forward(), {0, 0, -1});
    go->transform().lookAt({3, 0, 0});
    expectNear(go->transform().forward(), {1, 0, 0});
    expectNear(go->transform().inverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

TEST(Mathf, EngineRulesTheGameDependsOn) {
    EXPECT_EQ(mathf::roundToInt(2.5f), 2);  // halves to even
    EXPECT_EQ(mathf::roundToInt(3.5f), 4);
    EXPECT_EQ(mathf::roundToInt(-2.5f), -2);
    EXPECT_EQ(mathf::roundHalfAwayFromZero(2.5f), 3.0f);
    EXPECT_EQ(mathf::lerp(0, 10, 1.2f), 10.0f);  // factor clamped
    EXPECT_EQ(mathf::lerp(0, 10, -1), 0.0f);
    Vec3 target{1.1f, 2.2f, 3.3f};
    Vec3 p{};
    for (int i = 0; i < 100 && !p.bitEqual(target); ++i) p = mathf::moveTowards(p, target, 0.3f);
    EXPECT_TRUE(p.bitEqual(target));  // lands exactly
    EXPECT_FLOAT_EQ(mathf::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(mathf::deltaAngle(10, 350), -20);
    EXPECT_NEAR(mathf::lerpAngle(354, 6, 0.5f), 360, 1e-4f);
    EXPECT_TRUE((Vec3{1, 2, 3} == Vec3{1, 2, 3.000001f}));
    EXPECT_FALSE((Vec3{1, 2, 3} == Vec3{1, 2, 3.001f}));
    float vel = 0, x = 0;
    for (int i = 0; i < 600; ++i) x = mathf::smoothDamp(x, 10, vel, 0.3f, 1.0f / 60);
    EXPECT_NEAR(x, 10, 1e-3f);
    float av = 0, a = 350;
    for (int i = 0; i < 600; ++i) a = mathf::smoothDampAngle(a, 10, av, 0.3f, 1.0f / 60);
    EXPECT_NEAR(a, 370, 1e-2f);  // the short way round
}

TEST(RandomTest, SeededRangesAndBounds) {
    Random a(42), b(42);
    bool sawLo = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int x = a.range(0, 3);
        EXPECT_EQ(x, b.range(0, 3));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 3);  // upper bound excluded
        sawLo |= x == 0;
        sawTop |= x == 2;
        float f = a.range(1.0f, 2.0f);
        b.range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLo && sawTop);
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_FLOAT_EQ(Random(1).range(3.0f, 3.0f), 3.0f);
}

}  // namespace
}  // namespace kr
