#pragma once
// Runs a scenario file against the real game, headless, printing one JSON line per
// dump (flushed as soon as the step runs) and a last line
//   {"done": true, "frames": F, "scene": "NAME", "hash": "HEX"}
// with "quit": true added when the game itself asked to end (the quit dialog's Yes): the
// run stops after that frame and the remaining steps do not run.
// Failures print {"error": "step N: ..."} instead, once, on the output; the log (stderr)
// says more where there is more to say (a damaged save moved aside, a failed flush).
//
// With a data folder (--data-dir) the run starts from the progress saved there and writes
// the file's "store" over it; keys the file does not name keep their saved values. A
// folder that cannot be used (not creatable, not a folder, owned by another game) fails
// the run before it starts.
//
// Files are bounded: at most kMaxScenarioBytes, and steps that run at most
// kMaxScenarioFrames frames in total (see scenario_parser.h); beyond either, exit 2.
//
// Touches, taps and keys are input for the next frame, as a player's finger would be: a
// key step presses the key for exactly the next frame, or with "hold": K for the next K
// frames, released after the K-th while the steps that follow it run. An `until` step looks at its
// condition before each frame, so it runs no frame when the condition already holds.
//
// Exit codes: 0 success; 2 malformed file (nothing has run; also a file too big, too
// long a run, or not a regular file); 3 an `until` or `repeat` step ran out of frames; 4 any other
// failure (no such object or element, no or several components for a component: path or
// an object-less call, a value a field refuses, a store write refused or a flush that
// failed, a data folder that cannot be used, no game to run).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/scenario/scenario.h"

namespace kr {
class Engine;
}

namespace kr::app {

enum ScenarioExit : int { kScenarioOk = 0, kScenarioMalformed = 2, kScenarioUntilTimedOut = 3, kScenarioFailed = 4 };

// What the file asks of the engine it runs on.
struct ScenarioSetup {
    uint64_t seed = 1;
    int width = 1280, height = 720;
    std::string language = "en";  // "en" or "zh": the device language the game sees
    std::string dataDir;          // empty: the store stays in memory
};

// Makes the game's engine: modules added and the build list set, no scene loaded yet
// (the runner writes the file's store first, then loads the start scene). Null: no game.
using EngineFactory = std::function<std::unique_ptr<Engine>(const ScenarioSetup&)>;

// A picture of what the engine shows now, written to `file` as PNG. Builds with
// offscreen rendering fill this in; the runner itself knows no renderer. A renderer
// that can only draw by running frames says how many it ran: they count in the
// frame numbers of the lines that follow.
struct ScreenshotResult {
    enum class Kind { Written, Unavailable, Failed };
    Kind kind = Kind::Unavailable;
    std::string detail;  // Unavailable, Failed: why
    int framesRun = 0;
};
using ScreenshotFn = std::function<ScreenshotResult(Engine&, const std::string& file)>;

struct ScenarioOptions {
    std::string dataDir;       // --data-dir: where a flush writes progress.json
    EngineFactory makeEngine;  // the game's set-up (the executable passes makeGame)
    // Empty, or Unavailable: a screenshot step prints a note and the run goes on.
    // Failed (a renderer that could not write the file) fails the step.
    ScreenshotFn screenshot;
};

// The engine a scenario starts on, exactly as a run of it starts: class-wide values reset,
// the game made for the file's seed, screen and language, the file's "store" written and
// its scene loaded, no frame run. Null, with the exit code and the message, when it
// cannot be (an unknown scene is kScenarioMalformed).
std::unique_ptr<Engine> startScenarioEngine(const Scenario& s, const ScenarioOptions& opts, int& code,
                                            std::string& error);

// A scenario file's text, read with the runner's checks (a regular file, not too big).
struct ScenarioFileText {
    int code = kScenarioOk;  // kScenarioMalformed or kScenarioFailed when it cannot be read
    std::string text;
    std::string error;  // "scenario file: ..."
};
ScenarioFileText readScenarioFile(const std::string& path);

// Reads and runs the file at `path`; returns the exit code.
int runScenarioFile(const std::string& path, const ScenarioOptions& opts, std::ostream& out);
// The same for a file's text (tests).
int runScenarioText(const std::string& text, const ScenarioOptions& opts, std::ostream& out);

}  // namespace kr::app
