// A recorded session played back frame by frame: the same end state as the scenario
// runner's, again after a restart, and the verdict on the recorded hash.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/replay/replay_session.h"
#include "app/replay_recording.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario_fixture.h"
#include "app/scenario_probe.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kr::test {
namespace {

// Pulls the final hash out of the runner's output. A dot does not match a newline in this regex
// grammar, so "done": true and the hash must stand on one output line. With no such line the
// result is an empty string.
std::string doneHash(const std::string& runnerOutput) {
    std::smatch m;
    static const std::regex re("\"done\": true.*\"hash\": \"([0-9a-f]{16})\"");
    return std::regex_search(runnerOutput, m, re) ? m[1].str() : "";
}

// Takes scenario text through parser, tape and start, leaving the session at frame 0. Null means
// the text did not parse or could not become a tape; a failed start is reported by its EXPECT, but
// the session still comes back. gtest's ASSERT macros return no value, so they cannot be used in
// this function.
std::unique_ptr<app::ReplaySession> sessionOf(const std::string& text, const app::ScenarioOptions& opts) {
    app::ParsedScenario p = app::parseScenario(text);
    EXPECT_TRUE(p.scenario) << p.error.message();
    if (!p.scenario) return nullptr;
    app::TapeResult t = app::tapeFromScenario(*p.scenario);
    EXPECT_TRUE(t.tape) << t.error.message();
    if (!t.tape) return nullptr;
    auto s = std::make_unique<app::ReplaySession>(*p.scenario, *t.tape, opts);
    int code = 0;
    std::string error;
    EXPECT_TRUE(s->start(code, error)) << error;
    return s;
}

// One recording is made for the suite and shared. The tests read it through a const reference and
// edit copies of its text, so neither changes what the other sees.
class ReplaySessionTest : public ::testing::Test {
protected:
    // 400 frames run past frame 340, where the script lets go of the right arrow, so no key or
    // finger is still down when the hash is taken.
    static void SetUpTestSuite() { session_ = new RecordedSession(recordEndlessSession(400)); }
    static void TearDownTestSuite() { delete session_; }
    static RecordedSession* session_;
};
RecordedSession* ReplaySessionTest::session_ = nullptr;

TEST_F(ReplaySessionTest, EndsWithTheRecordedHashAsTheRunnerDoesAndAgainAfterARestart) {
    const RecordedSession& rec = *session_;
    ASSERT_EQ(rec.frames, 400);
    ASSERT_NE(rec.text.find("\"hash\":\"" + rec.hash + "\""), std::string::npos) << rec.text.substr(0, 300);

    ScenarioRun runner = runScenario(rec.text, gameOptions());
    ASSERT_EQ(runner.code, 0) << runner.out;
    EXPECT_EQ(doneHash(runner.out), rec.hash) << "the runner replays the recording to its end state";

    auto s = sessionOf(rec.text, gameOptions());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->total(), 400);
    // Part of the way, then back to the beginning: the start state is rebuilt exactly.
    for (int i = 0; i < 100; ++i) s->step();
    EXPECT_EQ(s->frame(), 100);
    EXPECT_FALSE(s->finished());
    EXPECT_NE(s->verdict().kind, app::ReplayVerdict::Kind::Matches) << "100 frames in is not the end state";
    int code = 0;
    std::string error;
    // A second start on the same session must drop the 100 frames already played. The engine's
    // clock is checked besides the session's counter, because a reset counter over the old engine
    // would still end in another state.
    ASSERT_TRUE(s->start(code, error)) << error;
    EXPECT_EQ(s->frame(), 0);
    EXPECT_EQ(s->engine().clock().frameCount(), 0);
    s->runToEnd();
    EXPECT_TRUE(s->finished());
    EXPECT_EQ(s->frame(), 400);
    app::ReplayVerdict v = s->verdict();
    EXPECT_EQ(v.kind, app::ReplayVerdict::Kind::Matches) << app::verdictText(v);
    EXPECT_EQ(app::verdictText(v), "hash matches (" + rec.hash + ")");
    EXPECT_EQ(app::verdictExitCode(v), 0);
    s->step();
    EXPECT_EQ(s->frame(), 400) << "nothing runs past the end";
}

TEST_F(ReplaySessionTest, ATamperedHashOrInputDiffersAndAFileWithoutAHashSaysSo) {
    const RecordedSession& rec = *session_;
    std::string forged = std::string(16, '0');
    // The hash is plain hex digits, so it works as a regex without escaping. The input is
    // untouched, so the replay still ends on rec.hash.
    std::string tamperedHash = std::regex_replace(rec.text, std::regex(rec.hash), forged);
    auto s = sessionOf(tamperedHash, gameOptions());
    ASSERT_TRUE(s);
    s->runToEnd();
    app::ReplayVerdict v = s->verdict();
    EXPECT_EQ(v.kind, app::ReplayVerdict::Kind::Differs);
    EXPECT_EQ(app::verdictText(v), "hash differs: recorded " + forged + ", got " + rec.hash);
    EXPECT_EQ(app::verdictExitCode(v), 5);

    // The steering arrow's finger put down elsewhere: the ride ends elsewhere.
    std::string steered = rec.text;
    // If the recording wrote this number differently, the replacement below would change nothing
    // and the replay would match. It is the x of the finger put down at frame 230.
    ASSERT_NE(steered.find("\"x\":249.5"), std::string::npos) << rec.text;
    steered = std::regex_replace(steered, std::regex("\"x\":249\\.5"), "\"x\":640.5");
    s.reset();  // engines nest: the old game goes before the next is made
    s = sessionOf(steered, gameOptions());
    ASSERT_TRUE(s);
    s->runToEnd();
    v = s->verdict();
    EXPECT_EQ(v.kind, app::ReplayVerdict::Kind::Differs);
    EXPECT_EQ(v.recorded, rec.hash);
    EXPECT_NE(v.got, rec.hash);

    // The comma is cut together with the field so that the JSON stays valid, which needs the hash
    // to follow another field.
    std::string unhashed = std::regex_replace(rec.text, std::regex(", ?\"hash\": ?\"[0-9a-f]{16}\""), "");
    ASSERT_EQ(unhashed.find("\"hash\""), std::string::npos);
    // The right-hand side of the next assignment runs before the old session is freed, so without
    // this reset two engines would exist at once.
    s.reset();
    s = sessionOf(unhashed, gameOptions());
    ASSERT_TRUE(s);
    s->runToEnd();
    v = s->verdict();
    EXPECT_EQ(v.kind, app::ReplayVerdict::Kind::NotRecorded);
    EXPECT_EQ(app::verdictText(v), "no recorded hash in the file (the replay ended with " + rec.hash + ")");
    EXPECT_EQ(app::verdictExitCode(v), 6);
}

TEST(ReplayTape, FeedsTouchesTapsHoldsKeysTiltsAndRepeatsAsTheRunnerDoes) {
    // The small game's panel counts what the presses hit (PlayButton, Fire, the back key)
    // and steers its rider by the tilt: the end states agree only if every input went in
    // before the same frame, with the same finger.
    const std::string file = R"({"seed": 3, "scene": "panel", "steps": [
        {"frames": 3},
        {"touch": {"id": 0, "phase": "began", "x": 650.5, "y": 540.25}},
        {"tap": {"x": 700, "y": 540, "frames": 3}},
        {"frames": 2},
        {"touch": {"id": 0, "phase": "moved", "x": 660, "y": 545}},
        {"frames": 1},
        {"touch": {"id": 0, "phase": "ended", "x": 660, "y": 545}},
        {"tilt": [0.4, 0, 0]},
        {"hold": {"x": 180, "y": 130, "frames": 4}},
        {"key": "escape"}, {"key": "q"},
        {"frames": 5},
        {"tilt": [-0.2, 0.1, 0]},
        {"tap": {"x": 180, "y": 130}},
        {"repeat": [{"tap": {"x": 700, "y": 540}}, {"key": "q"}, {"frames": 1}], "times": 3},
        {"frames": 20},
        {"key": "q", "hold": 4}, {"tap": {"x": 700, "y": 540}}, {"frames": 2},
        {"key": "q", "hold": 9}, {"frames": 1},
        {"key": "space"}
    ]})";
    ScenarioRun runner = runScenario(file);
    ASSERT_EQ(runner.code, 0) << runner.out;
    std::string want = doneHash(runner.out);
    ASSERT_FALSE(want.empty()) << runner.out;
    // Copied now because the count is a static field that the replay below writes too.
    const int runnerHits = ScenarioProbe::hits;
    EXPECT_GT(runnerHits, 0) << "the presses reached the panel's buttons";

    auto s = sessionOf(file, fixtureOptions());
    ASSERT_TRUE(s);
    // A tap or hold of n frames takes n + 1: the 3-frame tap adds 4, the hold of 4 adds 5, and a
    // tap without a length, 2 frames by default, adds 3. Three passes of such a tap and one frame
    // make 3 * 4 = 12. Touches, tilts and keys add none, and the sum is 61.
    EXPECT_EQ(s->total(), 3 + 4 + 2 + 1 + 5 + 5 + 3 + 3 * (3 + 1) + 20 + 3 + 2 + 1);
    s->runToEnd();
    EXPECT_EQ(ScenarioProbe::hits, runnerHits);
    EXPECT_EQ(s->verdict().got, want);

    // Held keys too: "q" down in as many frames (one for each bare press, four across the
    // tap, one of nine before the file ends).
    ScenarioRun dumped =
        runScenario(file.substr(0, file.rfind(']')) + R"(, {"dump": ["object:probe/ScenarioProbe.qHeldFrames"]}]})");
    // The dump step was spliced in before the last bracket, which closes the steps. Nine is 1 for
    // the first q, 3 for the repeat, 4 for the hold that ends within the 5 frames after it, and 1
    // for the last hold.
    ASSERT_EQ(dumped.code, 0) << dumped.out;
    EXPECT_NE(dumped.out.find(R"("object:probe/ScenarioProbe.qHeldFrames": 9})"), std::string::npos) << dumped.out;
    // A tape refuses dump steps, so the replay's count is read from the component in its own
    // world.
    GameObject* probe = nullptr;
    for (GameObject* go : s->engine().world().objects())
        if (go->name() == "probe") probe = go;
    ASSERT_TRUE(probe);
    ASSERT_TRUE(probe->getComponent<ScenarioProbe>());
    EXPECT_EQ(probe->getComponent<ScenarioProbe>()->qHeldFrames, 9);
}

TEST(ReplayTape, RefusesStepsThatAreNotInputNamingTheStep) {
    struct Case {
        const char* step;
        const char* verb;
    };
    for (Case c :
         {Case{R"({"until": {"scene": "arena"}, "max_frames": 10})", "until"}, Case{R"({"dump": ["scene"]})", "dump"},
          Case{R"({"set": {"object:probe/ScenarioProbe.count": 2}})", "set"},
          Case{R"({"store": {"cash": 5}})", "store"}, Case{R"({"screenshot": "a.png"})", "screenshot"},
          Case{R"({"tap": {"ui": "PlayButton"}})", "PlayButton"},
          Case{R"({"repeat": [{"frames": 1}], "until": {"scene": "arena"}, "max_frames": 10})", "repeat until"},
          Case{R"({"repeat": [{"frames": 1}, {"dump": ["scene"]}], "times": 2})",
               "repeat pass 1, its step 1: \"dump\""}}) {
        // The leading wait puts the case at index 1, so the step checked below cannot be just a
        // zero default.
        std::string file = std::string(R"({"scene": "panel", "steps": [{"frames": 2}, )") + c.step + "]}";
        app::ParsedScenario p = app::parseScenario(file);
        ASSERT_TRUE(p.scenario) << c.step << ": " << p.error.message();
        app::TapeResult t = app::tapeFromScenario(*p.scenario);
        EXPECT_FALSE(t.tape) << c.step;
        // A step inside a repeat is filed under the repeat's own index; the message adds the pass
        // and the inner step.
        EXPECT_EQ(t.error.step, 1u) << c.step;
        EXPECT_NE(t.error.message().find(c.verb), std::string::npos) << t.error.message();
    }
}

TEST(ReplayTape, TheRecordedHashIsCheckedWhenTheFileIsRead) {
    // One fault each: too short, a number instead of a string, upper-case digits, and 17 digits
    // instead of 16.
    for (const char* bad : {R"("abc")", "12", R"("0123456789ABCDEF")", R"("0123456789abcdef0")"}) {
        app::ParsedScenario p = app::parseScenario(std::string(R"({"hash": )") + bad + R"(, "steps": []})");
        EXPECT_FALSE(p.scenario) << bad;
        EXPECT_NE(p.error.message().find("\"hash\""), std::string::npos) << p.error.message();
    }
    app::ParsedScenario ok = app::parseScenario(R"({"hash": "0123456789abcdef", "steps": [{"frames": 1}]})");
    ASSERT_TRUE(ok.scenario) << ok.error.message();
    EXPECT_EQ(ok.scenario->hash, "0123456789abcdef");
}

}  // namespace
}  // namespace kr::test
