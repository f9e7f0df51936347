// The pure rules of the race rider, its companion and the race rivals, at their edges.
#include <gtest/gtest.h>

#include "race/PlayerControl.h"
#include "race/controlsofPlayer.h"
#include "race/opponentControls.h"
#include "scenes/prefabs/race_layout.h"

namespace kr::test {
namespace {

using Band = PlayerControl::Band;

// Push reaches up to and including 120, Hold runs from just above 120 to 125 inclusive, and Brake
// starts above 125. Boost removes only the Brake band: 300 boosting is still Hold, while 120
// boosting stays Push.
TEST(RaceRiderRules, SpeedBandAtItsEdges) {
    struct Case {
        float speed;
        bool boost;
        Band band;
    };
    const Case cases[] = {
        {0, false, Band::Push},       {119.99f, false, Band::Push}, {120, false, Band::Push},
        {120.01f, false, Band::Hold}, {125, false, Band::Hold},     {125.01f, false, Band::Brake},
        {125.01f, true, Band::Hold},  {300, true, Band::Hold},      {120, true, Band::Push},
    };
    for (const Case& c : cases) {
        // The rows share one expectation, so the trace is what tells a failing row from the
        // others.
        SCOPED_TRACE(testing::Message() << c.speed << (c.boost ? " boosting" : ""));
        EXPECT_EQ(PlayerControl::bandFor(c.speed, c.boost), c.band);
    }
}

// A blow asked for on one physics step is thrown on the next frame step; a second physics
// step in between (a slow frame) must not push the rider on meanwhile.
TEST(RaceRiderRules, BandImpulseHeldBackWhileABlowIsAskedFor) {
    // With this step a push is 700 * 0.02 = 14 and a brake is -1200 * 0.02 = -24. An asked blow
    // zeroes the push alone; the brake keeps its full -24.
    constexpr float dt = 0.02f;
    struct Case {
        Band band;
        bool blow;
        float impulse;
    };
    const Case cases[] = {
        {Band::Push, false, 700 * dt},    {Band::Push, true, 0},
        {Band::Hold, false, 0},           {Band::Hold, true, 0},
        {Band::Brake, false, -1200 * dt}, {Band::Brake, true, -1200 * dt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.band) << (c.blow ? " blow asked" : ""));
        EXPECT_FLOAT_EQ(PlayerControl::bandImpulse(c.band, c.blow, dt), c.impulse);
    }
}

TEST(RaceRiderRules, WrongWayIncludesBothEdgesOnly) {
    struct Case {
        float yaw;
        bool wrong;
    };
    // The wrong-way range wraps through zero: from 310 up to 360, then from 0 to 45, both ends
    // included. A plain low-to-high comparison would therefore miss either 359.9 or 0.
    for (Case c : {Case{45, true}, Case{45.01f, false}, Case{310, true}, Case{309.99f, false}, Case{0, true},
                   Case{177.3f, false}, Case{359.9f, true}}) {
        SCOPED_TRACE(c.yaw);
        EXPECT_EQ(PlayerControl::isWrongWay(c.yaw), c.wrong);
    }
}

TEST(RaceRiderRules, MirrorFixTurnsOnlyLargeScalesTowardTheRiderSide) {
    // A scale of magnitude below 1.5 comes back unchanged, sign included, whatever the second
    // argument is.
    EXPECT_EQ(PlayerControl::mirroredScale(1.0f, -5), 1.0f);
    EXPECT_EQ(PlayerControl::mirroredScale(-1.49f, 3), -1.49f);
    // From magnitude 1.5 on, only the sign is chosen: positive when the second argument is below
    // -0.81528, negative from that value up. The incoming sign does not matter, so -1.5 can become
    // 1.5.
    EXPECT_EQ(PlayerControl::mirroredScale(-1.5f, -0.9f), 1.5f);
    EXPECT_EQ(PlayerControl::mirroredScale(1.5f, -0.81528f), -1.5f) << "exactly at the bound is not below it";
    EXPECT_EQ(PlayerControl::mirroredScale(2.0f, 4), -2.0f);
}

TEST(RaceRiderRules, ButtonRectanglesAt1280x720) {
    PlayerControl::Rects r = PlayerControl::rectsFor(1280, 720);
    // The rectangles come out of float arithmetic, so each side is compared within a thousandth of
    // a pixel instead of exactly.
    auto near = [](const kr::state::ScreenRect& a, kr::state::ScreenRect b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.width - b.width) < 1e-3f &&
               std::abs(a.height - b.height) < 1e-3f;
    };
    EXPECT_TRUE(near(r.brake, {435.2f, 10, 448, 720}));
    EXPECT_TRUE(near(r.punch, {998.4f, 547.2f, 153.6f, 153.6f}));
    EXPECT_TRUE(near(r.punchPressed, {985.6f, 540, 179.2f, 179.2f}));
    EXPECT_TRUE(near(r.kick, {1113.6f, 403.2f, 153.6f, 153.6f}));
    EXPECT_TRUE(near(r.stunt, {153.6f, 547.2f, 153.6f, 153.6f}));
    EXPECT_TRUE(near(r.stuntBtn, {153.6f, 561.6f, 153.6f, 140.8f}));
    EXPECT_TRUE(near(r.boost, {28.16f, 403.2f, 153.6f, 128}));
    // The height follows from the width by a fixed 59 to 365 ratio, about 62.07 here, and not from
    // the screen height. The wrong-way sign does the same with 90 to 740.
    EXPECT_TRUE(near(r.skip, {832, 561.6f, 384, 384.0f * 59 / 365}));
    EXPECT_TRUE(near(r.wrongWaySign, {512, 288, 384, 384.0f * 90 / 740}));
}

TEST(RaceRiderRules, EngineNoteAndWheelSpinBySpeed) {
    struct Case {
        float v, pitch, spin;
    };
    // 60 and 120 already belong to the faster step, so 59.99 keeps pitch 1 while 60 gives 1.25.
    for (Case c : {Case{0, 1, 1000}, Case{59.99f, 1, 1000}, Case{60, 1.25f, 1500}, Case{119.99f, 1.25f, 1500},
                   Case{120, 1.5f, 2000}}) {
        SCOPED_TRACE(c.v);
        controlsofPlayer::Engine e = controlsofPlayer::engineFor(c.v);
        EXPECT_EQ(e.pitch, c.pitch);
        EXPECT_EQ(e.spin, c.spin);
    }
}

TEST(RaceRivalRules, RoundBonusLaneStepAndPacingWindow) {
    // Rounds 0 and 1 earn nothing, rounds 2 to 5 earn 100 times the round, and round 6 stays at
    // the 500 of round 5.
    for (auto [round, bonus] :
         {std::pair{0, 0.0f}, {1, 0.0f}, {2, 200.0f}, {3, 300.0f}, {4, 400.0f}, {5, 500.0f}, {6, 500.0f}}) {
        SCOPED_TRACE(round);
        EXPECT_EQ(opponentControls::levelBonus(round), bonus);
    }
    struct Lane {
        float x, bound, after;
    };
    // A step is two units: rightward from the bound (2 goes to 4), leftward from 2.019657 (to
    // 0.019657). Below the bound or at 7.2 the rival keeps its x, and the bound itself still
    // steps.
    for (Lane c :
         {Lane{-2.681872f, -2.681872f, -0.681872f}, Lane{-2.69f, -2.681872f, -2.69f}, Lane{-2.68f, -2.68f, -0.68f},
          Lane{-2.681f, -2.68f, -2.681f}, Lane{2.0f, -2.681872f, 4.0f}, Lane{2.019657f, -2.681872f, 0.019657f},
          Lane{7.19f, -2.681872f, 5.19f}, Lane{7.2f, -2.681872f, 7.2f}}) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(opponentControls::laneStep(c.x, c.bound), c.after, 1e-5f);
    }
    // The window is closed at both ends and lopsided, from -4 to 2.
    for (auto [d, in] : {std::pair{-4.0f, true}, {-4.01f, false}, {2.0f, true}, {2.01f, false}, {0.0f, true}}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(opponentControls::inPacingWindow(d), in);
    }
}

TEST(RaceLayout, RoundsAndRiders) {
    using namespace scenes::race;
    EXPECT_EQ(roundFrom(0), 1) << "a fresh store races round 1";
    // A stored round past the fifth falls back to 1, as 0 does, while 3 passes through.
    EXPECT_EQ(roundFrom(6), 1);
    EXPECT_EQ(roundFrom(3), 3);
    EXPECT_EQ(ridersIn(1), 6);
    // The count includes the player: two riders in round 5 means a single rival.
    EXPECT_EQ(ridersIn(5), 2);
}

}  // namespace
}  // namespace kr::test
