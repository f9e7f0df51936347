// Recordings that use the keys bound to on-screen controls, and recordings of the menus
// by keyboard alone, replay to the state the session ended in, by the runner and by a
// replay alike.
#include <gtest/gtest.h>

#include <regex>

#include "app/replay/replay_session.h"
#include "app/replay_recording.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario_fixture.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/core/engine.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "state/run_states.h"

namespace kr::test {
namespace {

struct Replayed {
    int runnerCode = -1;
    std::string runnerOut, runnerScene, runnerHash;
    std::string replayScene;
    app::ReplayVerdict verdict;
};

Replayed replayBothWays(const std::string& text) {
    Replayed r;
    ScenarioRun run = runScenario(text, gameOptions());
    r.runnerCode = run.code;
    r.runnerOut = run.out;
    std::smatch m;
    static const std::regex done("\"done\": true.*\"scene\": \"([^\"]*)\", \"hash\": \"([0-9a-f]{16})\"");
    if (std::regex_search(run.out, m, done)) r.runnerScene = m[1].str(), r.runnerHash = m[2].str();

    app::ParsedScenario p = app::parseScenario(text);
    EXPECT_TRUE(p.scenario) << p.error.message();
    if (!p.scenario) return r;
    app::TapeResult t = app::tapeFromScenario(*p.scenario);
    EXPECT_TRUE(t.tape) << t.error.message();
    if (!t.tape) return r;
    app::ReplaySession s(*p.scenario, *t.tape, gameOptions());
    int code = 0;
    std::string error;
    EXPECT_TRUE(s.start(code, error)) << error;
    if (!s.started()) return r;
    s.runToEnd();
    r.replayScene = s.engine().scenes().activeName();
    r.verdict = s.verdict();
    return r;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ReplayKeys, KeysBoundToTheOnScreenControlsReplayToTheRecordedHash) {
    // 330 frames: the right arrow goes down at 300 and is still held when the session ends.
    RecordedSession rec = recordEndlessSession(330);
    ASSERT_EQ(rec.frames, 330);
    // Each key once, with how long it was down; the controls' fingers not at all.
    EXPECT_TRUE(has(rec.text, R"({"key":"j","hold":3})")) << rec.text;
    EXPECT_TRUE(has(rec.text, R"({"key":"space","hold":2})")) << "the countdown's presses\n" << rec.text;
    EXPECT_TRUE(has(rec.text, R"({"key":"space"})")) << "the tap between two frames\n" << rec.text;
    EXPECT_TRUE(has(rec.text, R"({"key":"right","hold":30})")) << "held to the end\n" << rec.text;
    EXPECT_FALSE(std::regex_search(rec.text, std::regex(R"("id":[1-9][0-9]{2})"))) << rec.text;

    Replayed r = replayBothWays(rec.text);
    ASSERT_EQ(r.runnerCode, 0) << r.runnerOut;
    EXPECT_EQ(r.runnerHash, rec.hash) << r.runnerOut;
    EXPECT_EQ(r.verdict.kind, app::ReplayVerdict::Kind::Matches) << app::verdictText(r.verdict);

    // The steering key held one frame instead of thirty: a different ride, so the hold counts.
    std::string shorter =
        std::regex_replace(rec.text, std::regex(R"(\{"key":"right","hold":30\})"), R"({"key":"right"})");
    ASSERT_NE(shorter, rec.text);
    Replayed s = replayBothWays(shorter);
    ASSERT_EQ(s.runnerCode, 0) << s.runnerOut;
    EXPECT_NE(s.runnerHash, rec.hash);
    EXPECT_EQ(s.verdict.kind, app::ReplayVerdict::Kind::Differs) << app::verdictText(s.verdict);
}

TEST(ReplayKeys, ThePauseOfAWindowComingBackIntoFocusIsRecordedAndReplayed) {
    // The window's return issues the Pause command without a key: a replay that left it
    // out would ride on where the session stood under its pause card.
    app::Scenario start;
    start.seed = 7;
    start.scene = "endlessMode";
    RecordedSession rec = recordSession(start, 300, [](Input& in, int f) {
        if (f == 250) in.issueCommand(commands::kPause);
    });
    ASSERT_TRUE(has(rec.text, R"({"command":"Pause"})")) << rec.text;
    EXPECT_EQ(endlessmodeGraphics::gameMode, runstate::kPause) << "the session ended paused";
    Replayed r = replayBothWays(rec.text);
    ASSERT_EQ(r.runnerCode, 0) << r.runnerOut;
    EXPECT_EQ(r.runnerHash, rec.hash) << r.runnerOut;
    EXPECT_EQ(r.verdict.kind, app::ReplayVerdict::Kind::Matches) << app::verdictText(r.verdict);
    // Without it the replay rides on: another end.
    std::string without = std::regex_replace(rec.text, std::regex(R"(\{"command":"Pause"\},\n)"), "");
    ASSERT_NE(without, rec.text);
    EXPECT_NE(replayBothWays(without).runnerHash, rec.hash);
}

TEST(ReplayKeys, MenuNavigationByArrowsReturnAndThePadReplaysToTheSameSceneAndHash) {
    RecordedSession rec = recordMenuKeysSession();
    ASSERT_EQ(rec.scene, "bikeSelectLevel 2") << "the keys took the session through the menus";
    for (const char* step :
         {R"({"key":"down","hold":2})", R"({"key":"return","hold":3})", R"({"key":"down","hold":4})",
          R"({"key":"up","hold":2})", R"({"key":"escape","hold":3})", R"({"key":"gamepad a","hold":5})"})
        EXPECT_TRUE(has(rec.text, step)) << step << "\n" << rec.text;

    Replayed r = replayBothWays(rec.text);
    ASSERT_EQ(r.runnerCode, 0) << r.runnerOut;
    EXPECT_EQ(r.runnerScene, rec.scene);
    EXPECT_EQ(r.runnerHash, rec.hash) << r.runnerOut;
    EXPECT_EQ(r.replayScene, rec.scene);
    EXPECT_EQ(r.verdict.kind, app::ReplayVerdict::Kind::Matches) << app::verdictText(r.verdict);

    // Without the pad's press on Play the replay stays on the main menu.
    std::string noPlay = std::regex_replace(rec.text, std::regex(R"(\{"key":"gamepad a","hold":5\},)"), "");
    ASSERT_NE(noPlay, rec.text);
    Replayed s = replayBothWays(noPlay);
    EXPECT_EQ(s.runnerScene, "mainMenu3") << s.runnerOut;
    EXPECT_EQ(s.replayScene, "mainMenu3");
}

}  // namespace
}  // namespace kr::test
