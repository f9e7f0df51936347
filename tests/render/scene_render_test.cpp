// Every scene of the build list drawn offscreen: the picture is not blank, meshes reach
// the screen when the scene has any, and so do its GUI and UI entries.
#include <gtest/gtest.h>

#include "platform/gui/gui.h"
#include "platform/ui/ui.h"
#include "render/render_fixture.h"
#include "scenes/catalogue.h"

namespace kr::test {
namespace {

class SceneRender : public RenderTest, public ::testing::WithParamInterface<int> {};

// Scenes built with their content: drawing nothing there is a fault, not a placeholder.
bool builtWithContent(const std::string& name) {
    for (const char* n : {"endlessMode", "knockout", "scene", "sceneNewEnv"})
        if (name == n) return true;
    return false;
}

TEST_P(SceneRender, DrawsTheSceneAndItsHud) {
    KR_REQUIRE_GL();
    const int index = GetParam();
    auto engine = makeRenderGame(7, 640, 360);
    const std::string name = engine->scenes().nameAt(index);
    SCOPED_TRACE("scene \"" + name + "\"");
    engine->scenes().loadNow(index);

    auto session = backend::OffscreenSession::open(*engine, 640, 360, nullptr);
    ASSERT_TRUE(session);
    // Enough frames for starts, the first physics steps and a GUI repaint.
    for (int i = 0; i < 9; ++i) session->frame(false);
    session->frame(true);
    backend::RenderReport r = session->report();

    const int meshes = drawableMeshCount(*engine);
    const size_t gui = engine->module<Gui>().drawList().size();
    const size_t ui = engine->module<Ui>().drawList().size();
    if (builtWithContent(name)) {
        EXPECT_GT(meshes, 0) << "a scene with content has meshes to draw";
    }
    if (meshes == 0 && gui == 0 && ui == 0) {
        // A scene still without content clears to one colour and draws nothing else.
        EXPECT_EQ(r.nonBackground, 0.0f);
        EXPECT_EQ(r.meshesDrawn, 0);
    } else {
        EXPECT_GT(r.nonBackground, 0.01f) << "the image is one flat colour";
        EXPECT_GT(r.drawCalls, 0);
    }
    if (meshes > 0) {
        EXPECT_GT(r.meshesDrawn, 0);
    }
    if (gui > 0) {
        EXPECT_GT(r.guiEntries, 0) << gui << " GUI entries, none reached the screen";
    }
    if (ui > 0) {
        EXPECT_GT(r.uiEntries, 0) << ui << " UI entries, none reached the screen";
    }
    EXPECT_LE(r.guiEntries, static_cast<int>(gui));
    EXPECT_LE(r.uiEntries, static_cast<int>(ui));
    std::string err;
    EXPECT_TRUE(session->writePng(std::string(KR_BINARY_DIR) + "/render_scene_" + std::to_string(index) + ".png", &err))
        << err;
}

// One window across scene changes: the next scene's meshes and HUD are drawn, nothing
// of the old one lingers in the picture.
TEST_F(RenderTest, SceneChangesKeepDrawingTheNewScene) {
    KR_REQUIRE_GL();
    auto engine = makeRenderGame(9, 640, 360);
    engine->scenes().loadNow(engine->scenes().indexOf("endlessMode"));
    auto session = backend::OffscreenSession::open(*engine, 640, 360, nullptr);
    ASSERT_TRUE(session);
    for (int i = 0; i < 5; ++i) session->frame(true);
    backend::RenderReport first = session->report();
    EXPECT_GT(first.meshesDrawn, 0);
    for (const std::string& next : {std::string("knockout"), engine->scenes().nameAt(0), std::string("endlessMode")}) {
        SCOPED_TRACE(next);
        engine->scenes().loadNow(engine->scenes().indexOf(next));
        for (int i = 0; i < 5; ++i) session->frame(true);
        backend::RenderReport r = session->report();
        if (drawableMeshCount(*engine) > 0) {
            EXPECT_GT(r.meshesDrawn, 0);
            EXPECT_GT(r.nonBackground, 0.01f);
        } else if (r.guiEntries + r.uiEntries > 0) {
            // A menu: its own pictures, none of the old scene's meshes.
            EXPECT_EQ(r.meshesDrawn, 0);
            EXPECT_GT(r.nonBackground, 0.01f);
        } else {
            EXPECT_EQ(r.meshesDrawn, 0);
            EXPECT_EQ(r.nonBackground, 0.0f) << "the old scene's picture is gone";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BuildList, SceneRender, ::testing::Range(0, static_cast<int>(scenes::catalogue().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string n = scenes::catalogue()[static_cast<size_t>(info.param)].name;
                             std::string out;
                             for (char c : n) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return std::to_string(info.param) + "_" + out;
                         });

}  // namespace
}  // namespace kr::test
