// Rules of the countdown, race position, passing bonus, time-mode warnings and the knockout
// cards' standing line, as tables.
#include <gtest/gtest.h>

#include "displays/Common.h"
#include "displays/handleArrow.h"
#include "displays/hideit.h"
#include "displays/pop_up.h"
#include "displays/positioningText.h"
#include "displays/race_hud.h"
#include "displays/statsDisplay.h"

namespace {

// Checks the display rules as plain functions: each test feeds a table of inputs to static or free
// functions and compares the results, with no engine or scene running. The tables sit mostly on
// the edges of the ranges, where a changed comparison would show first. The tests share no state,
// so their order does not matter, and most failure messages name the row's input.
TEST(CountdownRules, PictureByMeasure) {
    using P = handleArrow::Picture;
    // Each picture keeps the lower edge of its band: 350 is still Three, 250 still Two, 100 still
    // One and 0 still Go. Only a measure below zero is Over.
    const std::pair<float, P> cases[] = {{380, P::Three}, {350, P::Three},  {349.9f, P::Two},
                                         {250, P::Two},   {249.9f, P::One}, {100, P::One},
                                         {99.9f, P::Go},  {0, P::Go},       {-0.01f, P::Over}};
    for (auto [t, want] : cases) EXPECT_EQ(handleArrow::pictureFor(t), want) << "time " << t;
}

// The rows fit a size that starts 2 wider and 3 higher than 64 x 36 and gains a pixel per count,
// while the corner moves back by half the growth. For 7: width 64 + 2 + 7 = 73, height 36 + 3 + 7
// = 46, x 576 - 7 / 2 = 573 and y 288 - 8 / 2 = 284.
TEST(CountdownRules, PictureRectGrowsAroundItsCentre) {
    struct R {
        int c;
        float x, y, w, h;
    };
    // 1280 x 720: 0.45 W = 576, 0.4 H = 288, 0.05 W = 64, 0.05 H = 36; halvings truncate.
    const R cases[] = {{0, 576, 288, 66, 39}, {1, 576, 287, 67, 40}, {4, 574, 286, 70, 43}, {7, 573, 284, 73, 46}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c);
        auto r = handleArrow::pictureRect(1280, 720, c.c);
        EXPECT_FLOAT_EQ(r.x, c.x);
        EXPECT_FLOAT_EQ(r.y, c.y);
        EXPECT_FLOAT_EQ(r.width, c.w);
        EXPECT_FLOAT_EQ(r.height, c.h);
    }
}

TEST(PositionRules, KnockoutRoundsConsiderTheRivalsStillRacing) {
    // Every rival 10 ahead of a player at z 0.
    std::array<std::optional<float>, 5> ahead{10.f, 10.f, 10.f, 10.f, 10.f};
    // The place is one plus the rivals ahead among those still racing. Round 1 counts five rivals
    // and gives 6, and each later round counts one fewer, down to a single rival and place 2 in
    // round 5. Rounds outside 1 to 5 count all five, as 0 and 7 show.
    const std::pair<int, int> rounds[] = {{1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {0, 6}, {7, 6}};
    for (auto [round, want] : rounds) EXPECT_EQ(Common::recount(round, 0, ahead), want) << "round " << round;
    // Level with the player is not ahead; missing bikes are skipped.
    std::array<std::optional<float>, 5> mixed{0.f, std::nullopt, 0.5f, -3.f, 1.f};
    // Only 0.5 and 1 are ahead of 0, so the place is 1 + 2 = 3.
    EXPECT_EQ(Common::recount(1, 0, mixed), 3);
    // Round 5 counts one rival, and place 1 means that it is not ahead; the first entry, level
    // with the player, fits that.
    EXPECT_EQ(Common::recount(5, 0, mixed), 1);
}

TEST(PositionRules, FloatingNumberRankAndTurn) {
    // 6 and 9 are greater than 5, the equal 5 does not count and the empty entry is skipped, so
    // the rank is 1 + 2 = 3. With no rivals given the rank is 1.
    EXPECT_EQ(positioningText::rank(5, {1.f, 6.f, 5.f, std::nullopt, 9.f}), 3);
    EXPECT_EQ(positioningText::rank(5, {}), 1);
    // The two angles differ in each turned axis, so a swapped result cannot pass. The turn comes
    // only at -1.53 and beyond or at 1.53 and beyond; in between there is no value at all, which
    // is not the same as a zero angle.
    const kr::Vec3 neg(90, 360, 0), pos(270, 180, 0);
    EXPECT_EQ(positioningText::mirroredEuler(-1.53f, neg, pos), neg);
    EXPECT_EQ(positioningText::mirroredEuler(-2.0f, neg, pos), neg);
    EXPECT_EQ(positioningText::mirroredEuler(1.53f, neg, pos), pos);
    EXPECT_FALSE(positioningText::mirroredEuler(1.52f, neg, pos).has_value());
    EXPECT_FALSE(positioningText::mirroredEuler(-1.0f, neg, pos).has_value());
}

TEST(PassingRules, BandsAndPayers) {
    struct B {
        float d;
        bool behind, passing;
    };
    // The two bands overlap at exactly -5, where both answers are true. Passing runs from -5 to
    // 0.5 with both ends included; 0.6 is in neither band.
    const B cases[] = {{0.6f, false, false}, {0.5f, false, true},   {0, false, true},
                       {-5, true, true},     {-5.01f, true, false}, {-40, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(hideit::leftBehind(c.d), c.behind) << c.d;
        EXPECT_EQ(hideit::beingPassed(c.d), c.passing) << c.d;
    }
    // The payer goes by scene name: 1 for the two endless-rider scenes, 2 for the two heavy ones,
    // and 0 for names outside these groups.
    const std::pair<const char*, int> scenes[] = {{"endlessMode", 1},      {"knockout", 1}, {"heavybikeGame", 2},
                                                  {"heavybikeGameNew", 2}, {"scene", 0},    {"mainMenu3", 0}};
    for (auto [name, payer] : scenes) EXPECT_EQ(hideit::payerFor(name), payer) << name;
}

TEST(TimeWarningRules, ClockReadings) {
    // Above 45 the result is -1. From 45 down it is 0 except in one-second windows, ends included,
    // at 41 to 40, 31 to 30, 21 to 20 and 11 to 10, which give 1 to 4. The last window gives 5
    // from 1 down to just above zero; at zero and below the result is 0 again.
    const std::pair<float, int> cases[] = {{50, -1},   {45.01f, -1}, {45, 0},    {41.5f, 0}, {41, 1}, {40, 1},
                                           {39.9f, 0}, {31, 2},      {30, 2},    {21, 3},    {20, 3}, {11, 4},
                                           {10, 4},    {1, 5},       {0.01f, 5}, {0, 0},     {-3, 0}};
    for (auto [t, want] : cases) EXPECT_EQ(statsDisplay::warningFor(t), want) << "t " << t;
    // The badge count is the warning number held between 0 and 5, so the -1 of a clock above 45
    // gives no badge.
    const std::pair<int, int> badges[] = {{-1, 0}, {0, 0}, {3, 3}, {5, 5}, {9, 5}};
    for (auto [n, want] : badges) EXPECT_EQ(statsDisplay::badgesFor(n), want) << n;
}

TEST(KnockoutCardRules, TheStandingLineSaysWhyTheResultStands) {
    using S = kr::racehud::Standing;
    // The number going through is riders - 1 and the next round is round + 1: round 2 with 5
    // riders names the top 4 and round 3. That line does not use the place, so a place of 0 still
    // gives it, while a riders' count of 0 gives an empty line.
    struct Case {
        S standing;
        int round, place, riders;
        bool chinese;
        const char* line;
    } cases[] = {
        {S::Through, 1, 5, 6, false, "Top 5 of 6 go through to round 2"},
        {S::Through, 4, 1, 3, false, "Top 2 of 3 go through to round 5"},
        {S::Through, 2, 3, 5, true, "前 4 名(共 5 名)晋级第 3 轮"},
        {S::LastOut, 1, 6, 6, false, "Only the last rider is out:\nyou finished 6th of 6"},
        {S::LastOut, 3, 4, 4, true, "只有最后一名被淘汰:\n你是第 4 名(共 4 名)"},
        {S::CrashedOut, 2, 0, 5, false, "Down before the line:\nfinish ahead of the last rider to go on"},
        {S::Champion, 5, 1, 2, false, "All 5 rounds won:\nyou finished 1st of 2 in the final"},
        {S::Champion, 5, 1, 2, true, "5 轮全胜:\n决赛中你是第 1 名(共 2 名)"},
        // No position or no riders' count (outside the rounds): no line that would name them.
        {S::Through, 1, 0, 6, false, "Top 5 of 6 go through to round 2"},
        {S::Through, 1, 5, 0, false, ""},
        {S::LastOut, 0, 6, 0, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kr::racehud::standingLine(c.standing, c.round, c.place, c.riders, c.chinese), c.line)
            << c.round << " " << c.place << "/" << c.riders;
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22 and 103 follow their last
    // digit again.
    const std::pair<int, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},    {3, "3rd"},   {4, "4th"},
                                                    {11, "11th"}, {12, "12th"},  {13, "13th"}, {21, "21st"},
                                                    {22, "22nd"}, {103, "103rd"}};
    for (auto [n, want] : ordinals) EXPECT_EQ(kr::racehud::ordinal(n), want);
}

TEST(KnockDownSignRules, ANewFallShowsItsSign) {
    using K = kr::racehud::DownSign::Kind;
    // A sign needs a change between the two readings: a higher count of fallen rivals, or the
    // rider going from up to down. When both happen at once the rider's sign wins, so 0 to 1 with
    // the rider newly down gives RiderDown.
    struct Case {
        int before, now;
        bool riderBefore, riderNow;
        K sign;
    } cases[] = {
        {0, 1, false, false, K::RivalDown}, {1, 2, false, false, K::RivalDown},
        {1, 1, false, false, K::None},      {2, 1, false, false, K::None},      // a rival back up
        {0, 0, false, true, K::RiderDown},  {0, 1, false, true, K::RiderDown},  // the rider's own fall first
        {0, 0, true, true, K::None},        {0, 1, true, true, K::RivalDown},   // a rival down while the rider is
    };
    for (const Case& c : cases)
        EXPECT_EQ(kr::racehud::DownSign::signFor(c.before, c.now, c.riderBefore, c.riderNow), c.sign)
            << c.before << "->" << c.now << " rider " << c.riderBefore << "->" << c.riderNow;
}

TEST(PopUpRules, AFarPopUpGrowsWithItsDistanceUpToItsCap) {
    // The growth is distance / 20, held between 1 and 4: 30 gives 1.5 and 60 gives 3, while 10
    // would give 0.5 and is raised to 1, and 300 would give 15 and is cut to 4.
    const std::pair<float, float> cases[] = {{0, 1}, {10, 1}, {20, 1}, {30, 1.5f}, {60, 3}, {80, 4}, {300, 4}};
    for (auto [d, want] : cases) EXPECT_FLOAT_EQ(kr::display::popUpGrowthAt(d), want) << "distance " << d;
}

}  // namespace
