/*
 * Plays a tape on a game engine frame by frame and judges the end state by its hash. start() must
 * succeed before anything moves: it builds the engine and rewinds the position on the tape, the
 * frame count and the quit flag, which step() then advances together. verdict() hashes the engine
 * as it stands, and two free functions turn the outcome into a message and an exit code.
 */
#include "app/replay/replay_session.h"

#include "app/game_setup.h"
#include "app/scenario/platform_bridge.h"
#include "app/scenario/state_hash.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace kr::app {

std::string verdictText(const ReplayVerdict& v) {
    switch (v.kind) {
        case ReplayVerdict::Kind::Matches:
            return "hash matches (" + v.got + ")";
        case ReplayVerdict::Kind::Differs:
            return "hash differs: recorded " + v.recorded + ", got " + v.got;
        case ReplayVerdict::Kind::NotRecorded:
            return "no recorded hash in the file (the replay ended with " + v.got + ")";
    }
    return {};
}

int verdictExitCode(const ReplayVerdict& v) {
    switch (v.kind) {
        case ReplayVerdict::Kind::Matches:
            return kReplayMatches;
        case ReplayVerdict::Kind::Differs:
            return kReplayDiffers;
        case ReplayVerdict::Kind::NotRecorded:
            return kReplayNoHash;
    }
    // Reached only by a kind outside the enum, which then counts as a mismatch and not as success.
    return kReplayDiffers;
}

ScenarioOptions filmGameOptions() {
    ScenarioOptions so;
    so.makeEngine = [](const ScenarioSetup& s) {
        GameSetup g;
        g.seed = s.seed;
        g.screenWidth = s.width;
        g.screenHeight = s.height;
        g.language = s.language;
        g.store = StoreKind::Memory;
        g.keepsLastRun = false;
        return makeGame(g);
    };
    return so;
}

ReplaySession::ReplaySession(Scenario scenario, ReplayTape tape, ScenarioOptions options)
    : scenario_(std::move(scenario)), tape_(std::move(tape)), options_(std::move(options)) {}

ReplaySession::~ReplaySession() = default;

bool ReplaySession::start(int& code, std::string& error) {
    // The old game goes first: engines nest, and the new one must not sit on top of it.
    engine_.reset();
    // Rewound before the engine is built, so a failed start also leaves no position from the
    // earlier run.
    next_ = 0;
    frame_ = 0;
    quit_ = false;
    keysDown_.clear();
    engine_ = startScenarioEngine(scenario_, options_, code, error);
    // A tape of no frames is finished at once and step() would return before feeding it, so its
    // inputs go in here.
    if (engine_ && tape_.frames == 0) feedUntil(0);
    return engine_ != nullptr;
}

void ReplaySession::feedUntil(int frame) {
    // Stops at the first input of a later frame, so it relies on the tape being in frame order.
    // next_ is kept between calls, which gives each input once per start.
    for (; next_ < tape_.inputs.size() && tape_.inputs[next_].frame <= frame; ++next_) {
        const TapeInput& in = tape_.inputs[next_];
        switch (in.kind) {
            case TapeInput::Kind::Touch:
                bridge::queueTouch(*engine_, in.id, in.phase, in.x, in.y);
                break;
            case TapeInput::Kind::Tilt:
                bridge::setTilt(*engine_, in.tilt);
                break;
            case TapeInput::Kind::Key:
                // The sum is the frame count at which the key is let go: pressed before frame 4
                // with a hold of 1 gives 5, which step() reaches right after running frame 4. It
                // is made in 64 bits so that a long hold cannot overflow an int.
                keysDown_.press(*engine_, in.key, int64_t(in.frame) + in.hold);
                break;
            case TapeInput::Kind::Command:
                input(*engine_).issueCommand(in.key);
                break;
        }
    }
}

void ReplaySession::step() {
    if (!engine_ || finished()) return;
    feedUntil(frame_);
    engine_->runFrame();
    ++frame_;
    keysDown_.releaseDue(*engine_, frame_);
    // A quit leaves the rest of the tape unfed, even input due at this very count.
    if (engine_->quitRequested()) quit_ = true;
    // Input after the last frame still goes in, as the runner gives it before its "done".
    else if (frame_ == tape_.frames)
        feedUntil(frame_);
}

void ReplaySession::runToEnd() {
    while (engine_ && !finished()) step();
}

ReplayVerdict ReplaySession::verdict() {
    ReplayVerdict v;
    v.recorded = scenario_.hash;
    // Without an engine `got` is empty, so a recorded hash comes out as differing.
    v.got = engine_ ? stateHash(*engine_) : std::string();
    if (v.recorded.empty())
        v.kind = ReplayVerdict::Kind::NotRecorded;
    else
        v.kind = v.recorded == v.got ? ReplayVerdict::Kind::Matches : ReplayVerdict::Kind::Differs;
    return v;
}

}  // namespace kr::app
