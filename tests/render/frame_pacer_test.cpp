// The paced loop's decisions on a fake clock: how it waits between frames, how many
// simulation frames it runs, and what the F3 overlay's frame figure measures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backend/sdl/frame_pacer.h"

namespace kr::backend {
namespace {

// Time moves only when the loop sleeps or the test says the frame worked.
class FakeClock : public PacerClock {
public:
    double t = 1000.0;
    double overshoot = 0;  // every sleep lasts this much longer than asked
    double wakeEarly = 0;  // fraction of the asked time a sleep may come back early
    std::vector<double> sleeps;
    double now() override { return t; }
    void sleep(double s) override {
        sleeps.push_back(s);
        t += s * (1.0 - wakeEarly) + overshoot;
    }
    void work(double s) { t += s; }
};

// The desktop loop's shape: frames due, else wait; then the frame's work, timed.
struct LoopRun {
    int displayed = 0, simulated = 0, waits = 0, sleepCalls = 0, maxSleepsPerWait = 0;
};
LoopRun runLoop(PacedLoop& loop, FakeClock& clock, int displayedFrames, const std::vector<double>& workSeconds) {
    LoopRun r;
    for (int pass = 0; r.displayed < displayedFrames; ++pass) {
        if (pass > displayedFrames * 20) {
            ADD_FAILURE() << "the loop stopped making progress after " << r.displayed << " frames";
            break;
        }
        int steps = loop.framesDue();
        if (steps == 0) {
            int n = loop.waitForNextFrame();
            ++r.waits;
            r.sleepCalls += n;
            r.maxSleepsPerWait = std::max(r.maxSleepsPerWait, n);
            continue;
        }
        loop.frameStarted();
        clock.work(workSeconds[static_cast<size_t>(r.displayed) % workSeconds.size()]);
        loop.frameFinished();
        r.simulated += steps;
        ++r.displayed;
    }
    return r;
}

TEST(PacedLoop, TheOverlayFigureIsTheFramesWorkNotTheWaitBeforeIt) {
    struct Case {
        std::vector<double> work;  // seconds of simulation + drawing + present, per frame
        float lastMs, averageMs;
    } cases[] = {
        {{0.007}, 7.0f, 7.0f},
        {{0.003, 0.006, 0.009}, 9.0f, 6.0f},  // 60 frames: each cost 20 times
        {{0.0001}, 0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        PacedLoop loop(clock);
        LoopRun r = runLoop(loop, clock, 60, c.work);
        EXPECT_NEAR(loop.frameMs(), c.lastMs, 1e-3) << c.work.size();
        EXPECT_NEAR(loop.averageMs(), c.averageMs, 1e-3) << c.work.size();
        EXPECT_GT(r.waits, 50) << "cheap frames leave time to wait, and the wait is not in the figure";
    }
}

TEST(PacedLoop, WaitsWithAFewRealSleepsAndKeepsOneSimulationFramePerDisplayedFrame) {
    struct Case {
        const char* clock;
        double overshoot, wakeEarly;
        int maxSleeps;
    } cases[] = {
        {"exact sleeps", 0, 0, 2},
        {"sleeps 80 us late", 0.00008, 0, 2},
        {"sleeps 1 ms late", 0.001, 0, 2},
        {"sleeps that wake at 70 %", 0, 0.3, 16},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        clock.overshoot = c.overshoot;
        clock.wakeEarly = c.wakeEarly;
        PacedLoop loop(clock);
        double start = clock.t;
        LoopRun r = runLoop(loop, clock, 600, {0.004});
        SCOPED_TRACE(c.clock);
        EXPECT_LE(r.maxSleepsPerWait, c.maxSleeps);
        EXPECT_GE(r.sleepCalls, 600) << "every frame's spare time is slept, not spun";
        EXPECT_EQ(std::count_if(clock.sleeps.begin(), clock.sleeps.end(), [](double s) { return s <= 0; }), 0)
            << "no zero-length passes";
        EXPECT_EQ(r.simulated, 600) << "one fixed frame per displayed frame, none doubled or skipped";
        // Ten seconds of frames take ten seconds of wall time (within a frame).
        EXPECT_NEAR(clock.t - start, 600 * FramePacer::kStep, FramePacer::kStep);
    }
}

TEST(PacedLoop, SlowFramesNeverSleepAndAStallCatchesUpAtMostFourFrames) {
    FakeClock clock;
    PacedLoop loop(clock);
    // The very first frame is due at once: the window's first picture waits for nothing.
    LoopRun first = runLoop(loop, clock, 1, {0.025});
    EXPECT_EQ(first.waits, 0);
    EXPECT_EQ(first.simulated, 1);
    // Frames dearer than 1/60 s: run them back to back, two simulation frames when owed.
    LoopRun r = runLoop(loop, clock, 60, {0.025});
    EXPECT_EQ(r.sleepCalls, 0);
    EXPECT_NEAR(r.simulated, 60 * 0.025 / FramePacer::kStep, 2);
    EXPECT_NEAR(loop.frameMs(), 25.0f, 1e-3);
    // A half-second stall: four frames at once, the rest forgotten, then one a frame.
    clock.work(0.5);
    EXPECT_EQ(loop.framesDue(), FramePacer::kMaxCatchUp);
    EXPECT_EQ(loop.framesDue(), 0);
    loop.waitForNextFrame();
    EXPECT_EQ(loop.framesDue(), 1);
    // Focus came back after a long hold: no catch-up burst at all.
    clock.work(3.0);
    loop.reset();
    EXPECT_EQ(loop.framesDue(), 0);
    EXPECT_GT(loop.pacer().untilNext(), 0.0);
}

}  // namespace
}  // namespace kr::backend
