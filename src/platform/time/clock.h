#pragma once
// The one clock. The simulation advances in fixed frames of 1/60 s (windowed and
// headless alike); physics steps are fixed at 0.02 s and the time scale changes how
// many run per frame, not their length. "Real time" counts simulated frames, unscaled,
// so real-time rules replay exactly.
#include <cstdint>

namespace kr {

class Clock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxStepsPerFrame = 8;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // Inside a physics step: the step length. Elsewhere: 1/60 s times the time scale.
    float deltaTime() const { return inFixed_ ? kFixedStep : static_cast<float>(kFrameSeconds * timeScale_); }
    float unscaledDeltaTime() const { return static_cast<float>(kFrameSeconds); }
    float fixedDeltaTime() const { return kFixedStep; }
    // Game time (scaled); inside a physics step, the time of that step.
    double time() const { return inFixed_ ? fixedTime_ : time_; }
    double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    double realtimeSinceStartup() const { return static_cast<double>(frameCount_) * kFrameSeconds; }
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixed_; }

    // ---- driven by the Engine ----
    // Advances one frame; returns how many physics steps it owes.
    int beginFrame();
    void enterFixedStep() {
        inFixed_ = true;
        fixedTime_ += kFixedStep;
    }
    void leaveFixedStep() { inFixed_ = false; }
    void sceneLoaded() { levelLoadTime_ = time_; }
    // A scene loaded between frames keeps nothing of the last one's pace: its physics steps
    // start on its first frame as in a fresh program, and one reloaded from a frozen result
    // card does not sit out its first frame (its display's start sets 1 anyway). Without
    // this a retried race ran its frames and physics steps out of step with a fresh start.
    void startScenePace() {
        fixedTime_ = time_;
        accumulator_ = 0;
        timeScale_ = 1.0f;
    }
    void reset() { *this = Clock{}; }

    // Everything the clock carries from frame to frame, so a run can start again from a
    // moment of another: a replay of a scene begins with the clock its live load had.
    struct State {
        float timeScale = 1.0f;
        double time = 0, fixedTime = 0, levelLoadTime = 0, accumulator = 0;
        int64_t frameCount = 0;
    };
    State state() const { return {timeScale_, time_, fixedTime_, levelLoadTime_, accumulator_, frameCount_}; }
    void setState(const State& s);

private:
    float timeScale_ = 1.0f;
    double time_ = 0;
    double fixedTime_ = 0;
    double levelLoadTime_ = 0;
    double accumulator_ = 0;
    int64_t frameCount_ = 0;
    bool inFixed_ = false;
};

}  // namespace kr
