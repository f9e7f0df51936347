#pragma once
// Writes a played session's input as a scenario file that replays it headless: the
// store at start, the scene, the seed, the screen and language, then frame by frame
// the tilt (when it changes), every touch and every key pressed, with how many frames it
// was held. Frames without input are merged into one {"frames": N} step.
//
// Only what the player did goes in, never what the input model made of it: the touches
// of on-screen controls that key bindings press (finger ids from
// Input::kControlFingerBase) are left out, since the replayed key presses the control
// again (a control pressed from code, as the bot presses them, is recorded as its touch).
// Gamepad buttons, triggers and stick directions reach the input model as
// "gamepad ..." keys and are recorded as keys; the stick's steering is in the tilt. The state hash the session ended with, when
// given (setFinalHash), goes into the head as "hash": --replay checks its end against it,
// and files without one still read.
//
// Call begin() once before the first frame, then attach() to the engine's input model:
// the recorder then sees each frame's input as the frame sees it (at the end of input
// polling, step 1 of the frame). write() when the session ends. A hook that runs before
// the frame's polling must not call recordFrame(const Input&): it would see the previous
// frame's touches and keys, and the replay would run one frame late.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/scenario/scenario.h"
#include "platform/math/vec.h"
#include "platform/store/store_value.h"

namespace kr {
class Input;
}

namespace kr::app {

// One frame's input as the input model reported it (touch positions origin bottom-left).
struct RecordedTouch {
    int id = 0;
    ScenarioPhase phase = ScenarioPhase::Began;
    float x = 0, y = 0;
};
struct RecordedFrame {
    std::vector<RecordedTouch> touches;
    Vec3 tilt;
    std::vector<std::string> keys;    // scenario key names that went down this frame
    std::vector<std::string> keysUp;  // ... that went up this frame
    // ... that are down after this frame's polling: a key of `keys` not in here was
    // pressed and let go between two frames (held one frame, as a replay can give it).
    std::vector<std::string> keysHeld;
    std::vector<std::string> commands;  // issued for this frame without a key (Input::issueCommand)
};

class ScenarioRecorder {
public:
    ScenarioRecorder() = default;
    ScenarioRecorder(const ScenarioRecorder&) = delete;
    ScenarioRecorder& operator=(const ScenarioRecorder&) = delete;
    ~ScenarioRecorder() { detach(); }

    void begin(const StoreEntries& store, const std::string& scene, uint64_t seed, int screenWidth = 1280,
               int screenHeight = 720, const std::string& language = "en");
    // The same with the store as ProgressStore::entries() lists it. (A template, so that
    // a braced list still picks the map form above.)
    template <class Entries>
    requires std::is_same_v<Entries, std::vector<std::pair<std::string, StoreValue>>>
    void begin(const Entries& store, const std::string& scene, uint64_t seed, int screenWidth = 1280,
               int screenHeight = 720, const std::string& language = "en") {
        begin(StoreEntries(store.begin(), store.end()), scene, seed, screenWidth, screenHeight, language);
    }
    // Records every frame of `input` from now on (one recorder, one input model). The
    // input model must outlive the recorder, or detach() first.
    void attach(Input& input);
    void detach();
    void recordFrame(const Input& input);
    void recordFrame(const RecordedFrame& frame);
    // What recordFrame(const Input&) records of the input model's frame.
    static RecordedFrame frameOf(const Input& input);
    // A recording taken from a running game begins where that game stood (kept until the
    // next begin()).
    void setStart(const StartState& start) { start_ = start; }
    // The state hash the session ended with, written into the file's head for a replay
    // to check against (kept until the next begin()).
    void setFinalHash(const std::string& hash) { hash_ = hash; }
    // The scenario file's text (JSON, one step a line).
    std::string text() const;
    // False (and logged) when the file cannot be written; what an earlier write left under
    // the name stays (written whole or not at all).
    bool write(const std::string& path);
    // Writes what is recorded so far (no final hash yet): a session whose last write fails
    // (a full disk) or that is killed keeps all but its last moments. Quiet when it works;
    // a failure is logged once.
    bool checkpoint(const std::string& path);
    // Frames in the file the last successful write left (0: none written yet).
    int framesKept() const { return kept_; }

    bool recording() const { return begun_; }
    int frames() const { return frames_; }
    // The steps' text so far, about the size of the file's body.
    size_t stepBytes() const { return stepBytes_; }

private:
    void flushIdle();
    void push(std::string step);
    // A key held from frame `since` on, whose step (at `step`) learns its hold at release.
    struct HeldKey {
        size_t step = 0;
        int since = 0;
    };
    void letGo(const std::string& key, int frame);

    Input* attached_ = nullptr;
    int observer_ = 0;
    bool begun_ = false;
    StoreEntries store_;
    std::string scene_;
    uint64_t seed_ = 1;
    int width_ = 1280, height_ = 720;
    std::string language_ = "en";
    std::string hash_;
    std::optional<StartState> start_;
    size_t stepBytes_ = 0;
    Vec3 tilt_;
    std::vector<std::string> steps_;  // each step's JSON text
    std::map<std::string, HeldKey> held_;
    int idle_ = 0;  // frames since the last step that advanced time
    int frames_ = 0;
    int kept_ = 0;

    bool writeText(const std::string& path, std::string* why);
};

}  // namespace kr::app
