#include "platform/backend/sdl/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

namespace kr::backend {

int FramePacer::advance(double elapsed) {
    owed_ += std::max(0.0, elapsed);
    // A millisecond of slack: a 60 Hz display's frames (16.67 ms give or take) each
    // run one simulation frame instead of alternating between none and two.
    // A nanosecond of tolerance: waking exactly at untilNext() must owe the frame, whatever
    // the rounding of the sums.
    int n = static_cast<int>((owed_ + kSlack + kTolerance) / kStep);
    if (n > kMaxCatchUp) {
        owed_ = 0;
        return kMaxCatchUp;
    }
    owed_ -= n * kStep;
    return n;
}

double SystemPacerClock::now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemPacerClock::sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The first frame is owed at once: nothing was shown before it to keep a rhythm with,
// and a wait here only holds the first picture back.
PacedLoop::PacedLoop(PacerClock& clock) : clock_(clock), last_(clock.now() - FramePacer::kStep) {}

int PacedLoop::framesDue() {
    double now = clock_.now();
    double elapsed = now - last_;
    last_ = now;
    return pacer_.advance(elapsed);
}

int PacedLoop::waitForNextFrame() {
    // The deadline is fixed once: time already owed but not yet handed to the pacer
    // (since the last framesDue) counts towards it.
    double deadline = last_ + pacer_.untilNext();
    int calls = 0;
    double left = deadline - clock_.now();
    if (left > 2 * kSleepMargin) {
        clock_.sleep(left - kSleepMargin);
        ++calls;
        left = deadline - clock_.now();
    }
    while (left > FramePacer::kTolerance) {
        clock_.sleep(left);
        ++calls;
        left = deadline - clock_.now();
    }
    return calls;
}

void PacedLoop::reset() {
    pacer_.reset();
    last_ = clock_.now();
    started_ = -1;
}

void PacedLoop::frameStarted() { started_ = clock_.now(); }

void PacedLoop::frameFinished() {
    if (started_ < 0) return;
    frameMs_ = static_cast<float>((clock_.now() - started_) * 1000.0);
    started_ = -1;
    recent_.push_back(frameMs_);
    if (recent_.size() > 60) recent_.pop_front();
    averageMs_ = std::accumulate(recent_.begin(), recent_.end(), 0.0f) / static_cast<float>(recent_.size());
}

}  // namespace kr::backend
