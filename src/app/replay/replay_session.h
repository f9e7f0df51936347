#pragma once
// A recorded session played back frame by frame on the real game: the start state the
// scenario runner starts a file from (store, seed, screen, language, scene), then the
// tape's input before each frame, as the runner gives it. start() again goes back to the
// very beginning: a new engine from the same start state.
//
// At the end (every frame run, or the game asked to quit, as the runner stops then too)
// the state hash is compared with the one the recording ended with.
#include <memory>
#include <string>
#include <vector>

#include "app/replay/replay_tape.h"
#include "app/scenario/platform_bridge.h"
#include "app/scenario/scenario_runner.h"

namespace kr {
class Engine;
}

namespace kr::app {

// Exit codes of a finished replay.
enum ReplayExit : int { kReplayMatches = 0, kReplayDiffers = 5, kReplayNoHash = 6 };

struct ReplayVerdict {
    enum class Kind { Matches, Differs, NotRecorded };
    Kind kind = Kind::NotRecorded;
    std::string recorded, got;
};
// "hash matches (X)", "hash differs: recorded X, got Y", "no recorded hash in the file
// (the replay ended with Y)".
std::string verdictText(const ReplayVerdict& v);
int verdictExitCode(const ReplayVerdict& v);

// The game a replay plays on, as the scenario runner makes it for a file: the store in
// memory, so a replay never reads or writes the player's progress, and no replay desk
// (a film never films itself).
ScenarioOptions filmGameOptions();

class ReplaySession {
public:
    ReplaySession(Scenario scenario, ReplayTape tape, ScenarioOptions options);
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // (Re)builds the start state; false with the runner's exit code and message.
    bool start(int& code, std::string& error);
    bool started() const { return engine_ != nullptr; }
    Engine& engine() { return *engine_; }

    int frame() const { return frame_; }  // frames run so far
    int total() const { return tape_.frames; }
    bool finished() const { return frame_ >= tape_.frames || quit_; }
    bool quit() const { return quit_; }  // the game itself asked to end

    // One frame with its input; nothing once finished. Exceptions of the game pass through.
    void step();
    void runToEnd();
    // The comparison with the recorded hash (of the state now: call it when finished).
    ReplayVerdict verdict();
    const Scenario& scenario() const { return scenario_; }

private:
    void feedUntil(int frame);

    Scenario scenario_;
    ReplayTape tape_;
    ScenarioOptions options_;
    std::unique_ptr<Engine> engine_;
    size_t next_ = 0;  // next tape input
    int frame_ = 0;
    bool quit_ = false;
    bridge::HeldKeys keysDown_;  // by the tape's keys, until their hold is over
};

}  // namespace kr::app
