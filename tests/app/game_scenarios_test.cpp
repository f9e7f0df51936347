// Every scenario file in tests/scenarios, run on the real game as
// `knuckleroad --headless --scenario FILE` runs it: each must reach its done line, and a
// second run must print the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/game_setup.h"
#include "app/scenario/scenario_runner.h"
#include "app/scenario_fixture.h"
#include "platform/core/class_registry.h"
#include "platform/core/log.h"

namespace kr::test {
namespace {

app::ScenarioOptions gameOptions() {
    app::ScenarioOptions o;
    o.makeEngine = [](const app::ScenarioSetup& s) {
        app::GameSetup g;
        g.seed = s.seed;
        g.screenWidth = s.width;
        g.screenHeight = s.height;
        g.language = s.language;
        // Without a data folder the progress stays in memory, so a run leaves nothing on disk that
        // the second run could pick up.
        g.store = s.dataDir.empty() ? app::StoreKind::Memory : app::StoreKind::File;
        g.dataDir = s.dataDir;
        return app::makeGame(g);
    };
    return o;
}

std::vector<std::string> scenarioFiles() {
    std::vector<std::string> files;
    // The list is built while tests are being registered, so a missing folder gives an empty list
    // instead of an exception.
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(KR_SCENARIO_DIR, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting keeps the test order stable.
    std::sort(files.begin(), files.end());
    return files;
}

ScenarioRun runGameFile(const std::string& name) {
    std::ostringstream out;
    ScenarioRun r;
    log::setQuiet(true);
    r.code = app::runScenarioFile(std::string(KR_SCENARIO_DIR) + "/" + name, gameOptions(), out);
    log::setQuiet(false);
    r.out = out.str();
    // Class-wide values outlive the engine in this process. Without the reset the second run would
    // start from what the first left and could print something else.
    ClassRegistry::instance().resetAll();
    return r;
}

class GameScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(GameScenario, RunsToItsDoneLineTheSameEachTime) {
    ScenarioRun first = runGameFile(GetParam());
    ASSERT_EQ(first.code, 0) << first.out;
    std::vector<std::string> l = outputLines(first.out);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back().rfind(R"({"done": true, "frames": )", 0), 0u) << l.back();
    ScenarioRun second = runGameFile(GetParam());
    EXPECT_EQ(second.out, first.out);
}

INSTANTIATE_TEST_SUITE_P(Files, GameScenario, ::testing::ValuesIn(scenarioFiles()), [](const auto& info) {
    // Drops the five characters of ".json". Test names may hold only letters, digits and
    // underscores and must be unique, so "a-b.json" becomes "a_b" and cannot stand beside
    // "a_b.json".
    std::string n = info.param.substr(0, info.param.size() - 5);
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// An empty list creates no GameScenario tests at all, which could pass unnoticed.
TEST(GameScenarios, TheFolderHoldsScenarios) { EXPECT_FALSE(scenarioFiles().empty()) << KR_SCENARIO_DIR; }

}  // namespace
}  // namespace kr::test
