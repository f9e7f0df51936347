#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "app/replay/replay_tape.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario/scenario_recorder.h"
#include "platform/core/log.h"

namespace kr::app {
namespace {

TEST(ScenarioRecorderText, FramesMergeAndInputPrecedesItsFrame) {
    ScenarioRecorder rec;
    rec.recordFrame(RecordedFrame{});  // before begin: ignored
    rec.begin({{"cash", int32_t(40)}, {"bike", std::string("red")}}, "mainMenu3", 9, 800, 600, "zh");
    rec.recordFrame(RecordedFrame{});
    rec.recordFrame(RecordedFrame{});
    // A fractional position that does not survive a float round trip through 600 - y.
    rec.recordFrame(RecordedFrame{{{0, ScenarioPhase::Began, 100.3f, 0.1f}}, {}, {}});
    rec.recordFrame(RecordedFrame{{{0, ScenarioPhase::Ended, 100.3f, 0.1f}}, Vec3(0.25f, 0, 0), {"back"}});
    rec.recordFrame(RecordedFrame{{}, Vec3(0.25f, 0, 0), {}});
    EXPECT_EQ(rec.frames(), 5);

    ParsedScenario p = parseScenario(rec.text());
    ASSERT_TRUE(p.scenario) << p.error.message() << "\n" << rec.text();
    const Scenario& s = *p.scenario;
    EXPECT_EQ(s.seed, 9u);
    EXPECT_EQ(s.width, 800);
    EXPECT_EQ(s.language, "zh");
    EXPECT_EQ(s.scene, "mainMenu3");
    EXPECT_EQ(std::get<int32_t>(s.store.at("cash")), 40);
    ASSERT_EQ(s.steps.size(), 7u) << rec.text();
    EXPECT_EQ(std::get<FramesStep>(s.steps[0].body).count, 2);
    auto& began = std::get<TouchStep>(s.steps[1].body);
    EXPECT_EQ(began.phase, ScenarioPhase::Began);
    EXPECT_EQ(static_cast<float>(600.0 - began.y), 0.1f) << "the replay must get the recorded float back exactly";
    EXPECT_EQ(static_cast<float>(began.x), 100.3f);
    EXPECT_EQ(std::get<FramesStep>(s.steps[2].body).count, 1);
    EXPECT_TRUE(std::get<TiltStep>(s.steps[3].body).tilt.bitEqual(Vec3(0.25f, 0, 0)));
    EXPECT_EQ(std::get<TouchStep>(s.steps[4].body).phase, ScenarioPhase::Ended);
    EXPECT_EQ(std::get<KeyStep>(s.steps[5].body).key, "back");
    EXPECT_EQ(std::get<FramesStep>(s.steps[6].body).count, 2) << "the frame of the events and the quiet one after";
}

TEST(ScenarioRecorderText, KeysAreWrittenWithHowLongTheyWereHeld) {
    struct Frame {
        std::vector<std::string> down, up, held;
    };
    const Frame frames[] = {
        {{"j"}, {}, {"j"}},                 // 0: j down
        {{}, {}, {"j"}},                    // 1
        {{"k"}, {"k"}, {"j"}},              // 2: k pressed and let go between two frames
        {{}, {"j"}, {}},                    // 3: j up after three frames
        {{"space"}, {}, {"space"}},         // 4
        {{"space"}, {"space"}, {"space"}},  // 5: let go and pressed again between two frames
        {{}, {"l"}, {"space"}},             // 6: l was down before the recording began
        {{}, {}, {"space"}},                // 7: space still down at the end
    };
    ScenarioRecorder rec;
    rec.begin({}, "", 1);
    for (const Frame& f : frames) {
        RecordedFrame r;
        r.keys = f.down;
        r.keysUp = f.up;
        r.keysHeld = f.held;
        rec.recordFrame(r);
    }
    const std::string steps = rec.text().substr(rec.text().find("\"steps\""));
    EXPECT_EQ(steps,
              "\"steps\": [\n"
              "  {\"key\":\"j\",\"hold\":3},\n  {\"frames\":2},\n  {\"key\":\"k\"},\n  {\"frames\":2},\n"
              "  {\"key\":\"space\"},\n  {\"frames\":1},\n  {\"key\":\"space\",\"hold\":3},\n  {\"frames\":3}\n]}\n");

    // Laid out for a replay, each key goes down before the frame it went down in and up
    // after its last held frame.
    ParsedScenario p = parseScenario(rec.text());
    ASSERT_TRUE(p.scenario) << p.error.message();
    TapeResult t = tapeFromScenario(*p.scenario);
    ASSERT_TRUE(t.tape) << t.error.message();
    EXPECT_EQ(t.tape->frames, 8);
    std::vector<std::tuple<std::string, int, int>> keys;
    for (const TapeInput& in : t.tape->inputs) keys.emplace_back(in.key, in.frame, in.hold);
    EXPECT_EQ(keys, (std::vector<std::tuple<std::string, int, int>>{
                        {"j", 0, 3}, {"k", 2, 1}, {"space", 4, 1}, {"space", 5, 3}}));
}

TEST(ScenarioRecorderText, WriteFailsCleanlyOnABadPath) {
    ScenarioRecorder rec;
    rec.begin({}, "", 1);
    log::setQuiet(true);
    EXPECT_FALSE(rec.write("/nonexistent-folder/x/rec.json"));
    log::setQuiet(false);
}

// A disk that fills up before the session ends (here: the temp file cannot be made) keeps
// what the last checkpoint wrote, whole, and a later write that works replaces it.
TEST(ScenarioRecorderText, AFailedLastWriteKeepsTheCheckpointedSession) {
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / ("kr_rec_checkpoint_" + std::to_string(::getpid()) + ".json");
    const fs::path tmp = path.string() + ".tmp";
    ScenarioRecorder rec;
    rec.begin({}, "endlessMode", 3);
    auto press = [&](const char* key) { rec.recordFrame(RecordedFrame{{}, {}, {key}, {}, {}}); };
    press("j");
    for (int i = 0; i < 9; ++i) rec.recordFrame(RecordedFrame{});
    log::setQuiet(true);
    ASSERT_TRUE(rec.checkpoint(path.string()));
    EXPECT_EQ(rec.framesKept(), 10);
    press("k");
    fs::create_directories(tmp);  // stands in for a full disk
    std::ofstream(tmp / "keep") << "x";
    rec.setFinalHash("0123456789abcdef");
    EXPECT_FALSE(rec.write(path.string()));
    EXPECT_FALSE(rec.checkpoint(path.string()));
    log::setQuiet(false);
    EXPECT_EQ(rec.framesKept(), 10);
    std::ifstream in(path);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ParsedScenario p = parseScenario(kept);
    ASSERT_TRUE(p.scenario) << p.error.message() << "\n" << kept;
    EXPECT_NE(kept.find(R"({"key":"j"})"), std::string::npos) << kept;
    EXPECT_EQ(kept.find(R"({"key":"k"})"), std::string::npos) << "the frame after the checkpoint is not in it";
    EXPECT_TRUE(p.scenario->hash.empty()) << "a cut session claims no final hash";

    fs::remove_all(tmp);
    EXPECT_TRUE(rec.write(path.string()));
    EXPECT_EQ(rec.framesKept(), 11);
    fs::remove(path);
}

}  // namespace
}  // namespace kr::app
