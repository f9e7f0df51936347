// The windowed loop itself, run for a fixed number of frames (on SDL's offscreen driver
// when there is no display): it paces, draws, takes the screenshot and returns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "app/game_setup.h"
#include "platform/input/input.h"
#include "render/render_fixture.h"

namespace kr::test {
namespace {

// Gives each test a data folder of its own and makes sure the loop can open a window with or
// without a display.
class DesktopLoop : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        // Tests within one process share the path, so TearDown has to empty it for the next one.
        dir_ = std::filesystem::temp_directory_path() / ("kr_desktop_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        const char* display = std::getenv("DISPLAY");
        // An empty DISPLAY counts as none. This has to be set before the loop opens its window,
        // and it stays set for the rest of the process.
        if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        RenderTest::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(DesktopLoop, RunsTheAskedFramesTakesTheScreenshotAndReadsTheBindingsFile) {
    KR_REQUIRE_GL();
    { std::ofstream(dir_ / "bindings.json") << "{not json"; }
    // The game's set-up on this data folder reads the bindings, as the executable's does.
    app::GameSetup setup;
    setup.seed = 11;
    setup.screenWidth = 640;
    setup.screenHeight = 360;
    // The file store on this folder is what makes the set-up meet the broken bindings file written
    // above.
    setup.store = app::StoreKind::File;
    setup.dataDir = dir_.string();
    auto engine = app::makeGame(setup);
    engine->scenes().loadNow(engine->scenes().indexOf("endlessMode"));
    int inputFrames = 0;
    backend::DesktopOptions o;
    o.width = 640;
    o.height = 360;
    o.mute = true;
    o.dataDir = dir_.string();
    o.frames = 24;
    o.screenshot = (dir_ / "shot.png").string();
    // Well before the last of the 24 frames, so the loop must also carry on after taking the
    // picture.
    o.screenshotAt = 20;
    // The hook holds references to the local counter and engine, which both outlive the run.
    o.afterInput = [&](Engine& e) {
        ++inputFrames;
        EXPECT_EQ(&e, engine.get());
    };
    EXPECT_EQ(backend::runDesktop(*engine, o), 0);
    EXPECT_EQ(engine->clock().frameCount(), 24);
    EXPECT_EQ(inputFrames, 24) << "the recorder hook runs once a simulation frame";
    ASSERT_TRUE(std::filesystem::exists(o.screenshot));
    int w = 0, h = 0, n = 0;
    // The final 4 asks for four channels whatever the file holds, so the offsets below can step by
    // 4 bytes a pixel; n receives the file's own channel count.
    unsigned char* px = stbi_load(o.screenshot.c_str(), &w, &h, &n, 4);
    ASSERT_TRUE(px);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    // The road scene: sky at the top, darker road at the bottom middle.
    const unsigned char* top = px + (10 * w + w / 2) * 4;
    // Row 350, column 320: (350 * 640 + 320) * 4 = 897280 bytes in. The sky sample is taken from
    // the same column in row 10.
    const unsigned char* road = px + ((h - 10) * w + w / 2) * 4;
    EXPECT_GT(top[2], 150);
    // The three channels are summed, so the road must be darker by more than 150 in total, not in
    // each channel. The wide margin leaves room for small differences in rendering.
    EXPECT_LT(road[0] + road[1] + road[2], top[0] + top[1] + top[2] - 150);
    stbi_image_free(px);
    int badBindings = 0, muted = 0;
    for (auto& l : log_) {
        // Both texts must be on the same log line, so that an unrelated mention of the file is not
        // counted.
        if (l.find("bindings.json") != std::string::npos && l.find("not valid JSON") != std::string::npos)
            ++badBindings;
        if (l.find("sound off (--mute)") != std::string::npos) ++muted;
    }
    EXPECT_EQ(badBindings, 1) << "a broken bindings file is reported once, and the game still runs";
    EXPECT_EQ(muted, 1);
    EXPECT_EQ(engine->screen().width(), 640);
    EXPECT_EQ(input(*engine).keysFor("PunchButton"), (std::vector<std::string>{"gamepad x", "j"}))
        << "the defaults work";
    std::ifstream kept(dir_ / "bindings.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{not json") << "not written over unasked";
}

// A screenshot asked for and not written is never a success: the loop says why and
// returns 4 (the executable's exit code).
TEST_F(DesktopLoop, AScreenshotNotWrittenReturnsFour) {
    KR_REQUIRE_GL();
    struct Case {
        const char* name;
        std::string file;
        int at;
        const char* logged;
    };
    // Two different ways to end without a picture. In the first the frame is reached, 3 of 6, but
    // the folder does not exist; in the second the run ends at 6 before frame 9 comes.
    const std::vector<Case> cases = {
        {"folder gone", (dir_ / "gone" / "shot.png").string(), 3, "not written"},
        {"stopped before its frame", (dir_ / "late.png").string(), 9,
         "no screenshot: the game stopped after frame 6, before frame 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so the frame count starts afresh and frame 9 really is out
        // of reach.
        auto engine = makeRenderGame(11, 320, 180);
        engine->scenes().loadNow(0);
        backend::DesktopOptions o;
        o.width = 320;
        o.height = 180;
        o.mute = true;
        o.dataDir = dir_.string();
        o.frames = 6;
        o.screenshot = c.file;
        o.screenshotAt = c.at;
        // Cleared after the engine is built and the scene loaded, so only lines from the run
        // itself are counted.
        log_.clear();
        EXPECT_EQ(backend::runDesktop(*engine, o), 4);
        EXPECT_FALSE(std::filesystem::exists(c.file));
        int said = 0;
        // Each matching line adds one, so the check below fails when the reason is missing and
        // also when it is repeated.
        for (auto& l : log_) said += l.find(c.logged) != std::string::npos;
        EXPECT_EQ(said, 1);
    }
}

}  // namespace
}  // namespace kr::test
