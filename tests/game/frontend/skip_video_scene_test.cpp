// The fall-time skip in the real "endlessMode" scene, with the game's own advert service:
// the rewarded video plays as the overlay and the player watches it or closes it through
// the input model.
#include <gtest/gtest.h>

#include "frontend/SkipPanel.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/ads/ads.h"
#include "platform/ads/desktop_ad_service.h"
#include "platform/ads/rewarded_video_overlay.h"
#include "platform/gui/gui.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "scenes/prefabs/endless_panels.h"

namespace kr {
namespace {

class SkipVideoSceneTest : public test::EndlessSceneTest {
protected:
    void SetUp() override {
        EndlessSceneTest::SetUp();
        Ads::install(eng(), std::make_unique<DesktopAdService>(eng()));
        ads_ = nullptr;  // the fake is gone
        load("endlessMode");
        beginRun();
        seconds(3.0f);
    }
    void knockDown() {
        GameObject* fist =
            block("rivalFist", "attack", bike()->transform().position() + Vec3{0, 0, 30}, {0.4f, 0.4f, 0.4f});
        rider().attackCount = 2;
        rider().oppoattack = true;
        touchBike(*fist);
    }
    RewardedVideoOverlay* overlay() { return world().findObjectOfType<RewardedVideoOverlay>(); }
    void closeVideo() {
        auto c = gui(eng()).buttonCentre(RewardedVideoOverlay::kCloseText);
        ASSERT_TRUE(c.has_value());
        input(eng()).pressFinger(3, {c->x, static_cast<float>(eng().screen().height()) - c->y});
        frames(1);
        input(eng()).releaseFinger(3);
        frames(2);
    }
    int alerts(const std::string& text) { return logCount("advert: ADShowAlert(\"" + text + "\")"); }
};

TEST_F(SkipVideoSceneTest, KnockDownOffersTheVideoAndOnlyWatchingItToTheEndSkipsTheFall) {
    knockDown();
    ASSERT_TRUE(rider().crash);
    GameObject* panel = named("skipPanel");
    ASSERT_NE(panel->getComponent<SkipPanel>(), nullptr) << "the scene's skip panel carries its component";
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(time::timeScale(), 0.0f);
    EXPECT_EQ(logCount("advert: ADShowNative(\"109\")"), 1);

    // Closed early: an alert, the panel stays, the rider stays down, time stays stopped.
    tap(scenes::kSkipButton);
    ASSERT_NE(overlay(), nullptr) << "the Skip button plays the video";
    seconds(2.0f);
    closeVideo();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(alerts("To skip, watch the complete video!"), 1);
    EXPECT_TRUE(rider().crash);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(time::timeScale(), 0.0f);

    // Watched: the rider is up at once, the panel goes and time runs again.
    tap(scenes::kSkipButton);
    ASSERT_NE(overlay(), nullptr);
    seconds(DesktopAdService::kVideoSeconds - 0.5f);
    EXPECT_TRUE(rider().crash) << "not before the video ends";
    seconds(0.6f);
    EXPECT_FALSE(rider().crash);
    EXPECT_TRUE(rider().skipClicked);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_EQ(alerts("Congratulations on successfully skipping the fall time!"), 1);
    EXPECT_EQ(alerts("To skip, watch the complete video!"), 1);
}

// A player who moved "back" to another key closes the video with it, as from any menu.
TEST_F(SkipVideoSceneTest, TheReboundBackKeyClosesTheVideoAndTheFallStays) {
    BindingTable t = defaultBindings();
    t[commands::kMenuBack] = {"backspace", "gamepad b"};
    applyBindings(t, input(eng()));
    knockDown();
    ASSERT_TRUE(rider().crash);
    tap(scenes::kSkipButton);
    ASSERT_NE(overlay(), nullptr);
    seconds(1.0f);
    input(eng()).pressKey("backspace");
    frames(1);
    input(eng()).releaseKey("backspace");
    frames(2);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(alerts("To skip, watch the complete video!"), 1);
    EXPECT_TRUE(rider().crash);
    EXPECT_TRUE(named("skipPanel")->activeSelf());
}

TEST_F(SkipVideoSceneTest, ClosingThePanelKeepsTheFallAndRestartsTime) {
    knockDown();
    ASSERT_TRUE(named("skipPanel")->activeSelf());
    tap(scenes::kSkipCloseButton);
    EXPECT_FALSE(named("skipPanel")->activeSelf());
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_EQ(overlay(), nullptr) << "no video without asking";
    EXPECT_TRUE(rider().crash) << "the fall time runs on";
}

}  // namespace
}  // namespace kr
