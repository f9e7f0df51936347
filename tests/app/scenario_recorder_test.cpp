#include <gtest/gtest.h>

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

TEST(ScenarioRecorderText, WriteFailsCleanlyOnABadPath) {
    ScenarioRecorder rec;
    rec.begin({}, "", 1);
    log::setQuiet(true);
    EXPECT_FALSE(rec.write("/nonexistent-folder/x/rec.json"));
    log::setQuiet(false);
}

}  // namespace
}  // namespace kr::app
