#pragma once
// A small game for the runner: the progress store and three scenes.
//   "boot"  : "probe" (ScenarioProbe, loads "arena" after 5 frames), "rider" at (0, 0, 0)
//   "arena" : "probe" (ScenarioProbe), "car" at (2, 0, 10)
//   "panel" : "probe" (ScenarioProbe drawing its GUI, steering "rider" by the tilt; the
//             key "f" bound to the control "fire" on its Fire button),
//             "rider" at (0, 0, 0); retained UI: "PlayButton" (600, 500, 200, 100) with
//             the text "Play", whose click calls probe's Punch(2); "Banner" (0, 600, 400,
//             50) with the text "Welcome rider"; "HiddenButton", inactive.
//   "pair"  : "left" and "right", each with a ScenarioProbe (count 1 and 2)
//   "empty" : "rider" only (no ScenarioProbe)
#include <memory>
#include <sstream>
#include <string>

#include "app/scenario/scenario_runner.h"

namespace kr::test {

app::ScenarioOptions fixtureOptions(const std::string& dataDir = "");

struct ScenarioRun {
    int code = -1;
    std::string out;
};
ScenarioRun runScenario(const std::string& text, const std::string& dataDir = "");
ScenarioRun runScenario(const std::string& text, const app::ScenarioOptions& opts);
// A file in tests/app/data.
ScenarioRun runScenarioFileNamed(const std::string& fileInData);
// The file at `path`, as the executable's --scenario runs it.
ScenarioRun runScenarioPath(const std::string& path, const std::string& dataDir = "");

// The output's lines, without their newlines.
std::vector<std::string> outputLines(const std::string& out);

}  // namespace kr::test
