// Keyboard and gamepad on the real result panels of "endlessMode": the pause card, its
// options page and the game-over card work without a pointer.
#include <gtest/gtest.h>

#include "endless/endlessmodeGraphics.h"
#include "frontend/LanguageManager.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "scenes/prefabs/main_menu.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr::test {
namespace {

class PanelFocusTest : public EndlessSceneTest {
protected:
    void SetUp() override {
        EndlessSceneTest::SetUp();
        load("endlessMode");
        beginRun();
    }
    endlessmodeGraphics& hud() { return *named("graphics")->getComponent<endlessmodeGraphics>(); }
    void tapPause() {
        Rect r = hud().pausePosBtn;
        input(eng()).pressFinger(7, {r.x + r.width / 2, 720 - (r.y + r.height / 2)});
        frames(1);
        input(eng()).releaseFinger(7);
        frames(1);
    }
    void key(const std::string& k) {
        input(eng()).pressKey(k);
        frames(1);
        input(eng()).releaseKey(k);
        frames(1);
    }
    std::string focused() {
        UiButton* b = ui(eng()).focus().focused();
        return b ? b->gameObject().name() : "";
    }
};

TEST_F(PanelFocusTest, ThePauseCardIsDrivenByKeysAndBackResumes) {
    // Riding: the HUD takes no focus, the arrows steer.
    EXPECT_EQ(focused(), "");
    tapPause();
    ASSERT_TRUE(named("PausePanel")->activeSelf());
    EXPECT_EQ(focused(), "ResumeButton");
    key("right");
    EXPECT_EQ(focused(), "RestartButton");
    key("right");
    key("right");
    EXPECT_EQ(focused(), "PauseOptionsButton");
    // Options over the card: its own focus, and back returns to the card.
    key("return");
    ASSERT_TRUE(named(scenes::menu::kOptionsPage)->activeSelf());
    EXPECT_EQ(focused(), scenes::menu::kVolumeDownButton);
    key("return");
    EXPECT_NEAR(eng().module<Audio>().masterVolume(), 0.9f, 1e-6f);
    key("gamepad b");
    EXPECT_FALSE(named(scenes::menu::kOptionsPage)->activeSelf());
    EXPECT_TRUE(named("PausePanel")->activeSelf()) << "back left the options only";
    EXPECT_EQ(endlessmodeGraphics::gameMode, runstate::kPause);
    // Esc on the card is Resume.
    key("escape");
    EXPECT_FALSE(named("PausePanel")->activeSelf());
    EXPECT_EQ(endlessmodeGraphics::gameMode, runstate::kIdle);
    EXPECT_EQ(time::timeScale(), 1.0f);
    EXPECT_EQ(focused(), "");
}

TEST_F(PanelFocusTest, TheGameOverCardGoesHomeByGamepad) {
    endlessmodeGraphics::gameMode = runstate::kGameOver;
    frames(5);
    ASSERT_TRUE(named("OverPanel")->activeSelf());
    EXPECT_EQ(focused(), "OverRestartButton");
    key("escape");  // the card has no back button: nothing happens
    EXPECT_TRUE(named("OverPanel")->activeSelf());
    key("gamepad dpad right");
    EXPECT_EQ(focused(), "OverHomeButton");
    key("gamepad a");
    frames(2);
    EXPECT_EQ(eng().scenes().activeName(), scenes::kGarage);
}

// A run entered straight from the command line still speaks the player's stored language.
TEST_F(EndlessSceneTest, TheStoredLanguageOverridesTheDeviceInARunToo) {
    eng().module<ProgressStore>().setString(keys::kLanguage, "zh");
    LanguageManager::create(eng());
    load("endlessMode");
    frames(1);
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_EQ(named("PausePanelTitle")->getComponent<UiText>()->text, "暂停");
}

}  // namespace
}  // namespace kr::test
