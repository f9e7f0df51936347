#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace kr::test {
namespace {

struct Pose {
    Vec3 p;
    Quat q;
};

// A scripted scene: a pile of boxes and capsules dropped on a ground with a push and a
// kinematic sweeper.
void buildPile(World& w) {
    w.create("ground")->addComponent<BoxCollider>()->setSize({40, 1, 40});
    w.find("ground")->transform().setPosition({0, -0.5f, 0});
    for (int i = 0; i < 24; ++i) {
        GameObject* go = w.create("piece" + std::to_string(i));
        go->transform().setPosition({(i % 4) * 0.7f - 1, 1.0f + i * 0.6f, (i / 4 % 3) * 0.5f});
        go->transform().setEulerAngles({i * 7.0f, i * 13.0f, 0});
        if (i % 3 == 0)
            go->addComponent<CapsuleCollider>();
        else
            go->addComponent<BoxCollider>()->setSize({0.6f, 0.4f, 0.8f});
        auto* rb = go->addComponent<Rigidbody>();
        rb->setMass(1 + i % 5);
    }
    GameObject* sweeper = w.create("sweeper");
    sweeper->addComponent<BoxCollider>()->setSize({0.5f, 2, 6});
    sweeper->addComponent<Rigidbody>()->setKinematic(true);
    sweeper->transform().setPosition({-6, 1, 0});
}

// Plays the script on the pile now in the engine's world and reads the pieces' poses.
std::vector<Pose> playPile(Engine& engine) {
    World& w = engine.world();
    for (int f = 0; f < 180; ++f) {
        w.find("sweeper")->transform().translate({0.06f, 0, 0});
        if (f == 30) w.find("piece5")->getComponent<Rigidbody>()->addForce({0, 6, 2}, ForceMode::Impulse);
        engine.runFrame();
    }
    std::vector<Pose> out;
    for (int i = 0; i < 24; ++i) {
        Transform& t = w.find("piece" + std::to_string(i))->transform();
        out.push_back({t.position(), t.rotation()});
    }
    return out;
}

// The pile in a fresh engine.
std::vector<Pose> runScript() {
    Engine engine(99);
    engine.addModule(std::make_unique<PhysicsWorld>());
    buildPile(engine.world());
    return playPile(engine);
}

void expectSamePoses(const std::vector<Pose>& a, const std::vector<Pose>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(a[i].p.bitEqual(b[i].p)) << i;
        EXPECT_TRUE(a[i].q.bitEqual(b[i].q)) << i;
    }
}

TEST(PhysicsDeterminism, SameScriptTwiceGivesBitIdenticalPoses) {
    ClassRegistry::instance().resetAll();
    auto a = runScript();
    auto b = runScript();
    expectSamePoses(a, b);
    bool moved = false;
    for (const Pose& p : a) moved = moved || p.p.x > 0.5f;
    EXPECT_TRUE(moved);  // the sweeper did push things: the run is not trivially still
}

// Bullet replays only from a fresh world: loading the scene again in the same engine,
// after the first run left the world's caches and trees behind, must replay the first run
// and match a fresh engine bit for bit.
TEST(PhysicsDeterminism, ReloadingASceneReplaysItBitForBit) {
    ClassRegistry::instance().resetAll();
    const auto fresh = runScript();
    Engine engine(99);
    engine.addModule(std::make_unique<PhysicsWorld>());
    engine.scenes().setBuildList(
        {{"pile", [](Engine& e) { buildPile(e.world()); }, {}},
         {"other", [](Engine& e) { e.world().create("floor")->addComponent<BoxCollider>(); }, {}}});
    engine.scenes().loadNow(0);
    expectSamePoses(fresh, playPile(engine));
    engine.scenes().loadNow(0);  // again straight away
    expectSamePoses(fresh, playPile(engine));
    engine.scenes().load("other");  // by way of another scene, loaded at the end of a frame
    engine.runFrames(5);
    engine.scenes().load("pile");
    engine.runFrame();
    expectSamePoses(fresh, playPile(engine));
}

}  // namespace
}  // namespace kr::test
