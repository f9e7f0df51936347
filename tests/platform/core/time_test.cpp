/*
 * Checks game time, real time and what hangs on them: physics steps, calls scheduled by name, and
 * routines. Each frames(n) moves the clock by n sixtieths of a second, so due times convert
 * directly into frame counts. Game time follows the time scale and real time does not, which the
 * tests show by setting the scale to 0 or 2. Results are read from the Probe's counters and from
 * the shared hook log.
 */
#include <gtest/gtest.h>

#include "probe_component.h"
#include "support/harness.h"

namespace kr::test {
namespace {

class TimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hookLog().clear();
        go_ = world().create("timed");
        p_ = go_->addComponent<Probe>();
        // One frame is run here so that the probe has started; tests therefore compare with a
        // count taken at their own start.
        frames(1);
    }
    // Matches the beginning of an entry, since ping entries end with a frame number.
    int count(const std::string& s) {
        return static_cast<int>(
            std::count_if(hookLog().begin(), hookLog().end(), [&](auto& l) { return l.rfind(s, 0) == 0; }));
    }
    GameObject* go_ = nullptr;
    Probe* p_ = nullptr;
};

TEST_F(TimeTest, FixedFramesAndPhysicsSteps) {
    int before = p_->fixedSteps;
    // The set-up frame left 0.0167 s unused; 60 more make 1.0167 s, which holds 50 whole steps of
    // 0.02 s.
    frames(60);
    EXPECT_EQ(p_->fixedSteps - before, 50);  // one second of 0.02 s steps
    eng().clock().setTimeScale(2);
    before = p_->fixedSteps;
    // At double speed the 60 frames cover 2 s of game time, hence twice the steps.
    frames(60);
    EXPECT_EQ(p_->fixedSteps - before, 100);
    EXPECT_FLOAT_EQ(p_->lastFrameDelta, 2.0f / 60);
    EXPECT_FLOAT_EQ(p_->lastFixedDelta, 0.02f);  // the step length never scales
}

TEST_F(TimeTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    double t = eng().clock().time(), real = eng().clock().realtimeSinceStartup();
    int steps = p_->fixedSteps;
    eng().clock().setTimeScale(0);
    frames(30);
    EXPECT_EQ(eng().clock().time(), t);
    EXPECT_EQ(p_->fixedSteps, steps);
    // Frame steps go on while time is frozen, with a delta of zero.
    EXPECT_FLOAT_EQ(p_->lastFrameDelta, 0.0f);
    EXPECT_NEAR(eng().clock().realtimeSinceStartup() - real, 0.5, 1e-9);
}

TEST_F(TimeTest, TimedCallsByName) {
    p_->invoke("ping", 0.5f);
    p_->invoke("ping", 1.0f);  // several of one name may be pending
    p_->invoke("pong", 0.2f);
    EXPECT_TRUE(p_->isInvoking("ping"));
    // 29 frames are 0.483 s: past the pong at 0.2 s, one frame short of the first ping.
    frames(29);
    EXPECT_EQ(count("p.ping"), 0);
    EXPECT_EQ(count("p.pong"), 1);
    frames(1);
    EXPECT_EQ(count("p.ping"), 1);
    EXPECT_TRUE(p_->isInvoking("ping"));
    // Removes the ping due at 1.0 s, so a further second adds none.
    p_->cancelInvoke("ping");
    EXPECT_FALSE(p_->isInvoking("ping"));
    frames(60);
    EXPECT_EQ(count("p.ping"), 1);
}

TEST_F(TimeTest, TimedCallsFreezeWithTimeScaleAndWaitOnInactiveObjects) {
    p_->invoke("ping", 0.1f);
    eng().clock().setTimeScale(0);
    frames(60);
    EXPECT_EQ(p_->calls, 0);
    eng().clock().setTimeScale(1);
    go_->setActive(false);
    // The call has long been due; it is kept for the object's return and not dropped.
    frames(30);
    EXPECT_EQ(p_->calls, 0);  // not on an inactive object
    go_->setActive(true);
    frames(1);
    EXPECT_EQ(p_->calls, 1);
    p_->setEnabled(false);
    p_->invoke("ping", 0);
    frames(1);
    EXPECT_EQ(p_->calls, 2);  // a disabled component still gets its calls
}

TEST_F(TimeTest, ZeroDelayRunsThisFrameAndDestroyedTargetsAreDropped) {
    p_->invoke("ping", 0);
    frames(1);
    EXPECT_EQ(p_->calls, 1);
    p_->invoke("ping", 0.1f);
    world().destroy(go_);
    frames(30);
    // The pending call leaves the queue with its target.
    EXPECT_EQ(eng().timers().size(), 0u);
}

TEST_F(TimeTest, DueCallsRunByDueTimeThenBySchedulingOrderAcrossComponents) {
    auto* q = go_->addComponent<Probe>();
    q->label = "q";
    // Lets q start and take its first steps before the log is cleared, so that only pongs remain
    // to compare.
    frames(1);
    hookLog().clear();
    // Equal due times keep the order they were scheduled in, whoever scheduled them.
    p_->invoke("pong", 0.5f);
    q->invoke("pong", 0.5f);
    q->invoke("pong", 0.2f);
    p_->invoke("pong", 0.5f);
    q->invoke("pong", 0.1f);
    p_->invoke("pong", 0.2f);
    frames(40);
    // By due time: q at 0.1; q then p at 0.2; p, q, p at 0.5, as they were scheduled.
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"q.pong", "q.pong", "p.pong", "p.pong", "q.pong", "p.pong"}));
    EXPECT_EQ(eng().timers().size(), 0u);
}

TEST_F(TimeTest, ACallReArmedEveryFrameFiresOnceAFrameInOrderAndCancelsByName) {
    // The rider re-arms its engine sound every step: a long queue of calls not yet due.
    hookLog().clear();
    int first = eng().clock().frameCount();
    for (int i = 0; i < 150; ++i) {
        p_->invoke("ping", 1.0f);
        frames(1);
    }
    // Scheduled after frame k, due one second (60 frames) later: frames first+60 .. first+150.
    EXPECT_EQ(p_->calls, 91);
    // 150 scheduled less 91 fired.
    EXPECT_EQ(eng().timers().size(), 59u);
    std::vector<std::string> pings;
    for (const std::string& l : hookLog())
        if (l.rfind("p.ping@", 0) == 0) pings.push_back(l);
    ASSERT_EQ(pings.size(), 91u);
    // Entry i must carry frame first+60+i, which proves both the order and one call per frame.
    for (size_t i = 0; i < pings.size(); ++i)
        EXPECT_EQ(pings[i], "p.ping@" + std::to_string(first + 60 + static_cast<int>(i)));
    EXPECT_TRUE(p_->isInvoking("ping"));
    p_->invoke("pong", 5.0f);
    p_->cancelInvoke("ping");
    EXPECT_FALSE(p_->isInvoking("ping"));
    EXPECT_TRUE(p_->isInvoking("pong")) << "cancelling one name leaves the others";
    EXPECT_EQ(eng().timers().size(), 1u);
    // Two seconds, while the pong needs five.
    frames(120);
    EXPECT_EQ(p_->calls, 91);
    EXPECT_EQ(count("p.pong"), 0) << "not due yet";
}

// The name is checked when the call is scheduled, not when it falls due.
TEST_F(TimeTest, UnknownTimedCallNameAborts) { EXPECT_DEATH(p_->invoke("nosuch", 1.0f), "not in the table"); }

// Raises *stage before each of three waits and once after the last, so 1 means still in the first
// wait and 4 means finished. The counter must outlive the routine, which writes through the
// pointer on each resume.
Routine blink(Probe* self, int* stage, bool realtime) {
    for (int i = 0; i < 3; ++i) {
        ++*stage;
        if (realtime)
            co_await waitRealtime(0.05f);
        else
            co_await wait(0.05f);
    }
    ++*stage;
    (void)self;
}

TEST_F(TimeTest, RoutinesWaitInGameOrRealTime) {
    int scaled = 0, real = 0;
    p_->startRoutine("a", blink(p_, &scaled, false));
    p_->startRoutine("b", blink(p_, &real, true));
    EXPECT_EQ(scaled, 1);  // runs at once to its first wait
    EXPECT_EQ(real, 1);
    eng().clock().setTimeScale(0);
    // 12 frames are 0.2 s, more than the 0.15 s that three waits need.
    frames(12);
    EXPECT_EQ(scaled, 1);  // frozen game time holds the scaled wait
    EXPECT_EQ(real, 4);    // real time runs on: 3 waits of 0.05 s
    EXPECT_FALSE(p_->isRoutineRunning("b"));
    eng().clock().setTimeScale(1);
    frames(12);
    EXPECT_EQ(scaled, 4);
}

TEST_F(TimeTest, RoutinesStopByNameAndWithTheirObject) {
    int a = 0, b = 0;
    p_->startRoutine("a", blink(p_, &a, false));
    p_->startRoutine("b", blink(p_, &b, false));
    p_->stopRoutine("a");
    // 4 frames are 0.067 s: one wait of 0.05 s is over, the second is not.
    frames(4);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    go_->setActive(false);
    go_->setActive(true);
    frames(20);
    EXPECT_EQ(b, 2);  // deactivation ended it
    int c = 0;
    p_->startRoutine("c", blink(p_, &c, false));
    world().destroy(go_);
    frames(20);
    // Still in its first wait when the object was destroyed, it is never resumed.
    EXPECT_EQ(c, 1);
    EXPECT_EQ(eng().routines().size(), 0u);
}

}  // namespace
}  // namespace kr::test
