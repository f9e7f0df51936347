/*
 * Feeds scenario JSON, from sample files or inline text, to the runner and checks the exit code
 * and the printed lines, often character for character. A finished run exits 0 and closes with a
 * "done" line; a malformed file exits 2, an "until" that runs out of frames 3, and a step that
 * fails while running 4. The probe component supplies the fields and actions the steps read, set
 * and call. Its class-wide values live as long as the process, so the fixture resets the class
 * registry after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/scenario/scenario_runner.h"
#include "app/scenario_fixture.h"
#include "app/scenario_probe.h"
#include "platform/core/class_registry.h"

namespace kr::test {
namespace {

std::vector<std::string> lines(const std::string& text) { return outputLines(text); }

class ScenarioRunnerTest : public ::testing::Test {
protected:
    // hits and mode are static and would otherwise carry one test's values into the next.
    void TearDown() override { ClassRegistry::instance().resetAll(); }
};

TEST_F(ScenarioRunnerTest, SampleFilePrintsWhatThePlayerWouldSee) {
    ScenarioRun r = runScenarioFileNamed("probe_walk.json");
    ASSERT_EQ(r.code, 0) << r.out;
    auto l = lines(r.out);
    ASSERT_EQ(l.size(), 5u) << r.out;
    // Floats are printed with four decimals: a time of 0.0333 after two frames is 2/60 of a
    // second.
    EXPECT_EQ(l[0], R"({"frame": 2, "scene": "boot", "store": {"bikeMesh": "red", "cash": 40}, )"
                    R"("time": {"time": 0.0333, "scale": 1.0000}, "object:probe/ScenarioProbe.framesSeen": 2, )"
                    R"("object:rider.position": [0.0000, 0.0000, 0.0000]})");
    // The probe loads "arena" in its fifth frame; the load lands at the end of that frame.
    EXPECT_EQ(l[1], R"({"frame": 5, "scene": "arena", "ScenarioProbe.hits": 3, "ScenarioProbe.mode": "Pause", )"
                    R"("object:car.position": [2.0000, 0.0000, 10.0000], "object:rider.position": null})");
    // A screenshot that cannot be taken leaves a note in the output and does not fail the run: the
    // exit code checked above is still 0.
    EXPECT_EQ(l[2], R"({"frame": 9, "note": "screenshot \"walk.png\" skipped: no offscreen rendering in this run"})");
    EXPECT_EQ(l[3], R"({"frame": 9, "store": {"bikeMesh": "red", "cash": 90, "level": 2}})");
    // rfind with position 0 is a starts-with test. The hash value itself is not pinned here, so a
    // change in what is hashed does not break this line.
    EXPECT_EQ(l[4].rfind(R"({"done": true, "frames": 9, "scene": "arena", "hash": ")", 0), 0u) << l[4];
    // The same line with an empty hash, plus 16, fixes the length of the hash at 16 characters.
    EXPECT_EQ(l[4].size(), std::string(R"({"done": true, "frames": 9, "scene": "arena", "hash": ""})").size() + 16);
}

TEST_F(ScenarioRunnerTest, SecondRunIsByteIdenticalAndTheHashFollowsTheState) {
    ScenarioRun a = runScenarioFileNamed("probe_walk.json");
    ScenarioProbe::hits = 77;  // left over from a previous run: the runner resets it
    ScenarioRun b = runScenarioFileNamed("probe_walk.json");
    ASSERT_EQ(a.code, 0);
    EXPECT_EQ(a.out, b.out);
    // Every input verb, GUI and UI dumps and a label wait: the same bytes again.
    ScenarioRun play = runScenarioFileNamed("panel_play.json");
    ASSERT_EQ(play.code, 0) << play.out;
    EXPECT_NE(play.out.find("\"ScenarioProbe.hits\": 14"), std::string::npos) << play.out;
    EXPECT_EQ(runScenarioFileNamed("panel_play.json").out, play.out);

    // The first two scenarios differ only in the value written to hits after the last frame, so a
    // different hash must come from that field. The third writes the same value as the first but
    // runs one frame more.
    const char* base = R"({"steps": [{"frames": 3}, {"set": {"ScenarioProbe.hits": 1}}]})";
    const char* other = R"({"steps": [{"frames": 3}, {"set": {"ScenarioProbe.hits": 2}}]})";
    const char* moreFrames = R"({"steps": [{"frames": 4}, {"set": {"ScenarioProbe.hits": 1}}]})";
    std::string h = lines(runScenario(base).out).back();
    EXPECT_EQ(lines(runScenario(base).out).back(), h);
    // Frame count and scene are the same in both runs, and character 40 lies before the hash, so
    // the tails compared here can differ only in the hash.
    EXPECT_NE(lines(runScenario(other).out).back().substr(40), h.substr(40));
    // Compares the whole output, which includes the frame count, 4 against 3.
    EXPECT_NE(lines(runScenario(moreFrames).out), lines(runScenario(base).out));
}

// The game asking to end (the quit dialog's Yes) ends the run after that frame, as the
// window would close: the remaining steps do not run, and the done line says so.
TEST_F(ScenarioRunnerTest, TheGameAskingToQuitEndsTheRunAfterThatFrame) {
    ScenarioRun r = runScenario(R"({"scene": "boot", "steps": [
        {"frames": 2},
        {"call": {"object": "probe", "component": "ScenarioProbe", "action": "Quit"}},
        {"frames": 1},
        {"frames": 50},
        {"dump": ["scene"]}]})");
    ASSERT_EQ(r.code, 0) << r.out;
    auto l = lines(r.out);
    // The call runs no frame itself, so the run ends at 2 + 1 = 3 frames. A second line would mean
    // that the dump after the 50 frames had still run.
    ASSERT_EQ(l.size(), 1u) << r.out;
    EXPECT_EQ(l[0].rfind(R"({"done": true, "frames": 3, "scene": "boot", "hash": ")", 0), 0u) << l[0];
    EXPECT_NE(l[0].find(R"("quit": true)"), std::string::npos) << l[0];
}

// Steps are numbered from 0, so the "until" is step 1. No step raises hits to 5, and the wait uses
// up its 20 frames. The output is compared whole: the error is the only line, with no "done" after
// it.
TEST_F(ScenarioRunnerTest, UntilRunningOutOfFramesExitsThree) {
    ScenarioRun r =
        runScenario(R"({"steps": [{"frames": 1}, {"until": {"value": {"ScenarioProbe.hits": 5}}, "max_frames": 20}]})");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, R"({"error": "step 1: until: the condition did not hold within 20 frames"})"
                     "\n");
}

TEST_F(ScenarioRunnerTest, MalformedFilesExitTwoBeforeAnythingRuns) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Where a case has a valid dump as step 0 and its mistake in step 1, a runner that checked
    // steps only on reaching them would print the dump first. Mistakes outside the steps are
    // reported as "scenario file:", those inside as "step N:".
    const Case cases[] = {
        {R"({"steps": [{"dump": ["scene"]}, {"frames": "x"}]})",
         R"({"error": "step 1: frames must be an integer >= 0"})"},
        {R"({"scene": "moon", "steps": [{"dump": ["scene"]}]})",
         R"({"error": "scenario file: unknown scene \"moon\""})"},
        {R"({"steps": [{"dump": ["scene"]}, {"until": {"scene": "mars"}, "max_frames": 2}]})",
         R"({"error": "step 1: until: unknown scene \"mars\""})"},
        {"not json", R"({"error": "scenario file: not valid JSON"})"},
    };
    for (const Case& c : cases) {
        ScenarioRun r = runScenario(c.text);
        EXPECT_EQ(r.code, 2) << c.text;
        // Equality, not a search, is what shows that no dump line came out before the error.
        EXPECT_EQ(r.out, std::string(c.error) + "\n") << c.text;
    }
}

// These files are well formed, and their mistakes show only when a step meets the live scene: a
// missing object or component, or a value that the field or action cannot take. Punch takes an
// int, for example, so "hard" is refused.
TEST_F(ScenarioRunnerTest, OtherFailuresExitFourNamingTheStep) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // The messages are JSON text on the output: quotes come escaped.
    const Case cases[] = {
        {R"({"steps": [{"call": {"object": "ghost", "component": "ScenarioProbe", "action": "Reset"}}]})",
         R"(step 0: call: no object named \"ghost\")"},
        {R"({"steps": [{"call": {"object": "rider", "component": "ScenarioProbe", "action": "Reset"}}]})",
         R"(step 0: call: object \"rider\" has no ScenarioProbe component)"},
        {R"({"steps": [{"call": {"object": "probe", "component": "ScenarioProbe", "action": "Punch", "args": ["hard"]}}]})",
         "refused its arguments"},
        {R"({"steps": [{"frames": 1}, {"set": {"ScenarioProbe.hits": "many"}}]})",
         R"(step 1: set: \"ScenarioProbe.hits\" cannot take the value many)"},
        {R"({"steps": [{"set": {"object:car/ScenarioProbe.count": 1}}]})", R"(step 0: set: no object named \"car\")"},
        {R"({"steps": [{"set": {"object:probe.position": 3}}]})", "takes [x, y, z]"},
    };
    for (const Case& c : cases) {
        ScenarioRun r = runScenario(c.text);
        EXPECT_EQ(r.code, 4) << c.text;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
        // A failed step ends the run without a "done" line, so a reader of the output cannot
        // mistake it for a finished one.
        EXPECT_EQ(r.out.find("\"done\""), std::string::npos) << r.out;
    }
}

TEST_F(ScenarioRunnerTest, SetWritesEveryKindOfFieldAndObjectReferencesByName) {
    ScenarioRun r = runScenario(R"({"steps": [
        {"set": {"object:probe/ScenarioProbe.count": 4, "object:probe/ScenarioProbe.speed": 2,
                 "object:probe/ScenarioProbe.armed": true, "object:probe/ScenarioProbe.label": "go",
                 "object:probe/ScenarioProbe.target": "rider", "object:rider.position": [1, 2, 3]}},
        {"call": {"object": "probe", "component": "ScenarioProbe", "action": "Rename", "args": ["set by call"]}},
        {"dump": ["object:probe/ScenarioProbe.count", "object:probe/ScenarioProbe.speed",
                  "object:probe/ScenarioProbe.armed", "object:probe/ScenarioProbe.label",
                  "object:probe/ScenarioProbe.target", "object:rider.position"]},
        {"set": {"object:probe/ScenarioProbe.target": ""}},
        {"dump": ["object:probe/ScenarioProbe.target"]}]})");
    ASSERT_EQ(r.code, 0) << r.out;
    auto l = lines(r.out);
    // No step runs a frame, so the writes are visible at frame 0. The integer 2 written to the
    // float speed reads back as 2.0000, and the label holds the text from Rename because that call
    // comes after the "set". A reference is written and dumped as the object's name.
    EXPECT_EQ(l[0],
              R"({"frame": 0, "object:probe/ScenarioProbe.count": 4, "object:probe/ScenarioProbe.speed": 2.0000, )"
              R"("object:probe/ScenarioProbe.armed": true, "object:probe/ScenarioProbe.label": "set by call", )"
              R"("object:probe/ScenarioProbe.target": "rider", "object:rider.position": [1.0000, 2.0000, 3.0000]})");
    EXPECT_EQ(l[1], R"({"frame": 0, "object:probe/ScenarioProbe.target": ""})");
}

TEST_F(ScenarioRunnerTest, FlushWritesTheDataFolderAndTheNextRunStartsFromWhatItHolds) {
    // The process id keeps test processes running at the same time out of each other's folder, and
    // the removal clears what an earlier, aborted run may have left under the same name.
    auto dir = std::filesystem::temp_directory_path() / ("kr_scenario_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // cash comes from the scenario's starting store and bike from a step, so finding both in the
    // file shows that the flush writes the whole store, not just the step's change.
    const char* first = R"({"store": {"cash": 5}, "steps": [{"store": {"bike": "blue"}, "flush": true}]})";
    ASSERT_EQ(runScenario(first, dir.string()).code, 0);
    std::ifstream f(dir / "progress.json");
    std::stringstream saved;
    saved << f.rdbuf();
    EXPECT_NE(saved.str().find("\"bike\": \"blue\""), std::string::npos) << saved.str();
    EXPECT_NE(saved.str().find("\"cash\": 5"), std::string::npos) << saved.str();

    // A folder is a player's progress: the next run sees what the last one saved.
    ScenarioRun second = runScenario(R"({"steps": [{"dump": ["store"]}]})", dir.string());
    // This scenario sets no store values of its own, so both entries can only come from the
    // folder.
    EXPECT_EQ(lines(second.out).at(0), R"({"frame": 0, "store": {"bike": "blue", "cash": 5}})");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kr::test
