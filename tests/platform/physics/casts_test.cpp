#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/core/random.h"
#include "platform/physics/wheel_collider.h"

namespace kr::test {
namespace {

class CastsTest : public PhysicsTest {
protected:
    // Along +z from the origin: a solid wall at 5 (layer 0), a trigger at 3 (layer 0), a
    // wall at 8 on layer 2 ("ignore ray cast"), a wall at 12 on layer 9.
    void SetUp() override {
        PhysicsTest::SetUp();
        box("wall5", {0, 0, 5.5f});
        box("trigger3", {0, 0, 3.5f})->getComponent<BoxCollider>()->setTrigger(true);
        box("wall8", {0, 0, 8.5f})->layer = kIgnoreRaycastLayer;
        box("wall12", {0, 0, 12.5f})->layer = 9;
        box("inside", {0, 0, 0}, {0.5f, 0.5f, 0.5f});  // holds the origin
    }
};

struct RayCase {
    const char* name;
    float maxDistance;
    uint32_t mask;
    TriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
    float distance;
};

class RayCases : public CastsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, HonourMaskDistanceAndTriggers) {
    const RayCase& rc = GetParam();
    for (bool sphere : {false, true}) {
        RaycastHit hit;
        bool got =
            sphere ? phys().sphereCast({0, 0, 0}, 0.2f, Vec3::forward() * 3, hit, rc.maxDistance, rc.mask, rc.triggers)
                   : phys().raycast({0, 0, 0}, Vec3::forward() * 3, hit, rc.maxDistance, rc.mask, rc.triggers);
        ASSERT_EQ(got, rc.expected != nullptr) << rc.name << (sphere ? " sphere" : " ray");
        if (!got) continue;
        EXPECT_EQ(hit.gameObject->name(), rc.expected) << rc.name;
        // A sphere touches the face its radius earlier.
        EXPECT_NEAR(hit.distance, rc.distance - (sphere ? 0.2f : 0), 2e-3f) << rc.name << (sphere ? " sphere" : "");
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f) << rc.name;
        EXPECT_EQ(hit.collider, hit.gameObject->getComponent<BoxCollider>());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RayCases,
    ::testing::Values(
        RayCase{"HitsTriggersByDefault", kInfinity, kDefaultRaycastLayers, TriggerInteraction::Collide, "trigger3", 3},
        RayCase{"IgnoresTriggersWhenAsked", kInfinity, kDefaultRaycastLayers, TriggerInteraction::Ignore, "wall5", 5},
        RayCase{"StopsAtMaxDistance", 2.7f, kDefaultRaycastLayers, TriggerInteraction::Collide, nullptr, 0},
        RayCase{"SkipsIgnoreRaycastLayerByDefault", kInfinity, 1u << 2 | 1u << 9, TriggerInteraction::Collide, "wall8",
                8},
        RayCase{"MaskSelectsLayers", kInfinity, 1u << 9, TriggerInteraction::Collide, "wall12", 12},
        RayCase{"EmptyMaskHitsNothing", kInfinity, 0, TriggerInteraction::Collide, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastsTest, AllHitsComeNearestFirstWithoutTheStartCollider) {
    auto hits = phys().raycastAll({0, 0, 0}, Vec3::forward(), 100);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"trigger3", "wall5", "wall12"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[2].point.z, 12, 1e-3f);
    EXPECT_EQ(hits[0].rigidbody, nullptr);
}

TEST_F(CastsTest, HitsReportTheBodyOfTheCollider) {
    GameObject* rival = world().create("opponent");
    rival->transform().setPosition({3, 0, 0});
    Rigidbody* rb = body(rival, true);
    box("body", {0, 1, 0}, {1, 1, 1}, rival)->setTag("Opponent");
    RaycastHit hit;
    ASSERT_TRUE(phys().raycast({0, 1, 0}, Vec3::right(), hit, 5));
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.gameObject->tag(), "Opponent");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_FALSE(phys().raycast({0, 1, 0}, Vec3::zero(), hit));  // no direction: no hit
}

// Road pieces are long boxes and wheels and ground probes cast straight down onto them:
// every point along the piece must give the exact distance, not only near its middle.
TEST_F(PhysicsTest, CastsHitALongBoxAlongItsWholeLength) {
    box("road", {0, -0.5f, 0}, {10, 1, 400});
    for (float z : {0.0f, 1.97f, 3.0f, 50.0f, -120.0f, 199.0f}) {
        for (float x : {0.0f, -4.9f}) {
            RaycastHit hit;
            ASSERT_TRUE(phys().raycast({x, 0.45f, z}, Vec3::down(), hit, 0.6f)) << x << "," << z;
            EXPECT_NEAR(hit.distance, 0.45f, 1e-4f) << x << "," << z;
            EXPECT_NEAR(hit.point.z, z, 1e-3f);
            EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
            EXPECT_EQ(phys().raycastAll({x, 0.45f, z}, Vec3::down(), 0.6f).size(), 1u) << x << "," << z;
            ASSERT_TRUE(phys().sphereCast({x, 2.45f, z}, 0.3f, Vec3::down(), hit, 5)) << x << "," << z;
            EXPECT_NEAR(hit.distance, 2.15f, 1e-3f) << x << "," << z;
        }
    }
}

// A small world's rays test the broadphase's leaves one by one, a large one's walk its
// trees: both must find the same hits, also on bodies that moved in the last step (whose
// boxes in the broadphase lag behind them). The same rays are cast in a crowd of moving
// bodies, then again once far-off boxes have grown the world well past the small size.
TEST_F(PhysicsTest, RaysFindTheSameHitsInASmallAndALargeWorld) {
    Random rng(17);
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary.
    auto named = [](const char* stem, int i) { return std::string(stem).append(std::to_string(i)); };
    auto around = [&rng](float r) { return Vec3{rng.range(-r, r), rng.range(-r, r), rng.range(-r, r)}; };
    for (int i = 0; i < 24; ++i) {
        GameObject* go = box(named("b", i), around(6), Vec3{1, 1, 1} + around(0.8f));
        go->transform().setRotation(Quat::euler(around(180)));
        if (i % 3 == 0) continue;  // static
        Rigidbody* rb = body(go, i % 3 == 1, true);
        if (i % 3 == 2)
            rb->setVelocity(around(8));
        else
            box(named("arm", i), {1.2f, 0, 0}, {0.4f, 0.4f, 2}, go);
    }
    steps(3);
    for (int i = 0; i < 24; i += 3)  // moved by game code since the step
        world().find(named("b", i))->transform().setPosition(around(6));
    phys().syncNow();

    struct Ray {
        Vec3 from, dir;
        float length;
    };
    std::vector<Ray> rays;
    for (int i = 0; i < 400; ++i) {
        Vec3 from = around(9);
        rays.push_back({from, around(4) - from, rng.range(0.5f, 20.0f)});  // mostly into the crowd
    }
    rays.push_back({{0, 0, 0}, Vec3::right(), 30});
    auto castAll = [&] {
        std::vector<std::string> out;
        int hits = 0;
        for (const Ray& r : rays) {
            std::string line;
            RaycastHit h;
            if (phys().raycast(r.from, r.dir, h, r.length)) {
                ++hits;
                line = h.gameObject->name() + " " + std::to_string(h.distance) + " " + std::to_string(h.point.x);
            }
            for (const RaycastHit& a : phys().raycastAll(r.from, r.dir, r.length))
                line += " | " + a.gameObject->name() + " " + std::to_string(a.distance);
            out.push_back(line);
        }
        EXPECT_GT(hits, 60);  // the crowd is dense enough to say something
        return out;
    };
    const std::vector<std::string> small = castAll();
    for (int i = 0; i < 300; ++i) box("far" + std::to_string(i), {float(i % 20) * 3, 5000, float(i / 20) * 3});
    const std::vector<std::string> large = castAll();
    ASSERT_EQ(small.size(), large.size());
    for (size_t i = 0; i < small.size(); ++i) EXPECT_EQ(small[i], large[i]) << "ray " << i;
}

// Casts keep a body part's world pose while the world stands still: a move of the body
// by game code (seen from the next frame's first cast) or by a step must show in the
// next cast, after a cast that kept the old pose.
TEST_F(PhysicsTest, RaysFollowABodyMovedBetweenCasts) {
    GameObject* rig = world().create("rig");
    Rigidbody* rb = body(rig, true);
    box("part", {0, 1, 0}, {1, 1, 1}, rig);
    GameObject* faller = world().create("faller");
    faller->transform().setPosition({0, 10, 6});
    body(faller, false, true);
    box("fallerPart", {0, 0, 0}, {1, 1, 1}, faller);
    RaycastHit hit;
    for (float x : {3.0f, 5.0f, 4.0f, 8.0f, 2.0f}) {
        rig->transform().setPosition({x, 0, 0});
        frames(1);
        ASSERT_TRUE(phys().raycast({0, 1, 0}, Vec3::right(), hit, 20)) << x;
        EXPECT_NEAR(hit.distance, x - 0.5f, 1e-3f) << x;
        EXPECT_EQ(hit.rigidbody, rb);
    }
    ASSERT_TRUE(phys().raycast({0, 20, 6}, Vec3::down(), hit, 30));
    for (int i = 0; i < 4; ++i) {
        const float before = hit.distance;
        steps(1);
        ASSERT_TRUE(phys().raycast({0, 20, 6}, Vec3::down(), hit, 30));
        EXPECT_GT(hit.distance, before) << "the faller fell in step " << i;
    }
}

using WheelTest = PhysicsTest;

TEST_F(WheelTest, RpmFollowsTheBodysSpeedAndMotorDrivesOnlyOnTheGround) {
    box("road", {0, -0.5f, 0}, {10, 1, 400});
    GameObject* bike = world().create("bike");
    bike->transform().setPosition({0, 0.5f, 0});
    auto* cap = bike->addComponent<CapsuleCollider>();
    cap->setRadius(0.3f);
    cap->setHeight(1.5f);
    cap->setDirection(CapsuleCollider::Z);
    cap->setCenter({0, 0.3f, 0});
    Rigidbody* rb = body(bike, false, true);
    rb->setConstraints(kFreezeRotation);
    GameObject* wheelObj = world().create("rearWheel1", bike);
    wheelObj->transform().setLocalPosition({0, 0.45f, -0.6f});
    auto* wheel = wheelObj->addComponent<WheelCollider>();
    wheel->radius = 0.5f;
    steps(20);  // settle
    ASSERT_TRUE(wheel->isGrounded());
    rb->setVelocity({0, 0, 2});
    steps(1);
    EXPECT_NEAR(wheel->rpm(), rb->velocity().z / (2 * kPi * 0.5f) * 60, 1e-2f);
    EXPECT_GT(wheel->rpm(), 30);

    float before = rb->velocity().z;
    wheel->motorTorque = 50;
    steps(10);
    EXPECT_GT(rb->velocity().z, before + 1);
    wheel->motorTorque = 0;
    wheel->brakeTorque = 1e6f;
    steps(5);
    EXPECT_NEAR(rb->velocity().z, 0, 0.05f);  // stopped, not thrown backwards
    EXPECT_NEAR(wheel->rpm(), 0, 1);
}

}  // namespace
}  // namespace kr::test
