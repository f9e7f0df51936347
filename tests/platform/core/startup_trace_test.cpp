// The start-up trace's clock: milliseconds since this process started, read from /proc
// once and carried on by the steady clock, so marks are in order and a real age.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/startup_trace.h"

namespace kr::test {
namespace {

TEST(StartupTrace, CountsFromTheProcessStartAndMovesOnWithTheSteadyClock) {
    const double a = startup::msSinceProcessStart();
    ASSERT_GE(a, 0) << "this process's start is readable here";
    EXPECT_LT(a, 10 * 60 * 1000.0) << "a test binary younger than ten minutes";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double b = startup::msSinceProcessStart();
    EXPECT_GE(b - a, 19.0);
    EXPECT_LT(b - a, 5000.0);
}

}  // namespace
}  // namespace kr::test
