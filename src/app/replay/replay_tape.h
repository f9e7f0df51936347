#pragma once
// A recorded session's input laid out frame by frame: what goes to the input model
// before which frame, exactly as the scenario runner gives it (touches, taps and keys are
// input for the next frame; a key is released after its hold, one frame unless the file
// says more; a tap's finger is the lowest id the file's own touches do not hold). A film
// can then run one frame at a time, and start again, where the runner runs a file
// through in one go.
//
// Only input can be filmed (a counted repeat of input is input): a file that also waits,
// calls, sets, stores, dumps or takes pictures is a test script, run with --scenario.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/scenario/scenario.h"
#include "app/scenario/scenario_parser.h"

namespace kr::app {

struct TapeInput {
    enum class Kind { Touch, Tilt, Key, Command };
    Kind kind = Kind::Touch;
    int frame = 0;  // the input goes in before this frame (counted from 0); `frames` after the last one
    int id = 0;
    ScenarioPhase phase = ScenarioPhase::Began;
    double x = 0, y = 0;  // screen pixels, origin top-left, as the file gives them
    Vec3 tilt;
    std::string key;  // Command: the command's name
    int hold = 1;     // Key: frames it stays down (released after frame `frame + hold - 1`)
};

// Counted repeats are laid out pass by pass; this bounds what a small file can ask for.
inline constexpr size_t kMaxTapeInputs = 1'000'000;

struct ReplayTape {
    int frames = 0;
    std::vector<TapeInput> inputs;  // in the order they go in; frames never decrease
};

struct TapeResult {
    std::optional<ReplayTape> tape;
    ScenarioError error;  // when there is no tape: the step that is not input
};

TapeResult tapeFromScenario(const Scenario& s);

}  // namespace kr::app
