#pragma once
// Reads a scenario file's text into a Scenario, checking everything that can be checked
// before the game runs: the JSON, every verb and its fields, class and field names,
// action names and argument counts, key names, regular expressions. Scene names are
// listed for the caller to check against the build list (see checkScenes).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenario/scenario.h"

namespace kr::app {

struct ScenarioError {
    static constexpr size_t kNoStep = static_cast<size_t>(-1);
    size_t step = kNoStep;  // index in "steps", or kNoStep for the file's own fields
    std::string what;
    // "step 3: ..." or "scenario file: ..."
    std::string message() const;
};

struct ParsedScenario {
    std::optional<Scenario> scenario;
    ScenarioError error;  // when scenario is empty
};

// Bounds of a run, so that a hostile or mistyped file cannot take the machine's memory
// or hours of its time: the file's size, and the frames its steps may run in total
// (an until step counts with its max_frames, a repeat with its max_frames and one pass
// more, or with its passes times `times`).
inline constexpr size_t kMaxScenarioBytes = 8u << 20;     // 8 MiB
inline constexpr int64_t kMaxScenarioFrames = 1'000'000;  // about 4.6 hours of game time

ParsedScenario parseScenario(const std::string& text);

// The name a key step keeps for `name` (a letter or digit lower-cased), or "" when a file
// cannot press that key. The recorder asks this too, so that it writes every key a file
// can replay.
std::string scenarioKeyName(const std::string& name);

// The first scene name (the start scene or an `until` scene) that `known` rejects.
std::optional<ScenarioError> checkScenes(const Scenario& s, const std::function<bool(const std::string&)>& known);

// The JSON form of values in scenario files: numbers, flags, strings, [x, y, z]. Numbers
// are refused beyond the int range (the game's fields convert between int and float, and
// no game value comes near it); `why`, when given, says what was wrong.
std::optional<Value> valueFromJson(const nlohmann::json& j, std::string* why = nullptr);

}  // namespace kr::app
