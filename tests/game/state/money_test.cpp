// Money sums stop at the ends of the int range instead of wrapping round.
#include <gtest/gtest.h>

#include <climits>

#include "state/money.h"

namespace {

TEST(MoneyRules, SumsHoldAtTheIntRange) {
    struct Case {
        int total;
        long long delta;
        int sum;
    };
    const Case cases[] = {
        {1000, 250, 1250},
        {2147483600, 250, INT_MAX},  // banked cash plus a run's score
        {INT_MAX, 1, INT_MAX},
        {INT_MAX - 100, 100, INT_MAX},  // exactly at the end
        {INT_MAX, -1, INT_MAX - 1},
        {-5, -INT_MAX, INT_MIN},
        {0, 5'000'000'000LL, INT_MAX},  // a delta beyond int itself
        {100, -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " + " + std::to_string(c.delta));
        EXPECT_EQ(kr::money::add(c.total, c.delta), c.sum);
    }
    EXPECT_EQ(kr::money::subtract(INT_MAX, INT_MIN), INT_MAX) << "taking the most negative amount";
    EXPECT_EQ(kr::money::subtract(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(kr::money::subtract(750, 0), 750);
}

}  // namespace
