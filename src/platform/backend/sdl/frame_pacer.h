#pragma once
// Paces the fixed 1/60 s simulation frames to the wall clock: each displayed frame runs
// as many simulation frames as real time owes. After a long stall (a debugger, a window
// drag) it runs at most kMaxCatchUp and forgets the rest, so the game slows down instead
// of fast-forwarding.
//
// Between frames the loop sleeps: one sleep to a margin before the frame is due, then
// short sleeps for what is left, so the processor idles instead of spinning through
// zero-length delays. The F3 overlay's figure is the cost of a displayed frame (its
// simulation frames, drawing and present), never the wait before it.
#include "platform/backend/backend_only.h"

#include <deque>

namespace kr::backend {

class FramePacer {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMaxCatchUp = 4;
    static constexpr double kSlack = 0.001;
    static constexpr double kTolerance = 1e-9;

    // Adds `elapsed` wall seconds; returns the simulation frames to run now.
    int advance(double elapsed);
    // Seconds until the next simulation frame is due.
    double untilNext() const { return owed_ + kSlack + kTolerance >= kStep ? 0.0 : kStep - kSlack - owed_; }
    // Focus came back or the game was held: start counting afresh.
    void reset() { owed_ = 0; }

private:
    double owed_ = 0;
};

// Wall time and sleeping, behind an interface so tests can drive the loop with a fake.
class PacerClock {
public:
    virtual ~PacerClock() = default;
    virtual double now() = 0;                // seconds, never going backwards
    virtual void sleep(double seconds) = 0;  // at least roughly this long; may overshoot
};

// The steady clock and the operating system's high-resolution sleep.
class SystemPacerClock : public PacerClock {
public:
    double now() override;
    void sleep(double seconds) override;
};

// The paced loop's decisions, without a window: how many simulation frames to run, how
// to wait for the next one, and what a displayed frame cost.
class PacedLoop {
public:
    // The first sleep stops this far before the frame is due, for the sleep's overshoot;
    // what remains is slept in pieces no longer than the remainder (the operating
    // system's timer slack makes even a tiny one last tens of microseconds, no spinning).
    static constexpr double kSleepMargin = 0.0015;

    // The first frame is due as soon as the loop starts.
    explicit PacedLoop(PacerClock& clock);

    // Simulation frames owed now (0 to kMaxCatchUp), measured since the last call.
    int framesDue();
    // Sleeps until the next simulation frame is due. Returns the sleep calls made.
    int waitForNextFrame();
    // Start counting afresh (focus came back, the game was held).
    void reset();

    // Around the work of one displayed frame: its simulation frames, drawing and swap.
    void frameStarted();
    void frameFinished();
    // The last displayed frame's cost and the mean of the last 60, in milliseconds.
    float frameMs() const { return frameMs_; }
    float averageMs() const { return averageMs_; }

    const FramePacer& pacer() const { return pacer_; }

private:
    PacerClock& clock_;
    FramePacer pacer_;
    double last_ = 0;
    double started_ = -1;
    float frameMs_ = 0, averageMs_ = 0;
    std::deque<float> recent_;
};

}  // namespace kr::backend
