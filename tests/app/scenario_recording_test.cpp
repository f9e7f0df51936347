// A played session, fed to the input model frame by frame as the desktop loop feeds it,
// recorded, written, and replayed headless by the runner to the same end state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <unistd.h>

#include "app/scenario/scenario_recorder.h"
#include "app/scenario/scenario_runner.h"
#include "app/scenario/state_hash.h"
#include "app/scenario_fixture.h"
#include "app/scenario_probe.h"
#include "platform/core/class_registry.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"

namespace kr::test {
namespace {

constexpr int kScreenW = 1280, kScreenH = 720;

// Touch coordinates (origin bottom-left) of a GUI point, as SDL's mouse would give them.
Vec2 atGui(float x, float y) { return {x, float(kScreenH) - y}; }

struct Played {
    std::string recording;
    std::string hash;
    int frames = 0;
    int hits = 0;
    Vec3 riderAt;
};

// The session: what a player's mouse, keyboard and (eased) arrow keys did before each
// frame. Positions are fractional, as a scaled window reports them.
Played playSession() {
    ClassRegistry::instance().resetAll();
    app::ScenarioOptions opts = fixtureOptions();
    app::ScenarioSetup setup;
    setup.seed = 5;
    std::unique_ptr<Engine> engine = opts.makeEngine(setup);
    installUi(*engine);
    engine->scenes().loadNow(engine->scenes().indexOf("panel"));
    ProgressStore& store = engine->module<ProgressStore>();
    store.setInt("cash", 12);
    store.setString("bikeMesh", "red");

    app::ScenarioRecorder rec;
    rec.begin(store.entries(), "panel", setup.seed, kScreenW, kScreenH, "en");
    Input& in = input(*engine);
    rec.attach(in);

    std::map<int, std::function<void()>> feed = {
        // Fire: down, wiggle inside, up.
        {10, [&] { in.pressFinger(0, atGui(180.25f, 130.7f)); }},
        {12, [&] { in.moveFinger(0, atGui(190.5f, 135.3f)); }},
        {14, [&] { in.releaseFinger(0); }},
        // PlayButton with a second finger while the arrow key eases the tilt in.
        {20, [&] { in.pressFinger(1, atGui(700.1f, 540.9f)); }},
        {21,
         [&] {
             in.setAcceleration({0.1f, 0, 0});
         }},
        {22,
         [&] {
             in.setAcceleration({0.2f, 0, 0});
         }},
        {23,
         [&] {
             in.setAcceleration({0.3f, 0, 0});
         }},
        {26, [&] { in.releaseFinger(1); }},
        {28,
         [&] {
             in.setAcceleration({0.0f, 0, 0});
         }},
        // A click faster than a frame on the pause button: down and up before frame 40.
        {40, [&] { in.pressFinger(0, atGui(450.3f, 150.6f)), in.releaseFinger(0); }},
        // Keys: "q" held three frames, the back key tapped.
        {50, [&] { in.pressKey("q"); }},
        {53, [&] { in.releaseKey("q"); }},
        {60, [&] { in.pressKey("escape"); }},
        {61, [&] { in.releaseKey("escape"); }},
        // Down on Fire, dragged off before the release: no press.
        {70, [&] { in.pressFinger(0, atGui(150, 120)); }},
        {72, [&] { in.moveFinger(0, atGui(900.75f, 400.2f)); }},
        {73, [&] { in.releaseFinger(0); }},
        // Focus lost with a finger down.
        {80, [&] { in.pressFinger(2, atGui(10, 10)); }},
        {83, [&] { in.releaseAll(); }},
        // An arrow key (it also tilts on the desktop, which the tilt records) and the space bar.
        {85, [&] { in.pressKey("left"), in.pressKey("space"); }},
        {86, [&] { in.releaseKey("left"), in.releaseKey("space"); }},
        // "f", bound to Fire's on-screen control, held three frames: a synthesised finger,
        // which the replayed key makes again.
        {88, [&] { in.pressKey("f"); }},
        {91, [&] { in.releaseKey("f"); }},
    };
    Played p;
    for (int f = 0; f < 100; ++f) {
        if (auto it = feed.find(f); it != feed.end()) it->second();
        engine->runFrame();
    }
    rec.detach();
    p.recording = rec.text();
    p.hash = app::stateHash(*engine);
    p.frames = rec.frames();
    p.hits = ScenarioProbe::hits;
    p.riderAt = engine->world().find("rider")->transform().position();
    return p;
}

std::string writeTemp(const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / ("kr_recording_" + std::to_string(::getpid()) + ".json");
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

TEST(RecordedSession, ReplaysHeadlessToTheSameEndState) {
    Played p = playSession();
    // The session did what it meant to: Fire (10) twice, by finger and by its control,
    // PlayButton (2), pause (100); the dragged-off press and the cancelled finger count
    // nothing.
    ASSERT_EQ(p.hits, 122) << p.recording;
    // Keys with how long they were down; the control's finger not at all.
    for (const char* key :
         {R"({"key":"space"})", R"({"key":"left"})", R"({"key":"q","hold":3})", R"({"key":"f","hold":3})"})
        EXPECT_NE(p.recording.find(key), std::string::npos) << key << "\n" << p.recording;
    EXPECT_EQ(p.recording.find("{\"touch\":{\"id\":100,"), std::string::npos) << p.recording;
    EXPECT_EQ(p.frames, 100);
    EXPECT_GT(p.riderAt.x, 0.5f);
    EXPECT_EQ(p.riderAt.y, 1.0f);
    EXPECT_EQ(p.riderAt.z, 1.0f);

    std::string path = writeTemp(p.recording);
    ScenarioRun replay;
    {
        std::ostringstream out;
        log::setQuiet(true);
        replay.code = app::runScenarioFile(path, fixtureOptions(), out);
        log::setQuiet(false);
        replay.out = out.str();
    }
    std::filesystem::remove(path);
    ASSERT_EQ(replay.code, 0) << replay.out << "\n" << p.recording;
    EXPECT_EQ(replay.out, "{\"done\": true, \"frames\": 100, \"scene\": \"panel\", \"hash\": \"" + p.hash + "\"}\n")
        << p.recording;
    EXPECT_EQ(ScenarioProbe::hits, p.hits);
}

TEST(RecordedSession, TheHashSeesAMissingInput) {
    Played p = playSession();
    // Without the "q" press the rider ends one unit further back: another hash.
    std::string edited = p.recording;
    const std::string q = "{\"key\":\"q\",\"hold\":3},\n";
    size_t at = edited.find(q);
    ASSERT_NE(at, std::string::npos) << edited;
    edited.erase(at, q.size());
    ScenarioRun r = runScenario(edited);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out.find(p.hash), std::string::npos) << r.out;
    ClassRegistry::instance().resetAll();
}

}  // namespace
}  // namespace kr::test
