#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace kr::test {
namespace {

struct Pose {
    Vec3 p;
    Quat q;
};

// A scripted scene: a pile of boxes and capsules dropped on a ground with a push and a
// kinematic sweeper, run in a fresh engine.
std::vector<Pose> runScript() {
    Engine engine(99);
    engine.addModule(std::make_unique<PhysicsWorld>());
    World& w = engine.world();
    w.create("ground")->addComponent<BoxCollider>()->setSize({40, 1, 40});
    w.find("ground")->transform().setPosition({0, -0.5f, 0});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 24; ++i) {
        GameObject* go = w.create("piece" + std::to_string(i));
        go->transform().setPosition({(i % 4) * 0.7f - 1, 1.0f + i * 0.6f, (i / 4 % 3) * 0.5f});
        go->transform().setEulerAngles({i * 7.0f, i * 13.0f, 0});
        if (i % 3 == 0) go->addComponent<CapsuleCollider>();
        else go->addComponent<BoxCollider>()->setSize({0.6f, 0.4f, 0.8f});
        auto* rb = go->addComponent<Rigidbody>();
        rb->setMass(1 + i % 5);
        bodies.push_back(rb);
    }
    GameObject* sweeper = w.create("sweeper");
    sweeper->addComponent<BoxCollider>()->setSize({0.5f, 2, 6});
    sweeper->addComponent<Rigidbody>()->setKinematic(true);
    sweeper->transform().setPosition({-6, 1, 0});
    for (int f = 0; f < 180; ++f) {
        sweeper->transform().translate({0.06f, 0, 0});
        if (f == 30) bodies[5]->addForce({0, 6, 2}, ForceMode::Impulse);
        engine.runFrame();
    }
    std::vector<Pose> out;
    for (Rigidbody* rb : bodies) out.push_back({rb->transform().position(), rb->transform().rotation()});
    return out;
}

TEST(PhysicsDeterminism, SameScriptTwiceGivesBitIdenticalPoses) {
    ClassRegistry::instance().resetAll();
    auto a = runScript();
    auto b = runScript();
    ASSERT_EQ(a.size(), b.size());
    bool moved = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(a[i].p.bitEqual(b[i].p)) << i;
        EXPECT_TRUE(a[i].q.bitEqual(b[i].q)) << i;
        moved = moved || a[i].p.x > 0.5f;
    }
    EXPECT_TRUE(moved);  // the sweeper did push things: the run is not trivially still
}

}  // namespace
}  // namespace kr::test
