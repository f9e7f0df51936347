// Time-mode warning pictures and checkpoint badges of statsDisplay, drawn into the GUI
// draw list of the real endless scene.
#include <gtest/gtest.h>

#include "displays/hideit.h"
#include "displays/statsDisplay.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/gui/gui.h"

namespace kr::test {
namespace {

// Runs one statsDisplay beside the real endless rider and judges it by the GUI draw list. Each
// test calls start first, which fills stats and track, then writes the clock, checkpoint count or
// mode directly and runs a frame, so the display reads the new values without the run having to
// reach them.
class StatsSceneTest : public EndlessSceneTest {
protected:
    void start(int levels) {
        load(levels);
        GameObject* go = world().create("stats");
        stats = go->addComponent<statsDisplay>();
        stats->tex1 = "pic1";
        stats->tex2 = "pic2";
        stats->tex3 = "pic3";
        stats->tex4 = "pic4";
        stats->tex5 = "pic5";
        stats->player = bike();
        ASSERT_TRUE(runCountdown());
        track = bike()->getComponent<trackEndless>();
    }
    // Pictures drawn at the warning place (0.08 W) and at the badge place (0.83 W), in order.
    std::pair<std::string, std::string> drawnAfterFrame() {
        // The frame comes first, so the list read below reflects whatever the test has just set.
        frames(1);
        std::string warn, badge;
        for (const DrawEntry& d : gui(eng()).drawList()) {
            // The prefix filter drops every other entry of the draw list, so the size checks below
            // apply only to the five pictures named in start.
            if (d.texture.rfind("pic", 0) != 0) continue;
            EXPECT_EQ(d.depth, -1);
            EXPECT_FLOAT_EQ(d.rect.width, 0.07f * 1280);
            EXPECT_FLOAT_EQ(d.rect.height, 0.07f * 1280);
            EXPECT_FLOAT_EQ(d.rect.y, 0);
            if (d.rect.x == 0.08f * 1280)
                warn += d.texture.substr(3);
            else if (d.rect.x == 0.83f * 1280)
                badge += d.texture.substr(3);
            else
                ADD_FAILURE() << "picture at x " << d.rect.x;
        }
        return {warn, badge};
    }
    statsDisplay* stats = nullptr;
    trackEndless* track = nullptr;
};

TEST_F(StatsSceneTest, WarningsStayUpUntilTheClockIsAboveFortyFive) {
    start(1);
    EXPECT_EQ(drawnAfterFrame().first, "");  // 50 s left: no warning
    struct Step {
        float clock;
        const char* shown;
    };
    // The steps share one run, so their order matters: 35 keeps the picture that 40.5 brought up,
    // 46 clears all five after 0.5, and 40.2 must then start again from the first alone.
    const Step steps[] = {{40.5f, "1"}, {35, "1"},       {30.5f, "12"}, {20.5f, "123"}, {10.5f, "1234"},
                          {5, "1234"},  {0.5f, "12345"}, {46, ""},      {40.2f, "1"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "clock " << s.clock);
        track->timer = s.clock;
        EXPECT_EQ(drawnAfterFrame().first, s.shown);
    }
}

TEST_F(StatsSceneTest, CheckpointBadgesPileUpInOrder) {
    start(1);
    // Five is the ceiling: a count of 8 still draws only the five badges.
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, "1"}, {3, "123"}, {5, "12345"}, {8, "12345"}};
    for (auto [n, shown] : cases) {
        SCOPED_TRACE(n);
        trackEndless::checkPoints = n;
        EXPECT_EQ(drawnAfterFrame().second, shown);
    }
}

TEST_F(StatsSceneTest, NothingIsDrawnOffTheRunningTimeMode) {
    start(1);
    track->timer = 40.5f;
    trackEndless::checkPoints = 2;
    // Shows that these values do draw, so the empty results below can only come from the mode or
    // the death.
    ASSERT_EQ(drawnAfterFrame(), std::make_pair(std::string("1"), std::string("12")));
    endlessmodeGraphics::gameMode = "Pause";
    EXPECT_EQ(drawnAfterFrame(), std::make_pair(std::string(), std::string()));
    // Back to the running mode, so that the death flag alone has to suppress the pictures.
    endlessmodeGraphics::gameMode = "Idle";
    endlessmodeControl::isdead = true;
    EXPECT_EQ(drawnAfterFrame(), std::make_pair(std::string(), std::string()));
}

TEST_F(StatsSceneTest, EndlessRunsDrawNothing) {
    start(0);
    // The same clock and count that drew pictures in the timed run; only the level passed to start
    // differs.
    track->timer = 40.5f;
    trackEndless::checkPoints = 2;
    EXPECT_EQ(drawnAfterFrame(), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(stats->level, 0);
}

TEST_F(StatsSceneTest, CopiesTheRunFromTheEndlessRider) {
    start(1);
    // The five figures all differ, so a value copied into the wrong field fails.
    endlessmodeControl::score = 350;
    endlessmodeControl::carHitCount = 2;
    endlessmodeControl::crashCount = 4;
    endlessmodeControl::stuntCount = 1;
    hideit::carCount = 6;
    frames(1);
    EXPECT_EQ(statsDisplay::cash, 350);
    EXPECT_EQ(stats->carhited, 2);
    EXPECT_EQ(stats->crashcount, 4);
    EXPECT_EQ(stats->stunt, 1);
    EXPECT_EQ(stats->carCount, 6);
    EXPECT_TRUE(stats->start);
    // Compared with the live clock rather than a constant, since the test never sets the timer
    // itself.
    EXPECT_FLOAT_EQ(stats->timerval, track->timer);
    EXPECT_FLOAT_EQ(stats->perTime, 40);
}

}  // namespace
}  // namespace kr::test
