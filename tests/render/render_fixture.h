#pragma once
// The game's engine as the app builds it (modules in frame order, in-memory store, the
// scene catalogue), for drawing real scenes offscreen, plus a skip when this machine
// cannot make a GL context at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/desktop_runtime.h"
#include "platform/core/engine.h"
#include "platform/core/world.h"
#include "platform/math/vec.h"
#include "platform/render/camera.h"

namespace kr::test {

// Mirrors app::makeGame with an in-memory store (that lives in the executable's sources).
std::unique_ptr<Engine> makeRenderGame(uint64_t seed = 1, int width = 640, int height = 360);

// Meshes the scene would draw now (cameras present), from the render model.
int drawableMeshCount(Engine& engine);

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<std::string> log_;
};

// A small hand-built scene drawn offscreen at 320x240: a camera, whatever the test adds,
// and the report and pixels of the second frame (the first uploads).
class SmallSceneRenderTest : public RenderTest {
protected:
    static constexpr int kW = 320, kH = 240;
    void SetUp() override;
    void TearDown() override;
    World& world() { return engine_->world(); }
    Camera* camera(Vec3 at, Quat facing, Color sky);
    backend::RenderReport render();
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<backend::OffscreenSession> session_;
};

#define KR_REQUIRE_GL()                                                         \
    do {                                                                        \
        std::string why_;                                                       \
        if (!kr::backend::offscreenAvailable(&why_))                            \
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << why_; \
    } while (0)

}  // namespace kr::test
