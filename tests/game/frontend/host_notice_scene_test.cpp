// With the game's own advert service, what a phone's host would answer with shows on
// screen: the alert after the Endless unlock video in the real garage, and the store page
// of a race card's advert strip. Through the input model only.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "displays/styleGui.h"
#include "game/fixtures/game_modules.h"
#include "platform/ads/ads.h"
#include "platform/ads/desktop_ad_service.h"
#include "platform/ads/host_notice.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "race/PlayerControl.h"
#include "scenes/prefabs/garage_panels.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "state/store_keys.h"
#include "support/harness.h"

namespace kr {
namespace {

class HostNoticeSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        test::useGameEngine(engine_);
        Ads::install(eng(), std::make_unique<DesktopAdService>(eng(), 1.0f));
    }
    void load(const std::string& scene) {
        eng().scenes().loadNow(eng().scenes().indexOf(scene));
        frames(3);
    }
    void tapAt(Vec2 gui) {
        input(eng()).pressFinger(4, {gui.x, float(eng().screen().height()) - gui.y});
        frames(2);
        input(eng()).releaseFinger(4);
        frames(2);
    }
    void tapElement(const std::string& name) {
        std::optional<Vec2> c = ui(eng()).elementCentre(name);
        ASSERT_TRUE(c.has_value()) << name << " is not on screen";
        tapAt(*c);
    }
    // The notice's text as drawn this frame ("" when none shows).
    std::string noticeDrawn() {
        for (const DrawEntry& e : gui(eng()).drawList())
            if (e.kind == DrawKind::Label && e.object == HostNotice::kObjectName) return e.text;
        return {};
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(HostNoticeSceneTest, UnlockingEndlessByTheVideoSaysSoOnScreen) {
    load(scenes::kGarage);
    ProgressStore& st = *eng().findModule<ProgressStore>();
    ASSERT_EQ(st.getInt(keys::kEndlessModeUnLock), 0);
    tapElement(scenes::kGarageGoButton);
    tapElement(scenes::kEndlessModeButton);  // the lock cover takes the tap and offers the video
    tapElement(scenes::kUnlockVideoButton);
    EXPECT_EQ(noticeDrawn(), "") << "nothing yet while the video plays";
    seconds(1.2f);
    EXPECT_EQ(st.getInt(keys::kEndlessModeUnLock), 1);
    EXPECT_EQ(noticeDrawn(), "Congratulations on successfully unlocking Endless Mode!");
    seconds(HostNotice::kSeconds);
    EXPECT_EQ(noticeDrawn(), "") << "it goes after its time";
    EXPECT_EQ(world().findObjectOfType<HostNotice>(), nullptr);
}

TEST_F(HostNoticeSceneTest, TheRaceCardsAdvertStripShowsWhichPageWouldOpen) {
    load("scene");
    for (int i = 0; i < 600 && !PlayerControl::startGame; ++i) frames(1);  // the countdown
    ASSERT_TRUE(PlayerControl::startGame);
    input(eng()).pressKey("escape");
    frames(1);
    input(eng()).releaseKey("escape");
    frames(2);
    const styleGui* hud = world().find(names::kGraphics)->getComponent<styleGui>();
    ASSERT_EQ(styleGui::gameMode, runstate::kPause);
    tapAt(hud->layout.addtextureRect.center());
    EXPECT_EQ(noticeDrawn(), HostNotice::storePageText(hud->pauseStorePage, false));
    EXPECT_NE(noticeDrawn().find(hud->pauseStorePage), std::string::npos);
    EXPECT_EQ(time::timeScale(), 0.0f) << "the notice runs on real time";
    seconds(HostNotice::kSeconds + 0.1f);
    EXPECT_EQ(noticeDrawn(), "");
}

}  // namespace
}  // namespace kr
