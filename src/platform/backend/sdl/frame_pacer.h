#pragma once
// Paces the fixed 1/60 s simulation frames to the wall clock: each displayed frame runs
// as many simulation frames as real time owes. After a long stall (a debugger, a window
// drag) it runs at most kMaxCatchUp and forgets the rest, so the game slows down instead
// of fast-forwarding.
#include "platform/backend/backend_only.h"

namespace kr::backend {

class FramePacer {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMaxCatchUp = 4;
    static constexpr double kSlack = 0.001;

    // Adds `elapsed` wall seconds; returns the simulation frames to run now.
    int advance(double elapsed);
    // Seconds until the next simulation frame is due.
    double untilNext() const { return owed_ + kSlack >= kStep ? 0.0 : kStep - kSlack - owed_; }
    // Focus came back or the game was held: start counting afresh.
    void reset() { owed_ = 0; }

private:
    double owed_ = 0;
};

}  // namespace kr::backend
