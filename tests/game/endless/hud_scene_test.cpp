// The endless HUD in the real "endlessMode": what it draws while riding, the pause
// button and the pause panel, the game-over credit of the run's score as cash, the
// level-complete screen, and the panels' Resume, Restart and Home.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "frontend/SkipPanel.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/ui/ui_text.h"
#include "race/boostercollision.h"
#include "scenes/assets/hud_textures.h"
#include "state/run_states.h"
#include "state/store_keys.h"

namespace kr::test {
namespace {

using E = endlessmodeControl;
namespace rs = runstate;

// The helpers look at what the GUI recorded, not at the HUD's fields, so a test that changes state
// has to run a frame before it looks.
class HudTest : public EndlessSceneTest {
protected:
    // Looked up afresh on each call, since a restart reloads the scene and a kept reference would
    // point at the old HUD.
    endlessmodeGraphics& hud() { return *named("graphics")->getComponent<endlessmodeGraphics>(); }
    const DrawList& drawn() { return gui(eng()).drawList(); }
    // Counts draw entries, not distinct textures: a mark drawn three times gives 3, which is how
    // the marks left are read.
    int count(const std::string& texture) {
        const DrawList& l = drawn();
        return static_cast<int>(
            std::count_if(l.begin(), l.end(), [&](const DrawEntry& d) { return d.texture == texture; }));
    }
    // The whole text must match, so "350" is not found inside a longer text such as "350 m".
    bool showsText(const std::string& text) {
        const DrawList& l = drawn();
        return std::any_of(l.begin(), l.end(), [&](const DrawEntry& d) { return d.text == text; });
    }
    // A click on the pause button, in touch coordinates (bottom-left origin).
    void tapPause() {
        Rect r = hud().pausePosBtn;
        // The button's rect is measured from the top of a 720-high screen and touches from the
        // bottom, so y is flipped about the button's middle. For example, a rect with y 10 and
        // height 60 has its middle at 40, and the touch goes to 680.
        Vec2 p{r.x + r.width / 2, 720 - (r.y + r.height / 2)};
        // The press and the release each get a frame of their own, so that the HUD sees the finger
        // down before it is gone.
        input(eng()).pressFinger(7, p);
        frames(1);
        input(eng()).releaseFinger(7);
        frames(1);
    }
};

TEST_F(HudTest, RidingShowsTheMarksLeftPauseButtonScoreAndDistance) {
    load("endlessMode");
    beginRun();
    struct Case {
        // Each knock-down turns one of three marks into an empty one, so the full and empty marks
        // add up to 3 in every row.
        int downs, marks;
    } cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}};
    for (const Case& c : cases) {
        E::counter = c.downs;
        frames(1);
        EXPECT_EQ(count(scenes::textures::kMark), c.marks) << c.downs << " knock-downs";
        EXPECT_EQ(count(scenes::textures::kMarkEmpty), 3 - c.marks) << c.downs << " knock-downs";
    }
    // The last case left three knock-downs behind; the count is cleared before the rest of the
    // ride is checked.
    E::counter = 0;
    E::score = 350;
    frames(1);
    EXPECT_TRUE(showsText("350"));
    // The rider writes its distance every physics step; the HUD shows it truncated.
    EXPECT_TRUE(showsText(std::to_string(static_cast<int>(E::distance)) + " m")) << E::distance;
    EXPECT_EQ(hud().distance, static_cast<int>(E::distance));
    EXPECT_EQ(count(scenes::textures::kPauseButton), 1);
    EXPECT_EQ(count(scenes::textures::kTimeIcon), 0) << "no clock in an endless run";

    E::isdead = true;
    frames(1);
    EXPECT_EQ(count(scenes::textures::kPauseButton), 0) << "a dead rider's HUD draws nothing";
    EXPECT_EQ(count(scenes::textures::kMark), 0);
}

TEST_F(HudTest, TimeRunShowsTheClockAndCheckpoints) {
    // The level is stored before the scene loads. With 1 the same scene runs against the clock,
    // while the test above stores no level and expects no time icon.
    st().setInt(keys::kLevels, 1);
    load("endlessMode");
    beginRun();
    trackEndless::checkPoints = 2;
    frames(1);
    EXPECT_EQ(count(scenes::textures::kTimeIcon), 1);
    EXPECT_EQ(count(scenes::textures::kCheckpointIcon), 1);
    EXPECT_TRUE(showsText("2"));
    // Only the minutes and the separator, the first five characters, are compared, so the test
    // does not depend on how many seconds have already passed.
    EXPECT_EQ(hud().textTime.substr(0, 5), "00 : ") << hud().textTime;
}

TEST(HudRules, TimerShowsRoundedMinutesAndSeconds) {
    struct Case {
        float t;
        // The minutes are whole ones and the seconds are rounded on their own, without a carry:
        // 125.4 leaves 5.4 after two minutes and gives "02 : 05", while 59.7 has no full minute
        // and rounds to 60.
        const char* text;
    } cases[] = {{125.4f, "02 : 05"}, {59.7f, "00 : 60"}, {0, "00 : 00"}, {50, "00 : 50"}, {600.2f, "10 : 00"}};
    for (const Case& c : cases) EXPECT_EQ(endlessmodeGraphics::formatTimer(c.t), c.text) << c.t;
}

TEST_F(HudTest, PauseButtonStopsTheRunAndResumeRidesOn) {
    load("endlessMode");
    beginRun();
    tapPause();
    EXPECT_EQ(endlessmodeGraphics::gameMode, rs::kPause);
    EXPECT_EQ(time::timeScale(), 0.0f);
    EXPECT_TRUE(endlessmodeGraphics::ispaused);
    EXPECT_TRUE(named("PausePanel")->activeSelf());
    EXPECT_EQ(audio(eng()).volume(), 0.0f) << "the pause is silent";
    float z = bike()->transform().position().z;
    // Frames still pass at time scale 0, so a mover that ignored the pause would change z here.
    frames(30);
    EXPECT_EQ(bike()->transform().position().z, z) << "nothing moves while paused";
    tap("ResumeButton");
    frames(1);
    EXPECT_EQ(endlessmodeGraphics::gameMode, rs::kIdle);
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_FALSE(named("PausePanel")->activeSelf());
    EXPECT_FALSE(endlessmodeGraphics::ispaused);
    EXPECT_EQ(audio(eng()).volume(), 1.0f) << "the rest of the run is heard";
}

// No screen may need a mouse: Esc pauses a ride, and the next Esc (the pause card's back
// button) rides on; the press that opened the card does not also close it.
TEST_F(HudTest, EscPausesARideAndTheNextEscRidesOn) {
    load("endlessMode");
    beginRun();
    Input& in = input(eng());
    in.pressKey("escape");
    frames(1);
    in.releaseKey("escape");
    // The extra frames after the release give the open card a chance to react to the same press;
    // it must still be up afterwards.
    frames(2);
    EXPECT_EQ(endlessmodeGraphics::gameMode, rs::kPause);
    EXPECT_TRUE(named("PausePanel")->activeSelf());
    EXPECT_EQ(time::timeScale(), 0.0f);
    in.pressKey("escape");
    frames(1);
    in.releaseKey("escape");
    frames(2);
    EXPECT_EQ(endlessmodeGraphics::gameMode, rs::kIdle);
    EXPECT_FALSE(named("PausePanel")->activeSelf());
    EXPECT_EQ(time::timeScale(), 1.0f);
}

TEST_F(HudTest, EscDoesNotPauseWhileTheSkipOfferHoldsTheGame) {
    load("endlessMode");
    beginRun();
    named("skipPanel")->getComponent<SkipPanel>()->ShowPanel();
    Input& in = input(eng());
    in.pressKey("escape");
    frames(1);
    in.releaseKey("escape");
    frames(2);
    // The mode stays Idle under the offer, so it is the mode and the panel that tell a pause apart
    // here. The time scale would not, as the offer holds game time itself.
    EXPECT_EQ(endlessmodeGraphics::gameMode, rs::kIdle);
    EXPECT_FALSE(named("PausePanel")->activeSelf());
}

TEST_F(HudTest, GameOverBanksTheRunsScoreOnceWhateverTheNumberOfPasses) {
    st().setInt(keys::kCash, 1000);
    load("endlessMode");
    beginRun();
    E::score = 750;
    endlessmodeGraphics::gameMode = rs::kGameOver;
    // Ten passes in the game-over state: a credit on each would give 1000 + 10 * 750 = 8500
    // instead of 1750.
    frames(10);
    EXPECT_EQ(st().getInt(keys::kCash), 1750);
    // temp holds the part of the score already credited, and the next credit is measured from it.
    EXPECT_EQ(hud().temp, 750);
    EXPECT_TRUE(named("OverPanel")->activeSelf());
    EXPECT_EQ(time::timeScale(), 0.0f);
    EXPECT_FALSE(st().dirty()) << "saved";
    // After a resume only the score gained since the last credit is added.
    hud().Resume();
    // The score has grown by 50 since the credit at 750, so the cash goes from 1750 to 1800.
    E::score = 800;
    endlessmodeGraphics::gameMode = rs::kGameOver;
    frames(3);
    EXPECT_EQ(st().getInt(keys::kCash), 1800);
}

TEST_F(HudTest, ARestartedRunBanksItsOwnScoreNotTheDifferenceToTheLastOne) {
    st().setInt(keys::kCash, 1000);
    load("endlessMode");
    beginRun();
    E::score = 4000;
    endlessmodeGraphics::gameMode = rs::kGameOver;
    frames(3);
    ASSERT_EQ(st().getInt(keys::kCash), 5000);
    tap("OverRestartButton");
    frames(2);
    beginRun();
    E::score = 300;
    endlessmodeGraphics::gameMode = rs::kGameOver;
    frames(3);
    // Had the 4000 already credited outlived the restart, the difference of -3700 would have taken
    // the cash down to 1300.
    EXPECT_EQ(st().getInt(keys::kCash), 5300) << "the second run's 300, not 300 - 4000";
    EXPECT_EQ(hud().temp, 300);
}

// Cash near the end of the int range: the card shows the full amount, never a wrapped one.
TEST_F(HudTest, BankingAtTheEndOfTheIntRangeHoldsThereOnTheCard) {
    // Only 47 below INT_MAX, so adding the 250 would pass the limit by 203.
    st().setInt(keys::kCash, 2147483600);
    load("endlessMode");
    beginRun();
    E::score = 250;
    endlessmodeGraphics::gameMode = rs::kGameOver;
    frames(3);
    EXPECT_EQ(st().getInt(keys::kCash), INT_MAX);
    const std::string figures = named("OverPanelFigures")->getComponent<UiText>()->text;
    // The leading line break ties the match to the start of the cash row, so the same digits
    // elsewhere on the card do not count.
    EXPECT_NE(figures.find("\nCash  2147483647"), std::string::npos) << figures;
}

TEST_F(HudTest, LevelCompleteShowsItsPanelWithoutStoppingTime) {
    load("endlessMode");
    beginRun();
    endlessmodeGraphics::gameMode = rs::kLevelComplete;
    frames(5);
    EXPECT_TRUE(endlessmodeGraphics::isClear);
    EXPECT_TRUE(named("CompletePanel")->activeSelf());
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_EQ(adverts().count("TestADShowNative", "103"), 1) << "the win advert once, not every pass";
    // The mode is a plain string that can hold anything; one frame is enough for an unknown value
    // to be replaced.
    endlessmodeGraphics::gameMode = "bogus";
    frames(1);
    EXPECT_EQ(endlessmodeGraphics::gameMode, rs::kIdle) << "an unknown state turns back into Idle";
}

TEST_F(HudTest, RestartStartsTheBoostCountAfresh) {
    load("endlessMode");
    beginRun();
    // The count is static and outlives the scene's objects, so reloading alone would not clear it.
    boostercollision::boostCount = 3;  // a boost objective's progress
    hud().Restart();
    frames(2);
    beginRun();
    EXPECT_EQ(boostercollision::boostCount, 0) << "no objective carries over a restart";
}

TEST_F(HudTest, AClearedRunIsBankedOnceLikeALostOne) {
    st().setInt(keys::kCash, 1000);
    load("endlessMode");
    beginRun();
    E::score = 2000;
    endlessmodeGraphics::gameMode = rs::kLevelComplete;
    frames(10);
    EXPECT_EQ(st().getInt(keys::kCash), 3000) << "clearing never earns less than failing";
    // The control's own copy of the cash has to follow the stored amount.
    EXPECT_EQ(E::cash, 3000);
    EXPECT_FALSE(st().dirty()) << "saved";
    frames(30);
    EXPECT_EQ(st().getInt(keys::kCash), 3000) << "once, whatever the number of passes";
}

TEST_F(HudTest, RestartReloadsTheRunAndHomeGoesToTheGarage) {
    load("endlessMode");
    beginRun();
    endlessmodeGraphics::gameMode = rs::kGameOver;
    frames(2);
    tap("OverRestartButton");
    frames(2);
    EXPECT_EQ(eng().scenes().activeName(), "endlessMode");
    // The mode and the time scale are static too: the game-over card left them at GameOver and 0,
    // and the reloaded run could not move with either.
    EXPECT_EQ(endlessmodeGraphics::gameMode, rs::kIdle);
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_FALSE(named("OverPanel")->activeSelf());
    beginRun();
    tapPause();
    // Home is pressed from a paused run, so time stands at 0 and has to run again by the time the
    // garage is up.
    tap("HomeButton");
    frames(2);
    EXPECT_EQ(eng().scenes().activeName(), "bikeSelectLevel 2");
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_EQ(adverts().count("ADShowNative", "106"), 1);
}

}  // namespace
}  // namespace kr::test
