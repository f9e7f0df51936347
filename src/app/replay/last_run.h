#pragma once
// The game's replay desk: it keeps the current scene's input in memory from the scene's
// load (with the store, generator, clock and class-wide values the load began from), so
// a result card can watch the run just ridden or save it as a replay file, no flag needed.
//
// The recording is bounded (LastRunLimits: an hour of frames and 6 MiB of steps, within
// what --replay reads). Past either bound it stops and keeps nothing of that run: the card
// then says the run was too long to keep, and the next scene load records afresh.
//
// Asks are answered after the frame that made them (frameEnd), so the film and the file
// end with the state that frame left; the state hash is taken then. Watching plays the
// film in a second game made as --replay makes it (store in memory, no desk of its own),
// inside this one: the class-wide values are kept before and put back after, so this
// game takes up exactly where it stood. Headless the film runs through at once and the
// note gives its verdict; a window takes the film (takeFilm) and shows it itself.
#include <cstddef>
#include <memory>
#include <string>

#include "app/replay/replay_session.h"
#include "app/scenario/scenario_recorder.h"
#include "platform/core/class_registry.h"
#include "state/replay_desk.h"

namespace kr::app {

struct LastRunLimits {
    int maxFrames = 60 * 60 * 60;  // an hour of riding
    size_t maxBytes = 6u << 20;    // of steps: the file stays under the runner's 8 MiB
};

// A film of the last run, playing in its own game; the game that made it takes up again,
// class-wide values and all, when this goes.
class LastRunFilm {
public:
    LastRunFilm(std::unique_ptr<ReplaySession> s, ClassRegistry::Kept kept)
        : session_(std::move(s)), kept_(std::move(kept)) {}
    ~LastRunFilm();
    LastRunFilm(const LastRunFilm&) = delete;
    LastRunFilm& operator=(const LastRunFilm&) = delete;
    ReplaySession& session() { return *session_; }

private:
    std::unique_ptr<ReplaySession> session_;
    ClassRegistry::Kept kept_;
};

class LastRunDesk : public ReplayDesk {
public:
    // `saveDir`: the data folder "Save replay" writes into, a "replays" folder in it (empty:
    // the default data folder, found when a replay is saved).
    LastRunDesk(Engine& engine, std::string saveDir, uint64_t seed, LastRunLimits limits = {});
    ~LastRunDesk() override;

    void ask(Ask what) override;
    std::string note() const override { return note_; }
    int answers() const override { return answers_; }

    void frameBegin() override { inFrame_ = true; }
    void frameEnd() override;
    void sceneUnloading() override;
    void sceneLoaded() override;

    // A window shows films itself: a watch then waits for takeFilm after the frame.
    void setWindowPlays(bool on) { windowPlays_ = on; }
    // The watched film, started at its first frame; null when none was asked for (or it
    // could not start: the note says why). Call between frames.
    std::unique_ptr<LastRunFilm> takeFilm();
    // The note after a film shown in a window: where it was left, or its verdict.
    void filmLeft(ReplaySession& s);

    // The recording as a replay file's text, ending with the state now; empty when this
    // run is not kept (the note says why).
    std::string replayText();
    bool full() const { return full_; }
    int recordedFrames() const { return recorder_.frames(); }
    // The file "Save replay" wrote last.
    const std::string& savedFile() const { return saved_; }

private:
    void record(const Input& in);
    void answer(const std::string& english, const std::string& chinese, const std::string& detail = "");
    void watchNow();
    void saveNow();
    std::unique_ptr<LastRunFilm> startFilm();

    Engine& engine_;
    std::string saveDir_, saved_;
    uint64_t seed_;
    LastRunLimits limits_;
    ScenarioRecorder recorder_;
    int observer_ = 0;
    RecordedFrame last_;         // this frame's input, as polled
    Clock::State beforeFrame_;   // the clock as the last frame left it
    uint64_t randomBefore_ = 0;  // the generator as the last frame left it
    StartState start_;           // taken as the old scene went
    bool inFrame_ = false, full_ = false, windowPlays_ = false;
    bool watch_ = false, save_ = false, filmWaiting_ = false;
    std::string note_;
    int answers_ = 0;
};

}  // namespace kr::app
