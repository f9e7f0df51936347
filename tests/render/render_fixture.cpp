/*
 * Builds the app's own engine for render tests and draws small hand-made scenes through an
 * offscreen session. The base fixture resets the class registry on both sides of a test and
 * collects log lines in log_; the small-scene fixture adds an engine, lets a test place a camera,
 * then draws on demand. The engine must exist before a camera is added or a frame drawn, and the
 * session is opened on that engine, so it is closed first.
 */
#include "render/render_fixture.h"

#include "app/game_setup.h"
#include "platform/ads/ads.h"
#include "platform/core/class_registry.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/media_modules.h"
#include "platform/render/render_frame.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "scenes/catalogue.h"

namespace kr::test {

std::unique_ptr<Engine> makeRenderGame(uint64_t seed, int width, int height) {
    app::GameSetup setup;  // the game's own set-up, with its store in memory
    setup.seed = seed;
    setup.screenWidth = width;
    setup.screenHeight = height;
    return app::makeGame(setup);
}

int drawableMeshCount(Engine& engine) {
    RenderFrame rf = gatherRenderFrame(engine);
    return rf.cameras.empty() ? 0 : static_cast<int>(rf.opaque.size() + rf.blended.size());
}

void RenderTest::SetUp() {
    ClassRegistry::instance().resetAll();
    log::setQuiet(true);
    log::setSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
}

void RenderTest::TearDown() {
    // The sink captured this fixture's address, so it must go before the fixture is destroyed.
    log::setSink(nullptr);
    log::setQuiet(false);
    ClassRegistry::instance().resetAll();
}

void SmallSceneRenderTest::SetUp() {
    RenderTest::SetUp();
    engine_ = makeRenderGame(3, kW, kH);
}

void SmallSceneRenderTest::TearDown() {
    session_.reset();
    engine_.reset();
    RenderTest::TearDown();
}

Camera* SmallSceneRenderTest::camera(Vec3 at, Quat facing, Color sky) {
    GameObject* go = world().create("Main Camera");
    go->setTag("MainCamera");
    go->transform().setPositionAndRotation(at, facing);
    auto* c = go->addComponent<Camera>();
    c->clear = ClearMode::Color;
    c->clearColor = sky;
    return c;
}

backend::RenderReport SmallSceneRenderTest::render() {
    session_ = backend::OffscreenSession::open(*engine_, kW, kH, nullptr);
    EXPECT_TRUE(session_);
    // EXPECT_TRUE only records the failure, and gtest's fatal ASSERT needs a void function, so the
    // null session is caught here.
    if (!session_) return {};
    session_->frame(false);
    session_->frame(true);
    return session_->report();
}

}  // namespace kr::test
