// The heavy-bike race HUD `graphicsStyle` in the heavy knockout race "heavyBikeEnvoirment"
// (heavy_race_fixture.h): the riding figures, the knockout's rounds and the final win's
// bonus, the money and round each leaving button stores, the death, the cards' press
// feedback and the advert button's pulse on real time.
#include <gtest/gtest.h>

#include <algorithm>

#include "displays/graphicsStyle.h"
#include "displays/handleArrow.h"
#include "game/race/heavy_race_fixture.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "race/tallguyControls.h"
#include "scenes/prefabs/race_result_panels.h"
#include "state/run_states.h"

namespace kr::test {
namespace {

namespace rs = runstate;
using T = tallguyControls;
using G = graphicsStyle;

constexpr const char* kLevel = "heavyBikeEnvoirment";

class GraphicsStyleTest : public HeavyRaceLevelTest {
protected:
    void ride(int round, float finishZ = 500, float rivalGap = 5) {
        raceLevel(kLevel, round, finishZ, rivalGap);
        handleArrow::start = true;
        step();
        ASSERT_TRUE(T::startGame);
    }
    // Rides through the gate just ahead with every rival behind: the round is won.
    void winRound(int round) {
        ride(round, 2, -5);
        body(*rider).setVelocity({0, 0, 20});
        for (int i = 0; i < 600 && G::gameMode != rs::kLevelComplete; ++i) frames(1);
        ASSERT_EQ(G::gameMode, rs::kLevelComplete);
        frames(2);
    }
    bool showsText(const std::string& text) {
        const DrawList& l = gui(eng()).drawList();
        return std::any_of(l.begin(), l.end(), [&](const DrawEntry& d) { return d.text == text; });
    }
    Vec2 centre(const std::string& control) {
        std::optional<Vec2> c = ui(eng()).elementCentre(control);
        KR_CHECK(c.has_value(), "not on screen");
        return *c;
    }
    void fingerOn(Vec2 gui) {
        input(eng()).pressFinger(6, {gui.x, static_cast<float>(eng().screen().height()) - gui.y});
    }
    void tap(const std::string& control) {
        fingerOn(centre(control));
        frames(2);
        input(eng()).releaseFinger(6);
        frames(2);
    }
};

TEST_F(GraphicsStyleTest, RidingShowsScoreSpeedAndDistanceOnceTheRaceRuns) {
    st().setInt("cash", 4321);
    raceLevel(kLevel, 1);
    frames(1);
    EXPECT_TRUE(showsText("4321")) << "the score shows from the grid on";
    EXPECT_FALSE(showsText("500 m")) << "the distance waits for the start";
    handleArrow::start = true;
    body(*rider).setVelocity({0, 0, 40});
    step();
    frames(1);
    EXPECT_TRUE(showsText(std::to_string(static_cast<int>(T::distance)) + " m")) << T::distance;
    EXPECT_TRUE(showsText("60")) << "1.5 x the body's speed";
    EXPECT_EQ(G::pausePos.x, 0.93f * 1280);
}

TEST_F(GraphicsStyleTest, RoundsOutsideOneToFiveHaveNoRidersCount) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 6}, {4, 3}, {5, 2}, {6, 0}};
    for (auto [round, riders] : cases) {
        raceLevel(kLevel, round);
        EXPECT_EQ(hud().totalOpp, riders) << round;
    }
    EXPECT_EQ(hud().positionText().substr(hud().positionText().find('/')), "/0");
}

// Round 4 won: the lap-clear card; "next round" stores round 5 and reloads with two riders;
// winning that shows the final card and pays the bonus once however often it is drawn.
TEST_F(GraphicsStyleTest, RoundFourWonLeadsToRoundFiveWhoseWinPaysTheBonusOnce) {
    st().setInt("cash", 700);
    st().setInt("high", 100);
    winRound(4);
    EXPECT_TRUE(showing("RaceLapClearPanel"));
    EXPECT_FALSE(showing("RaceFinalWinPanel"));
    EXPECT_EQ(time::timeScale(), 0.0f);
    T::score = 900;
    click(scenes::kRaceNextButton);
    frames(1);
    EXPECT_EQ(eng().scenes().activeName(), kLevel);
    EXPECT_EQ(st().getInt("KnockOutLevel"), 5);
    EXPECT_EQ(st().getInt("cash"), 900) << "banked";
    EXPECT_EQ(hud().totalOpp, 2);
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_NE(world().find("opponent1"), nullptr);
    EXPECT_EQ(world().find("opponent2"), nullptr) << "round 5 races one rival";

    placeField(5, 2, -5);
    handleArrow::start = true;
    step();
    body(*rider).setVelocity({0, 0, 20});
    for (int i = 0; i < 600 && G::gameMode != rs::kLevelComplete; ++i) frames(1);
    frames(30);
    EXPECT_TRUE(showing("RaceFinalWinPanel"));
    EXPECT_EQ(T::score, 900 + 1000);
    EXPECT_EQ(st().getInt("high"), 1900);
    click(scenes::kRaceFinalReplayButton);
    frames(1);
    EXPECT_EQ(st().getInt("KnockOutLevel"), 1);
    EXPECT_EQ(st().getInt("cash"), 1900);
}

// Every button that leaves a screen banks the score; all but "next round" restart the
// knockout at round 1.
TEST_F(GraphicsStyleTest, EveryLeavingButtonBanksTheScoreAndSetsTheRound) {
    struct C {
        const char* state;
        int round;
        const char* button;
        const char* scene;
        int wantRound, wantScore;
    };
    const C cases[] = {
        {rs::kPause, 3, scenes::kRaceHomeButton, "mainMenu3", 1, 0},
        {rs::kPause, 3, scenes::kRaceRestartButton, kLevel, 1, 0},
        {rs::kGameOver, 3, scenes::kRaceOverHomeButton, "mainMenu3", 1, 0},
        {rs::kGameOver, 3, scenes::kRaceRetryButton, kLevel, 1, 0},
        {rs::kLevelComplete, 3, scenes::kRaceWinHomeButton, "mainMenu3", 1, 0},
        {rs::kLevelComplete, 3, scenes::kRaceReplayButton, kLevel, 1, 0},
        {rs::kLevelComplete, 3, scenes::kRaceNextButton, kLevel, 4, 55},
        {rs::kLevelComplete, 5, scenes::kRaceFinalHomeButton, "mainMenu3", 1, 0},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.button);
        st().setInt("score", 55);
        st().setInt("cashDifference", 9);
        ride(c.round);
        T::score = 321;
        G::gameMode = c.state;
        frames(2);
        click(c.button);
        frames(1);
        EXPECT_EQ(eng().scenes().activeName(), c.scene);
        EXPECT_EQ(st().getInt("cash"), c.round == 5 ? 1321 : 321);
        EXPECT_EQ(st().getInt("KnockOutLevel"), c.wantRound);
        EXPECT_EQ(st().getInt("score"), c.wantScore);
        EXPECT_EQ(st().getInt("cashDifference"), std::string(c.button) == scenes::kRaceOverHomeButton ? 0 : 9);
    }
}

TEST_F(GraphicsStyleTest, PauseFreezesTheRaceAndResumeRidesOn) {
    ride(1);
    body(*rider).setVelocity({0, 0, 10});
    const state::ScreenRect p = G::pausePos;
    fingerOn({p.x + p.width / 2, p.y + p.height / 2});
    frames(2);
    input(eng()).releaseFinger(6);
    frames(2);
    ASSERT_EQ(G::gameMode, rs::kPause);
    EXPECT_EQ(time::timeScale(), 0.0f);
    EXPECT_TRUE(showing("RacePausePanel"));
    const float z = rider->transform().position().z;
    frames(20);
    EXPECT_EQ(rider->transform().position().z, z);
    tap(scenes::kRaceResumeButton);
    EXPECT_EQ(G::gameMode, rs::kIdle);
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_FALSE(showing("RacePausePanel"));
}

TEST_F(GraphicsStyleTest, DeadRiderEmptiesTheDisplayAndGetsTheGameOverCardTwoSecondsLater) {
    ride(2);
    T::isdead = true;
    frames(1);
    EXPECT_TRUE(gui(eng()).drawList().empty()) << "nothing drawn while dead";
    seconds(1.9f);
    EXPECT_EQ(G::gameMode, rs::kIdle);
    seconds(0.2f);
    frames(1);
    EXPECT_EQ(G::gameMode, rs::kGameOver);
    EXPECT_TRUE(showing("RaceOverPanel"));
    EXPECT_EQ(time::timeScale(), 0.0f);
}

TEST_F(GraphicsStyleTest, UnknownStateDrawsNothingForOnePassThenRides) {
    ride(1);
    G::gameMode = "Sideways";
    frames(1);
    EXPECT_EQ(G::gameMode, rs::kIdle);
    frames(1);
    EXPECT_TRUE(showsText(std::to_string(T::score)));
}

// A finger resting on a card's button grows it by a tenth about its centre; lifting the
// finger gives it back its size.
TEST_F(GraphicsStyleTest, CardButtonUnderAFingerGrowsByATenth) {
    ride(1);
    G::gameMode = rs::kPause;
    frames(2);
    UiRect& resume = *world().findAny(scenes::kRaceResumeButton)->getComponent<UiRect>();
    const Rect released = resume.rect();
    fingerOn(centre(scenes::kRaceResumeButton));
    frames(2);
    const Rect held = resume.rect();
    EXPECT_NEAR(held.width, released.width * 1.1f, 0.01f);
    EXPECT_NEAR(held.height, released.height * 1.1f, 0.01f);
    EXPECT_NEAR(held.center().x, released.center().x, 0.01f);
    EXPECT_NEAR(held.center().y, released.center().y, 0.01f);
    input(eng()).releaseFinger(6);
    frames(2);
    EXPECT_EQ(resume.rect(), released);
}

// The first paused frame counts all the time since the HUD started, so after a second of
// riding the pulse switches at once, to the smaller size it already has; the bigger one
// comes half a second later.
TEST_F(GraphicsStyleTest, AdvertButtonAlternatesEveryHalfSecondOfRealTimeWhilePaused) {
    ride(1);
    seconds(1);
    G::gameMode = rs::kPause;
    frames(1);
    ASSERT_EQ(time::timeScale(), 0.0f);
    const Rect small = hud().layout.smallerRect, big = hud().layout.biggerRect;
    std::vector<bool> bigAt;
    for (int half = 0; half < 4; ++half) {
        frames(31);
        bigAt.push_back(hud().pauseaddbuttonRect == big);
    }
    EXPECT_EQ(bigAt, (std::vector<bool>{false, true, false, true}));
    EXPECT_NE(small, big);
}

}  // namespace
}  // namespace kr::test
