// The light-bike race HUD in the real race scenes: the riding figures, pausing by button
// and by Esc, the game-over, round-won and final-win cards with their exits (store writes,
// banking, which scene comes next), keyboard focus on the cards and the advert strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "displays/RaceSummary.h"
#include "displays/handleArrow.h"
#include "displays/styleGui.h"
#include "frontend/LanguageManager.h"
#include "game/race/race_scene_fixture.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/prefabs/race_result_panels.h"
#include "state/run_states.h"
#include "state/store_keys.h"

namespace kr::test {
namespace {

namespace rs = runstate;
using P = PlayerControl;

class StyleGuiTest : public RaceSceneTest {
protected:
    styleGui& hud() { return *named("graphics")->getComponent<styleGui>(); }
    bool shown(const char* panel) { return named(panel) && named(panel)->activeSelf(); }
    bool showsText(const std::string& text) { return drawnText(text); }
    std::string figures(const std::string& panel) { return named(panel + "Figures")->getComponent<UiText>()->text; }
    // A finger on a retained-UI button, held two frames; the click acts on the frame after.
    void tap(const std::string& control) {
        std::optional<Vec2> c = ui(eng()).elementCentre(control);
        ASSERT_TRUE(c.has_value()) << control << " is not on screen";
        press(6, *c);
        frames(2);
        release(6);
        frames(2);
    }
    void key(const char* name) {
        input(eng()).pressKey(name);
        frames(1);
        input(eng()).releaseKey(name);
        frames(2);
    }
    void startRace(const char* scene, int round) {
        load(scene, round);
        frames(1);  // the new scene's start hooks clear the last race's class-wide values
        ASSERT_TRUE(runCountdown());
    }
    // The finish is judged by the rider (player_control_scene_test); here the display
    // only has to react, so the state is set as the rider sets it.
    void winRound() {
        styleGui::gameMode = rs::kLevelComplete;
        frames(2);
    }
};

TEST_F(StyleGuiTest, RidingShowsScoreSpeedAndDistanceLeft) {
    load("scene", 1);
    frames(2);
    P::score = 4321;
    frames(1);
    EXPECT_TRUE(showsText("4321")) << "the score shows from the grid on";
    EXPECT_FALSE(showsText(std::to_string(static_cast<int>(P::distance)) + " m")) << "distance waits for GO";
    ASSERT_TRUE(runCountdown());
    seconds(2);
    EXPECT_GT(speedFigure(), 1.0f) << "the rider is away";
    frames(1);
    // The figure of this frame's body speed, as the riding display truncates it.
    EXPECT_TRUE(showsText(std::to_string(static_cast<int>(speedFigure())))) << speedFigure();
    EXPECT_TRUE(showsText(std::to_string(static_cast<int>(P::distance)) + " m")) << P::distance;
    EXPECT_TRUE(showsText("4321"));
}

TEST_F(StyleGuiTest, PauseButtonFreezesTheRaceAndResumeRidesOn) {
    for (const char* scene : {"scene", "sceneNewEnv"}) {
        SCOPED_TRACE(scene);
        startRace(scene, 1);
        seconds(1);
        tapRect(styleGui::pausePos);
        EXPECT_EQ(styleGui::gameMode, rs::kPause);
        EXPECT_EQ(time::timeScale(), 0.0f);
        EXPECT_TRUE(styleGui::ispaused);
        EXPECT_TRUE(shown("RacePausePanel"));
        const float z = bike()->transform().position().z;
        frames(30);
        EXPECT_EQ(bike()->transform().position().z, z) << "nothing moves while paused";
        tap(scenes::kRaceResumeButton);
        EXPECT_EQ(styleGui::gameMode, rs::kIdle);
        EXPECT_EQ(time::timeScale(), 1.0f);
        EXPECT_FALSE(styleGui::ispaused);
        EXPECT_FALSE(shown("RacePausePanel"));
        frames(10);
        EXPECT_GT(bike()->transform().position().z, z) << "the race runs again";
    }
}

// Esc pauses; the next Esc is the card's back button (Resume). Before "GO" and after the
// rider died it does nothing.
TEST_F(StyleGuiTest, EscTogglesThePauseOnlyWhileTheRiderRaces) {
    load("scene", 1);
    frames(20);
    ASSERT_FALSE(P::startGame) << "still counting down";
    key("escape");
    EXPECT_EQ(styleGui::gameMode, rs::kIdle);
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_FALSE(shown("RacePausePanel"));

    ASSERT_TRUE(runCountdown());
    key("escape");
    EXPECT_EQ(styleGui::gameMode, rs::kPause);
    EXPECT_EQ(time::timeScale(), 0.0f);
    EXPECT_TRUE(shown("RacePausePanel"));
    key("escape");
    EXPECT_EQ(styleGui::gameMode, rs::kIdle);
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_FALSE(shown("RacePausePanel"));

    // The death itself is the rider's (player_control_scene_test); set as it sets it.
    P::isdead = true;
    frames(1);
    key("escape");
    EXPECT_NE(styleGui::gameMode, rs::kPause);
    EXPECT_FALSE(shown("RacePausePanel"));
    EXPECT_EQ(time::timeScale(), 1.0f) << "the death's two seconds still run";
}

// A real death: "sceneNewEnv" has a wreck in the rider's lane, and riding straight on
// meets it (player_control_scene_test). Round 3: four riders.
TEST_F(StyleGuiTest, ARiderKilledOnTheRoadGetsTheGameOverCardAndHomeBanksTheScore) {
    st().setInt(keys::kCash, 800);
    startRace("sceneNewEnv", 3);
    for (int i = 0; i < 20 * 60 && !P::isdead; ++i) frames(1);
    ASSERT_TRUE(P::isdead);
    const int score = P::score;
    EXPECT_GE(score, 800) << "the run's balance starts at the stored cash";
    seconds(1.5f);
    EXPECT_EQ(styleGui::gameMode, rs::kIdle) << "the death plays out first";
    EXPECT_FALSE(shown("RaceOverPanel"));
    for (int i = 0; i < 3 * 60 && styleGui::gameMode != rs::kGameOver; ++i) frames(1);
    EXPECT_EQ(styleGui::gameMode, rs::kGameOver);
    frames(1);
    EXPECT_EQ(time::timeScale(), 0.0f);
    EXPECT_TRUE(shown("RaceOverPanel"));
    // A lost race puts the rider last (Common).
    EXPECT_EQ(figures("RaceOverPanel"),
              "Score  " + std::to_string(score) +
                  "\nPosition  4/4\n\nDown before the line:\nfinish ahead of the last rider to go on");

    tap(scenes::kRaceOverHomeButton);
    EXPECT_EQ(eng().scenes().activeName(), "mainMenu3");
    EXPECT_EQ(P::cash, score);
    EXPECT_EQ(st().getInt(keys::kCash), score);
    EXPECT_EQ(st().getInt(keys::kKnockOutLevel), 1);
    EXPECT_EQ(st().getInt(keys::kScore), 0);
    EXPECT_EQ(time::timeScale(), 1.0f);
}

TEST_F(StyleGuiTest, PauseCardRestartAndHomeSendTheKnockoutBackToRoundOne) {
    struct Case {
        const char* button;
        const char* next;
    } cases[] = {{scenes::kRaceRestartButton, "scene"}, {scenes::kRaceHomeButton, "mainMenu3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        startRace("scene", 4);
        P::score = 900;
        key("escape");
        tap(c.button);
        EXPECT_EQ(eng().scenes().activeName(), c.next);
        EXPECT_EQ(st().getInt(keys::kKnockOutLevel), 1);
        EXPECT_EQ(st().getInt(keys::kCash), 900);
        EXPECT_EQ(time::timeScale(), 1.0f);
    }
}

TEST_F(StyleGuiTest, AWonRoundOffersTheNextWhichStoresItAndReloads) {
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        startRace("sceneNewEnv", round);
        P::score = 100 * round;
        winRound();
        EXPECT_TRUE(shown("RaceLapClearPanel"));
        EXPECT_FALSE(shown("RaceFinalWinPanel"));
        EXPECT_EQ(time::timeScale(), 0.0f);
        EXPECT_NE(figures("RaceLapClearPanel").find("Round " + std::to_string(round) + " / 5"), std::string::npos);
        tap(scenes::kRaceNextButton);
        EXPECT_EQ(eng().scenes().activeName(), "sceneNewEnv");
        EXPECT_EQ(st().getInt(keys::kKnockOutLevel), round + 1);
        EXPECT_EQ(st().getInt(keys::kCash), 100 * round);
        EXPECT_FALSE(handleArrow::start) << "a new countdown";
        EXPECT_EQ(hud().klevel, round + 1);
        EXPECT_EQ(hud().totalOpp, 7 - (round + 1));
        EXPECT_EQ(styleGui::gameMode, rs::kIdle);
        EXPECT_EQ(time::timeScale(), 1.0f) << "the reloaded HUD runs time again";
    }
}

TEST_F(StyleGuiTest, WinningRoundFiveShowsTheFinalCardPaysTheBonusOnceAndGoesBackToRoundOne) {
    startRace("scene", 5);
    P::score = 500;
    P::high = 700;
    winRound();
    frames(5);
    EXPECT_TRUE(shown("RaceFinalWinPanel"));
    EXPECT_FALSE(shown("RaceLapClearPanel"));
    EXPECT_EQ(P::score, 1500) << "1000 once, however many passes draw the card";
    EXPECT_EQ(st().getInt(keys::kHigh), 1500);
    tap(scenes::kRaceFinalReplayButton);
    EXPECT_EQ(eng().scenes().activeName(), "scene");
    EXPECT_EQ(st().getInt(keys::kKnockOutLevel), 1);
    EXPECT_EQ(st().getInt(keys::kCash), 1500);
    EXPECT_EQ(hud().totalOpp, 6);
}

// The race's balance starts at the stored cash: a fortune at the end of the int range
// takes the champion's bonus without wrapping.
TEST_F(StyleGuiTest, TheFinalBonusOnAFortuneHoldsAtTheEndOfTheIntRange) {
    startRace("scene", 5);
    P::score = INT_MAX - 10;
    winRound();
    frames(3);
    EXPECT_EQ(P::score, INT_MAX);
    EXPECT_EQ(figures("RaceFinalWinPanel").rfind("Score  2147483647\n", 0), 0u) << figures("RaceFinalWinPanel");
}

TEST_F(StyleGuiTest, ResultCardsWorkFromTheKeyboard) {
    startRace("scene", 2);
    winRound();
    ASSERT_TRUE(shown("RaceLapClearPanel"));
    frames(1);
    const UiButton* f = ui(eng()).focus().focused();
    ASSERT_NE(f, nullptr) << "the card takes the focus";
    EXPECT_EQ(f->gameObject().name(), scenes::kRaceNextButton);
    key("right");
    ASSERT_NE(ui(eng()).focus().focused(), nullptr);
    EXPECT_EQ(ui(eng()).focus().focused()->gameObject().name(), scenes::kRaceReplayButton);
    key("return");
    EXPECT_EQ(eng().scenes().activeName(), "scene");
    EXPECT_EQ(st().getInt(keys::kKnockOutLevel), 1) << "replay starts the knockout again";
}

// The strip's page goes to the host through the advert service, once per press.
TEST_F(StyleGuiTest, AdvertStripOpensThePageOfTheScreenShowing) {
    startRace("scene", 1);
    key("escape");
    ads->clearRequests();
    const Rect strip = hud().layout.addtextureRect;
    press(3, strip.center());
    frames(10);
    release(3);
    frames(1);
    const FakeAdService::Request want{"ADShowMoreExciting", hud().pauseStorePage};
    EXPECT_EQ(std::count(ads->requests().begin(), ads->requests().end(), want), 1);
    EXPECT_FALSE(hud().pauseStorePage.empty());
}

// The advert button pulses on real time while a screen is up, although game time is frozen.
TEST_F(StyleGuiTest, AdvertButtonAlternatesItsSizeEveryHalfSecondWhilePaused) {
    startRace("scene", 1);
    key("escape");
    ASSERT_EQ(time::timeScale(), 0.0f);
    const Rect small = hud().layout.smallerRect, big = hud().layout.biggerRect;
    EXPECT_EQ(hud().pauseaddbuttonRect, small);
    std::vector<bool> bigAt;
    for (int half = 0; half < 4; ++half) {
        frames(31);  // just over half a second of frames
        bigAt.push_back(hud().pauseaddbuttonRect == big);
    }
    EXPECT_EQ(bigAt, (std::vector<bool>{true, false, true, false}));
    EXPECT_NE(small, big);
}

// The final card's Home leaves time stopped; the menu starts it again.
TEST_F(StyleGuiTest, FinalWinHomeGoesToTheMenuWhichRunsTimeAgain) {
    startRace("scene", 5);
    P::score = 300;
    winRound();
    ASSERT_TRUE(shown("RaceFinalWinPanel"));
    tap(scenes::kRaceFinalHomeButton);
    EXPECT_EQ(eng().scenes().activeName(), "mainMenu3");
    EXPECT_EQ(st().getInt(keys::kKnockOutLevel), 1);
    EXPECT_EQ(st().getInt(keys::kCash), 1300);
    frames(2);
    EXPECT_EQ(time::timeScale(), 1.0f);
}

// As on the heavy bike's cards: the button under a finger grows by a tenth; sliding the
// finger off gives it back its size (and lifting there presses nothing).
TEST_F(StyleGuiTest, CardButtonUnderAFingerGrowsByATenth) {
    startRace("scene", 1);
    key("escape");
    ASSERT_TRUE(shown("RacePausePanel"));
    UiRect& home = *named(scenes::kRaceHomeButton)->getComponent<UiRect>();
    const Rect released = home.rect();
    press(6, *ui(eng()).elementCentre(scenes::kRaceHomeButton));
    frames(2);
    EXPECT_NEAR(home.rect().width, released.width * 1.1f, 0.01f);
    EXPECT_NEAR(home.rect().center().x, released.center().x, 0.01f);
    moveTo(6, {released.x + released.width / 2, released.y - 60});
    frames(2);
    EXPECT_EQ(home.rect(), released);
    release(6);
    frames(2);
    EXPECT_TRUE(shown("RacePausePanel"));
}

// Ridden to the line with some rivals ahead: each result card ends with the line that says
// why the result stands, for the round and the place the race gave.
TEST_F(StyleGuiTest, EachResultCardSaysWhyItsResultStands) {
    struct Case {
        int round, ahead;
        bool chinese;
        const char* card;
        const char* line;
    } cases[] = {
        {1, 4, false, "RaceLapClearPanel", "Top 5 of 6 go through to round 2"},
        {3, 3, false, "RaceOverPanel", "Only the last rider is out:\nyou finished 4th of 4"},
        {2, 2, true, "RaceLapClearPanel", "前 4 名(共 5 名)晋级第 3 轮"},
        {5, 0, false, "RaceFinalWinPanel", "All 5 rounds won:\nyou finished 1st of 2 in the final"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        startRace("sceneNewEnv", c.round);
        LanguageManager::mLanguage = c.chinese ? Language::Chinese : Language::English;
        rideTo(finishZ() - 60);
        placeRivals(-40);
        for (int k = 1; k <= c.ahead; ++k) place(k, k % 2 ? -2.0f : 6.0f, 40);
        for (int i = 0; i < 10 * 60 && !shown(c.card); ++i) frames(1);
        ASSERT_TRUE(shown(c.card));
        frames(1);  // the card writes its figures on the frame after it shows
        const std::string text = figures(c.card);
        EXPECT_EQ(text.substr(text.find("\n\n") + 2), c.line) << text;
    }
}

TEST(RaceSummaryText, FiguresInBothLanguages) {
    using K = RaceSummary::Kind;
    struct Case {
        K kind;
        const char* position;
        bool chinese;
        const char* text;
    } cases[] = {
        {K::Over, "6/6", false, "Score  50\nPosition  6/6"},
        {K::Pause, "", false, "Score  50"},
        {K::LapClear, "1/5", true, "得分  50\n名次  1/5\n第 2 / 5 轮"},
        {K::FinalWin, "1/2", false, "Score  50\nPosition  1/2\nChampion bonus  +1000"},
    };
    for (const Case& c : cases) EXPECT_EQ(RaceSummary::summary(c.kind, 50, c.position, 2, c.chinese), c.text);
}

}  // namespace
}  // namespace kr::test
