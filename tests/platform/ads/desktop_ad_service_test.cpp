#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/ads/desktop_ad_service.h"
#include "platform/ads/rewarded_video_overlay.h"
#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "support/harness.h"

namespace kr {
namespace {

// A GUI button of the game, under the overlay.
struct GuiButton : Component {
    KR_COMPONENT(GuiButton)
    int presses = 0;
    void onGui() override {
        if (gui().button(Rect(10, 10, 200, 100), "Pause")) ++presses;
    }
};
KR_REGISTER_CLASS(GuiButton) {}

// The overlay as a player meets it: drawn by the GUI, pressed through the input model.
class DesktopAdServiceTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installUi(eng());
        ads_ = &Ads::install(eng(), std::make_unique<DesktopAdService>(eng()));
        // Two tiny scenes, to change scene while a video plays.
        eng().scenes().setBuildList({{"a", [](Engine& e) { e.world().create("inA"); }, nullptr},
                                     {"b", [](Engine& e) { e.world().create("inB"); }, nullptr}});
        eng().scenes().loadNow(0);
    }
    // The cast holds only while the installed service is the DesktopAdService from SetUp.
    DesktopAdService& service() { return static_cast<DesktopAdService&>(ads_->service()); }
    // Null when no video is showing, which the tests use to see that the overlay has gone.
    RewardedVideoOverlay* overlay() { return world().findObjectOfType<RewardedVideoOverlay>(); }
    void ask(const std::string& what) {
        ads_->rewardedVideo(what, [this](bool w) { answers_.push_back(w); });
    }
    // A finger down and up on a point given in GUI pixels (top-left).
    void tapAt(Vec2 gui) {
        float h = static_cast<float>(eng().screen().height());
        // GUI points count y from the top and the input model from the bottom: on a screen 720
        // high, GUI y 60 becomes 660.
        input(eng()).pressFinger(1, {gui.x, h - gui.y});
        frames(1);
        input(eng()).releaseFinger(1);
        frames(1);
    }
    void tapClose() {
        // The button is looked up among what the GUI drew, so a frame must have run since the
        // video was asked for.
        auto c = gui(eng()).buttonCentre(RewardedVideoOverlay::kCloseText);
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(c.has_value()) << "no close button drawn";
        tapAt(*c);
        frames(1);  // the answer reaches the game at the start of the next frame
    }
    // Adding a half rounds to the nearest frame, so 5 s gives 300 even if the product lands just
    // below it.
    int framesFor(float s) const { return static_cast<int>(s * 60.0f + 0.5f); }
    void pressAndRelease(const std::string& key) {
        input(eng()).pressKey(key);
        frames(1);
        input(eng()).releaseKey(key);
        frames(1);
    }

    Ads* ads_ = nullptr;
    std::vector<bool> answers_;
};

TEST_F(DesktopAdServiceTest, VideoWatchedToTheEndAnswersYesOnRealTimeEvenWhenGameTimeStands) {
    time::setTimeScale(0.0f);  // as under the skip panel
    ask("Skip");
    frames(1);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(service().playing());
    // What the player sees: title, countdown and the close button, in front of everything.
    bool title = false, countdown = false;
    // The flags gather over the whole list because title and countdown are separate entries.
    for (const DrawEntry& e : gui(eng()).drawList()) {
        title |= e.text == "Rewarded video";
        countdown |= e.text == "Reward in 5 s";
        EXPECT_EQ(e.depth, RewardedVideoOverlay::kDepth);
    }
    EXPECT_TRUE(title && countdown);
    // With N frames in the video, 1 + (N - 3) = N - 2 have now run: no answer yet, and the small
    // rest still reads as 1 s because the countdown rounds up. The three frames that follow reach
    // N + 1, which leaves room for the delivery.
    frames(framesFor(DesktopAdService::kVideoSeconds) - 3);
    EXPECT_TRUE(answers_.empty()) << "answered before the video ended";
    EXPECT_EQ(overlay()->countdownText(), "Reward in 1 s");
    frames(3);
    EXPECT_EQ(answers_, std::vector<bool>{true});
    frames(1);
    EXPECT_EQ(overlay(), nullptr) << "the overlay goes once it has answered";
    EXPECT_FALSE(service().playing());
}

TEST_F(DesktopAdServiceTest, ClosedEarlyAnswersNoAndOnlyOnce) {
    struct Case {
        const char* how;
        const char* key;  // "" for the close button
    };
    for (Case c : {Case{"close button", ""}, Case{"back key", "escape"}, Case{"pad's back button", "gamepad b"}}) {
        SCOPED_TRACE(c.how);
        answers_.clear();
        ask("Unlock");
        frames(60);
        // An empty key string starts with the terminator, so that row takes the button path.
        if (*c.key) {
            pressAndRelease(c.key);
        } else {
            tapClose();
        }
        EXPECT_EQ(answers_, std::vector<bool>{false});
        // Runs a full video length past the close, so a countdown still alive would answer again.
        frames(framesFor(DesktopAdService::kVideoSeconds));
        EXPECT_EQ(answers_, std::vector<bool>{false}) << "no second answer when the time runs out";
        EXPECT_EQ(overlay(), nullptr);
    }
}

// A player who moved "back" off Esc closes the video with the key they chose; Esc is
// then just a key.
TEST_F(DesktopAdServiceTest, TheBackKeyAsReboundClosesTheVideo) {
    BindingTable t = defaultBindings();
    // Replacing the whole key list drops Esc from this command; the other commands keep their
    // defaults.
    t[commands::kMenuBack] = {"q"};
    applyBindings(t, input(eng()));
    ask("Skip");
    frames(30);
    pressAndRelease("escape");
    EXPECT_TRUE(answers_.empty()) << "Esc no longer means back";
    ASSERT_NE(overlay(), nullptr);
    pressAndRelease("q");
    EXPECT_EQ(answers_, std::vector<bool>{false});
    frames(1);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(DesktopAdServiceTest, NothingBehindTheOverlayCanBePressed) {
    // A retained-UI button under the overlay's close button and a GUI button elsewhere.
    GameObject* b = world().create("behind");
    auto* r = b->addComponent<UiRect>();
    r->stretch();
    r->sortOrder = 50;
    b->addComponent<UiImage>();
    int clicks = 0;
    b->addComponent<UiButton>()->listeners.push_back([&] { ++clicks; });
    auto* gb = world().create("gui")->addComponent<GuiButton>();
    // A control tap before the video: (110, 60) is the middle of the GUI button (10 + 200/2, 10 +
    // 100/2) and also lies on the stretched UI button, so both count one press. Without it, the
    // unchanged counts below would prove nothing.
    tapAt({110, 60});
    ASSERT_EQ(gb->presses, 1);
    ASSERT_EQ(clicks, 1);

    ask("Skip");
    // The overlay needs a frame to appear before it can catch taps.
    frames(1);
    tapAt({110, 60});
    tapAt({640, 360});
    tapClose();
    EXPECT_EQ(gb->presses, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(answers_, std::vector<bool>{false});
}

TEST_F(DesktopAdServiceTest, SecondVideoWhilePlayingIsRefusedAndTheFirstPlaysOn) {
    ask("Skip");
    frames(10);
    ask("Skip");
    frames(1);
    // This no belongs to the second request; the first video is only 11 frames in and answers yes
    // later, hence the final order false, true.
    EXPECT_EQ(answers_, std::vector<bool>{false});
    EXPECT_EQ(world().findObjectsOfType<RewardedVideoOverlay>().size(), 1u);
    frames(framesFor(DesktopAdService::kVideoSeconds));
    EXPECT_EQ(answers_, (std::vector<bool>{false, true}));
}

TEST_F(DesktopAdServiceTest, VideoPlaysOnAcrossASceneLoad) {
    ask("Unlock");
    frames(30);
    eng().scenes().load("b");
    frames(2);
    // Confirms that the scene really changed; otherwise the video would have survived nothing.
    ASSERT_NE(world().find("inB"), nullptr);
    ASSERT_NE(overlay(), nullptr);
    frames(framesFor(DesktopAdService::kVideoSeconds));
    EXPECT_EQ(answers_, std::vector<bool>{true});
}

TEST_F(DesktopAdServiceTest, GameSoundIsHeldWhileTheVideoPlaysAndGivenBackAsItWas) {
    Audio& a = audio(eng());
    // Both starting states are tried because simply unpausing at the end would pass for false and
    // fail for true.
    for (bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore);
        a.setPaused(pausedBefore);
        ask("Skip");
        // Checked before any frame runs: the sound stops within the request itself.
        EXPECT_TRUE(a.paused());
        frames(30);
        EXPECT_TRUE(a.paused());
        tapClose();
        EXPECT_EQ(a.paused(), pausedBefore);
        // The second round ends by running out instead of closing, and must restore the same
        // state.
        ask("Unlock");
        frames(framesFor(DesktopAdService::kVideoSeconds) + 1);
        EXPECT_EQ(a.paused(), pausedBefore);
    }
}

TEST_F(DesktopAdServiceTest, ChineseDeviceGetsChineseTexts) {
    eng().device().language = "zh";
    ask("Skip");
    frames(1);
    ASSERT_NE(overlay(), nullptr);
    // The words follow the device language, while the countdown number matches the English text at
    // the same moment.
    EXPECT_EQ(overlay()->title(), "激励视频");
    EXPECT_EQ(overlay()->countdownText(), "5 秒后获得奖励");
}

TEST_F(DesktopAdServiceTest, RequestsAreLoggedAndTheGameShowsItsOwnExitPanel) {
    EXPECT_TRUE(ads_->request("ADShowNative", "105"));
    EXPECT_EQ(logCount("advert: ADShowNative(\"105\")"), 1);
    std::optional<bool> showExit;
    ads_->channelInfo([&](const ChannelInfo& c) { showExit = c.showExit; });
    frames(1);
    EXPECT_EQ(showExit, std::optional<bool>(true));
    // With no host dialog, quitting from the game's exit panel ends the program.
    EXPECT_FALSE(eng().quitRequested());
    EXPECT_TRUE(ads_->request("ADShowQuit", ""));
    // Checked without stepping a frame, so the request to quit is made inside the call.
    EXPECT_TRUE(eng().quitRequested());
}

}  // namespace
}  // namespace kr
