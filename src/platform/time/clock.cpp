#include "platform/time/clock.h"

namespace kr {

int Clock::beginFrame() {
    ++frameCount_;
    double dt = kFrameSeconds * timeScale_;
    time_ += dt;
    accumulator_ += dt;
    int steps = 0;
    // A tiny tolerance so that 6 frames of 1/60 s give exactly 5 steps of 0.02 s.
    while (accumulator_ >= kFixedStep - 1e-9 && steps < kMaxStepsPerFrame) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    if (accumulator_ > kFixedStep) accumulator_ = kFixedStep;  // no spiral after a cap
    return steps;
}

void Clock::setState(const State& s) {
    setTimeScale(s.timeScale);
    time_ = s.time;
    fixedTime_ = s.fixedTime;
    levelLoadTime_ = s.levelLoadTime;
    accumulator_ = s.accumulator;
    frameCount_ = s.frameCount;
    inFixed_ = false;
}

}  // namespace kr
