// Each input and query verb against the "panel" fixture scene: what the game saw, read
// back through dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenario/scenario_runner.h"
#include "app/scenario_fixture.h"
#include "platform/core/class_registry.h"
#include "platform/core/engine.h"

namespace kr::test {
namespace {

class ScenarioVerbs : public ::testing::Test {
protected:
    void TearDown() override { ClassRegistry::instance().resetAll(); }

    // Runs `steps` (the text of a JSON array's elements) in "panel" and returns the
    // output lines; fails the test when the run does not succeed.
    std::vector<std::string> run(const std::string& steps, const std::string& head = "") {
        ScenarioRun r = runScenario("{\"scene\": \"panel\"" + head + ", \"steps\": [" + steps + "]}");
        EXPECT_EQ(r.code, 0) << r.out;
        return outputLines(r.out);
    }
};

constexpr const char* kProbe = "object:probe/ScenarioProbe.";

std::string dumpProbe(std::initializer_list<const char*> fields) {
    std::string s = "{\"dump\": [";
    bool first = true;
    for (const char* f : fields) {
        s += std::string(first ? "" : ", ") + "\"" + kProbe + f + "\"";
        first = false;
    }
    return s + "]}";
}

TEST_F(ScenarioVerbs, TouchEventsArriveForTheNextFrameInTopLeftPixels) {
    // On an 800x600 screen the runner turns y = 20 from the top into 580 from the bottom;
    // the probe turns it back with Input::toGui, so a wrong flip shows as a wrong y.
    auto l = run(R"({"touch": {"id": 3, "phase": "began", "x": 10, "y": 20}},
                    {"frames": 1},
                    {"touch": {"id": 3, "phase": "moved", "x": 30.5, "y": 40}},
                    {"frames": 2},
                    {"touch": {"id": 3, "phase": "ended", "x": 30.5, "y": 40}},
                    {"frames": 2},)" +
                     dumpProbe({"touchesBegan", "touchesMoved", "touchesEnded", "fingersHeldFrames", "lastTouch"}),
                 R"(, "screen": [800, 600])");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(
        l[0],
        R"({"frame": 5, "object:probe/ScenarioProbe.touchesBegan": 1, "object:probe/ScenarioProbe.touchesMoved": 1, )"
        R"("object:probe/ScenarioProbe.touchesEnded": 1, "object:probe/ScenarioProbe.fingersHeldFrames": 3, )"
        R"("object:probe/ScenarioProbe.lastTouch": [30.5000, 40.0000, 3.0000]})");
}

TEST_F(ScenarioVerbs, TapsAndHoldsPressWhereTheyAreAimed) {
    struct Case {
        const char* name;
        const char* step;
        int hits;        // Fire adds 10, the texture button 100, PlayButton's Punch(2) 2
        int heldFrames;  // frames the finger was down
        int framesRun;   // by the tap or hold itself
    };
    const Case cases[] = {
        {"gui_by_text", R"({"tap": {"gui": "Fire"}})", 10, 2, 3},
        {"gui_by_background_texture", R"({"tap": {"gui": "pauseButton"}})", 100, 2, 3},
        {"ui_by_object_name", R"({"tap": {"ui": "PlayButton"}})", 2, 2, 3},
        {"point_on_fire", R"({"tap": {"x": 200, "y": 140}})", 10, 2, 3},
        {"point_on_nothing", R"({"tap": {"x": 1000, "y": 300}})", 0, 2, 3},
        {"longer_tap", R"({"tap": {"gui": "Fire", "frames": 5}})", 10, 5, 6},
        {"hold", R"({"hold": {"x": 650, "y": 550, "frames": 4}})", 2, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One frame first: a GUI button is known from the last repaint only.
        auto l = run(std::string(R"({"frames": 1}, )") + c.step + R"(, {"dump": ["ScenarioProbe.hits", )" + "\"" +
                     kProbe + "fingersHeldFrames\", \"" + kProbe + "touchesEnded\"]}");
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[0], "{\"frame\": " + std::to_string(1 + c.framesRun) +
                            ", \"ScenarioProbe.hits\": " + std::to_string(c.hits) + ", \"" + kProbe +
                            "fingersHeldFrames\": " + std::to_string(c.heldFrames) + ", \"" + kProbe +
                            "touchesEnded\": 1}");
        ClassRegistry::instance().resetAll();
    }
}

TEST_F(ScenarioVerbs, ATapWhileAFingerIsHeldIsASecondFinger) {
    // Finger 0 rests on the banner; the tap on PlayButton must not drag it there.
    auto l = run(R"({"touch": {"id": 0, "phase": "began", "x": 50, "y": 620}}, {"frames": 1},
                    {"tap": {"ui": "PlayButton"}},
                    {"touch": {"id": 0, "phase": "stationary", "x": 50, "y": 620}}, {"frames": 1},)" +
                 dumpProbe({"touchesBegan", "touchesMoved", "touchesEnded"}) + R"(, {"dump": ["ScenarioProbe.hits"]})");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(
        l[0],
        R"({"frame": 5, "object:probe/ScenarioProbe.touchesBegan": 2, "object:probe/ScenarioProbe.touchesMoved": 0, )"
        R"("object:probe/ScenarioProbe.touchesEnded": 1})");
    EXPECT_EQ(l[1], R"({"frame": 5, "ScenarioProbe.hits": 2})");
}

TEST_F(ScenarioVerbs, TapOnSomethingNotShownFailsTheStep) {
    struct Case {
        const char* step;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"tap": {"ui": "HiddenButton"}})",
         R"(step 1: tap: no visible retained-UI element on an object named \"HiddenButton\")"},
        {R"({"tap": {"ui": "Nowhere"}})", "no visible retained-UI element"},
        {R"({"tap": {"gui": "Score 0"}})", R"(no GUI button with the text or background \"Score 0\")"},
    };
    for (const Case& c : cases) {
        ScenarioRun r = runScenario(std::string(R"({"scene": "panel", "steps": [{"frames": 1}, )") + c.step + "]}");
        EXPECT_EQ(r.code, 4) << c.step;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
    }
    // Before the first frame there is no repaint yet, so no GUI button either.
    ScenarioRun early = runScenario(R"({"scene": "panel", "steps": [{"tap": {"gui": "Fire"}}]})");
    EXPECT_EQ(early.code, 4) << early.out;
}

TEST_F(ScenarioVerbs, TiltStaysUntilChangedAndKeysArePressedForOneFrame) {
    auto l =
        run(R"({"tilt": [0.5, 0, -1]}, {"frames": 3}, {"dump": ["object:probe/ScenarioProbe.tilt"]},
                    {"tilt": [0, 0, 0]}, {"frames": 2},
                    {"key": "Q"}, {"frames": 3}, {"key": "back"}, {"frames": 1}, {"key": "escape"}, {"frames": 1},)" +
            dumpProbe({"tilt", "qDowns", "qHeldFrames", "backDowns"}) + R"(, {"dump": ["object:rider.position"]})");
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], R"({"frame": 3, "object:probe/ScenarioProbe.tilt": [0.5000, 0.0000, -1.0000]})");
    EXPECT_EQ(l[1], R"({"frame": 10, "object:probe/ScenarioProbe.tilt": [0.0000, 0.0000, 0.0000], )"
                    R"("object:probe/ScenarioProbe.qDowns": 1, "object:probe/ScenarioProbe.qHeldFrames": 1, )"
                    R"("object:probe/ScenarioProbe.backDowns": 2})");
    // Three frames at 0.5 sideways, one forward for "q", one up for each back key.
    EXPECT_EQ(l[2], R"({"frame": 10, "object:rider.position": [1.5000, 2.0000, 1.0000]})");
}

TEST_F(ScenarioVerbs, AHeldKeyStaysDownWhileTheStepsAfterItRun) {
    // Down before frame 0, up after frame 4: across a frames step and a tap. Pressed again
    // while held (back is escape) it stays down until the later end, and goes down once.
    auto l = run(R"({"key": "q", "hold": 5}, {"frames": 2},)" + dumpProbe({"qDowns", "qHeldFrames"}) +
                 R"(, {"tap": {"x": 700, "y": 540}},)" + dumpProbe({"qHeldFrames", "touchesBegan"}) +
                 R"(, {"frames": 3},)" + dumpProbe({"qDowns", "qHeldFrames"}) +
                 R"(, {"key": "back", "hold": 4}, {"frames": 1}, {"key": "escape"}, {"key": "q", "hold": 2},
                    {"key": "q"}, {"frames": 6},)" +
                 dumpProbe({"qDowns", "qHeldFrames", "backDowns"}) + R"(, {"key": "q", "hold": 3})");
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0],
              R"({"frame": 2, "object:probe/ScenarioProbe.qDowns": 1, "object:probe/ScenarioProbe.qHeldFrames": 2})");
    EXPECT_EQ(
        l[1],
        R"({"frame": 5, "object:probe/ScenarioProbe.qHeldFrames": 5, "object:probe/ScenarioProbe.touchesBegan": 1})");
    EXPECT_EQ(l[2],
              R"({"frame": 8, "object:probe/ScenarioProbe.qDowns": 1, "object:probe/ScenarioProbe.qHeldFrames": 5})");
    EXPECT_EQ(l[3],
              R"({"frame": 15, "object:probe/ScenarioProbe.qDowns": 2, "object:probe/ScenarioProbe.qHeldFrames": 7, )"
              R"("object:probe/ScenarioProbe.backDowns": 1})");
    // A hold that outlasts the file ends with it: the run is done, the key still down.
    EXPECT_EQ(l[4].rfind(R"({"done": true, "frames": 15,)", 0), 0u) << l[4];
}

TEST_F(ScenarioVerbs, UntilLooksBeforeEachFrame) {
    auto l = run(R"({"until": {"label": "^Welcome"}, "max_frames": 5}, {"dump": ["time"]},
                    {"until": {"label": "^Score 0$"}, "max_frames": 5}, {"dump": ["time"]},
                    {"call": {"object": "probe", "component": "ScenarioProbe", "action": "Punch", "args": [7]}},
                    {"until": {"label": "Score 7"}, "max_frames": 5}, {"dump": ["time"]},
                    {"store": {"cash": 3}},
                    {"until": {"store": {"cash": 3, "unset": 0}}, "max_frames": 1}, {"dump": ["time"]},
                    {"until": {"value": {"object:probe/ScenarioProbe.framesSeen": 4, "ScenarioProbe.hits": 7}},
                     "max_frames": 10}, {"dump": ["time"]})");
    ASSERT_EQ(l.size(), 6u);
    // The retained UI's text is there before any frame; the GUI label after the first
    // repaint; the new score after the next; the store at once.
    EXPECT_EQ(l[0], R"({"frame": 0, "time": {"time": 0.0000, "scale": 1.0000}})");
    EXPECT_EQ(l[1], R"({"frame": 1, "time": {"time": 0.0167, "scale": 1.0000}})");
    EXPECT_EQ(l[2], R"({"frame": 2, "time": {"time": 0.0333, "scale": 1.0000}})");
    EXPECT_EQ(l[3], R"({"frame": 2, "time": {"time": 0.0333, "scale": 1.0000}})");
    EXPECT_EQ(l[4], R"({"frame": 4, "time": {"time": 0.0667, "scale": 1.0000}})");

    // A label that never shows runs out of frames: exit 3, and no done line.
    ScenarioRun r = runScenario(R"({"scene": "panel", "steps": [{"until": {"label": "Game Over"}, "max_frames": 4}]})");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, R"({"error": "step 0: until: the condition did not hold within 4 frames"})"
                     "\n");
}

TEST_F(ScenarioVerbs, UntilShownWaitsOnWhatTheRetainedUiShows) {
    auto l =
        run(R"({"until": {"shown": {"PlayButton": true, "HiddenButton": false, "Nowhere": false}}, "max_frames": 1},
                    {"dump": ["time"]})");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], R"({"frame": 0, "time": {"time": 0.0000, "scale": 1.0000}})");
    // A hidden element stays hidden: the wait runs out, named.
    ScenarioRun r =
        runScenario(R"({"scene": "panel", "steps": [{"until": {"shown": {"HiddenButton": true}}, "max_frames": 3}]})");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, R"({"error": "step 0: until: the condition did not hold within 3 frames"})"
                     "\n");
    ScenarioRun bad =
        runScenario(R"({"scene": "panel", "steps": [{"until": {"shown": {"PlayButton": 1}}, "max_frames": 3}]})");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find(R"(until \"shown\" \"PlayButton\" must be true or false)"), std::string::npos) << bad.out;
}

TEST_F(ScenarioVerbs, RepeatRunsWholePassesUntilItsConditionHolds) {
    // Each pass taps "Fire" (+10, three frames) and waits two: the condition is looked at
    // before each pass, so it stops after the third, not in the middle of a tap.
    auto l = run(R"({"frames": 1},
                    {"repeat": [{"tap": {"gui": "Fire"}}, {"frames": 2}],
                     "until": {"value": {"ScenarioProbe.hits": 30}}, "max_frames": 100},
                    {"dump": ["time", "ScenarioProbe.hits"]},
                    {"repeat": [{"frames": 1}], "until": {"value": {"ScenarioProbe.hits": 30}}, "max_frames": 1},
                    {"dump": ["time"]})");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], R"({"frame": 16, "time": {"time": 0.2667, "scale": 1.0000}, "ScenarioProbe.hits": 30})");
    EXPECT_EQ(l[1], R"({"frame": 16, "time": {"time": 0.2667, "scale": 1.0000}})");  // held already: no pass

    // A counted repeat: four taps, a dump after each.
    l = run(R"({"frames": 1}, {"repeat": [{"tap": {"gui": "Fire"}}, {"dump": ["ScenarioProbe.hits"]}], "times": 4})");
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], R"({"frame": 4, "ScenarioProbe.hits": 10})");
    EXPECT_EQ(l[3], R"({"frame": 13, "ScenarioProbe.hits": 40})");

    // Out of frames: exit 3 and the step named. The limit is checked before a pass, so
    // the last pass may run past it (here two passes of three frames for a limit of 4).
    ScenarioRun r = runScenario(R"({"scene": "panel", "steps": [{"frames": 1},
        {"repeat": [{"frames": 3}], "until": {"label": "Game Over"}, "max_frames": 4}, {"dump": ["time"]}]})");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, R"({"error": "step 1: repeat: the condition did not hold within 4 frames"})"
                     "\n");

    // A step inside that cannot act names its pass and its place in the repeat.
    r = runScenario(R"({"scene": "panel", "steps": [{"frames": 1},
        {"repeat": [{"tap": {"gui": "Fire"}}, {"tap": {"ui": "HiddenButton"}}], "until": {"label": "Game Over"},
         "max_frames": 40}]})");
    EXPECT_EQ(r.code, 4);
    EXPECT_NE(r.out.find(R"(step 1: repeat pass 1, its step 1: tap: no visible retained-UI element)"),
              std::string::npos)
        << r.out;
}

TEST_F(ScenarioVerbs, DumpsTheGuiDrawListAndTheVisibleRetainedUi) {
    auto l = run(R"({"frames": 1}, {"dump": ["gui"]}, {"dump": ["ui"]})");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(
        l[0],
        R"({"frame": 1, "gui": [)"
        R"({"kind": "button", "rect": [100.0000, 100.0000, 200.0000, 80.0000], "texture": "", "text": "Fire"}, )"
        R"({"kind": "button", "rect": [400.0000, 100.0000, 100.0000, 100.0000], "texture": "pauseButton", "text": ""}, )"
        R"({"kind": "label", "rect": [0.0000, 0.0000, 300.0000, 40.0000], "texture": "", "text": "Score 0"}]})");
    // HiddenButton is inactive: not listed.
    EXPECT_EQ(l[1],
              R"({"frame": 1, "ui": [)"
              R"({"object": "PlayButton", "rect": [600.0000, 500.0000, 200.0000, 100.0000], "text": "Play"}, )"
              R"({"object": "Banner", "rect": [0.0000, 600.0000, 400.0000, 50.0000], "text": "Welcome rider"}]})");
}

TEST_F(ScenarioVerbs, ScreenshotsUseTheRenderWhenThereIsOne) {
    struct Case {
        const char* name;
        bool haveRenderer;
        app::ScreenshotResult result;
        int code;
        const char* output;  // first line
    };
    using K = app::ScreenshotResult::Kind;
    const Case cases[] = {
        {"headless",
         false,
         {},
         0,
         R"({"frame": 1, "note": "screenshot \"shot.png\" skipped: no offscreen rendering in this run"})"},
        {"no_driver",
         true,
         {K::Unavailable, "no GL context"},
         0,
         R"({"frame": 1, "note": "screenshot \"shot.png\" skipped: no GL context"})"},
        {"written", true, {K::Written, ""}, 0, R"({"frame": 1, "screenshot": "shot.png"})"},
        {"failed", true, {K::Failed, "disk full"}, 4, R"({"error": "step 1: screenshot \"shot.png\": disk full"})"},
        // A renderer that has to step the game to draw: its frames count from then on.
        {"drawn_by_running_a_frame", true, {K::Written, "", 1}, 0, R"({"frame": 2, "screenshot": "shot.png"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::ScenarioOptions opts = fixtureOptions();
        std::vector<std::string> asked;
        int frameSeen = -1;
        if (c.haveRenderer)
            opts.screenshot = [&](Engine& e, const std::string& file) {
                asked.push_back(file);
                frameSeen = static_cast<int>(e.clock().frameCount());
                e.runFrames(c.result.framesRun);
                return c.result;
            };
        ScenarioRun r = runScenario(
            R"({"scene": "panel", "steps": [{"frames": 1}, {"screenshot": "shot.png"}, {"dump": ["time"]}]})", opts);
        EXPECT_EQ(r.code, c.code);
        auto l = outputLines(r.out);
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0], c.output);
        if (c.code == 0) {
            ASSERT_EQ(l.size(), 3u);
            EXPECT_EQ(l[1].substr(0, 12), l[0].substr(0, 12)) << "the next line counts the renderer's frames";
        }
        EXPECT_EQ(asked, c.haveRenderer ? std::vector<std::string>{"shot.png"} : std::vector<std::string>{});
        if (c.haveRenderer) {
            EXPECT_EQ(frameSeen, 1);
        }
    }
}

}  // namespace
}  // namespace kr::test
