// The real splash and "mainMenu3": sound switch, quit dialog, play with its loading bar
// and the options page, driven through the input model (keys and touches) only.
#include <gtest/gtest.h>

#include "frontend/LanguageManager.h"
#include "frontend/MainMenuScript.h"
#include "frontend/bikeSelection.h"
#include "game/fixtures/game_modules.h"
#include "platform/ads/ads.h"
#include "platform/ads/fake_ad_service.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/media_modules.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/assets/menu_assets.h"
#include "scenes/catalogue.h"
#include "scenes/prefabs/main_menu.h"
#include "state/scene_names.h"
#include "state/store_keys.h"
#include "support/harness.h"

namespace kr {
namespace {

namespace m = scenes::menu;

class MenuSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ads_ = &test::useGameEngine(engine_);
    }
    void loadMenu() {
        eng().scenes().loadNow(eng().scenes().indexOf(scenes::kMainMenu));
        frames(2);
        ASSERT_NE(menu(), nullptr);
    }
    MainMenuScript* menu() { return world().findObjectOfType<MainMenuScript>(); }
    AudioSource* music() { return world().findAny(m::kMusicObject)->getComponent<AudioSource>(); }
    float volume() { return eng().module<Audio>().volume(); }
    bool shown(const char* name) {
        GameObject* go = world().findAny(name);
        return go && go->activeInHierarchy();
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
    void tapAt(Vec2 gui) {
        input(eng()).pressFinger(4, {gui.x, float(eng().screen().height()) - gui.y});
        frames(1);
        input(eng()).releaseFinger(4);
        frames(2);
    }
    void tapElement(const char* name) {
        auto c = ui(eng()).elementCentre(name);
        ASSERT_TRUE(c.has_value()) << name << " is not on screen";
        tapAt(*c);
    }
    std::string text(const char* object) { return world().findAny(object)->getComponent<UiText>()->text; }
    FakeAdService* ads_ = nullptr;
};

TEST_F(MenuSceneTest, TheSplashIsBlackAndGivesWayToTheMenu) {
    eng().scenes().loadNow(eng().scenes().indexOf(scenes::kStartup));
    EXPECT_EQ(eng().scenes().activeName(), scenes::kStartup);
    frames(1);
    bool black = false;
    // The black picture must also cover the full 1280 by 720, so a small black element elsewhere
    // would not pass.
    for (const DrawEntry& e : gui(eng()).drawList())
        black = black || (e.texture == m::kBlack && e.rect == Rect{0, 0, 1280, 720});
    EXPECT_TRUE(black) << "the splash covers the screen in black";
    frames(2);
    EXPECT_EQ(eng().scenes().activeName(), scenes::kMainMenu);
}

TEST_F(MenuSceneTest, SoundFollowsTheStoreAndTheSwitch) {
    loadMenu();
    // A fresh store: sound on.
    EXPECT_TRUE(menu()->soundBool);
    EXPECT_EQ(world().findAny(m::kSoundButton)->getComponent<UiImage>()->texture, "Sound-On");
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_EQ(volume(), 1.0f);
    // By keys: Play has the focus; the switch is up and to the right.
    EXPECT_EQ(focused(), m::kPlayButton);
    key("up");
    ASSERT_EQ(focused(), m::kSoundButton);
    key("return");
    EXPECT_FALSE(menu()->soundBool);
    EXPECT_EQ(store().getInt(keys::kSoundOff), 1);
    EXPECT_EQ(world().findAny(m::kSoundButton)->getComponent<UiImage>()->texture, "Sound-Off");
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(ads_->count("TestADShowNative", "103"), 1);

    // Stored off: the next menu starts silent.
    loadMenu();
    EXPECT_FALSE(menu()->soundBool);
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_EQ(volume(), 0.0f);
    // A touch elsewhere leaves the round switch where it is; a tap on it switches.
    const Rect before = world().findAny(m::kSoundButton)->getComponent<UiRect>()->rect();
    EXPECT_EQ(before, MainMenuScript::soundButtonRect(1280, 720, false));
    tapAt({640, 50});
    EXPECT_EQ(world().findAny(m::kSoundButton)->getComponent<UiRect>()->rect(), before);
    tapElement(m::kSoundButton);
    EXPECT_EQ(world().findAny(m::kSoundButton)->getComponent<UiRect>()->rect(), before) << "back once let go";
    EXPECT_TRUE(menu()->soundBool);
    EXPECT_EQ(store().getInt(keys::kSoundOff), 0);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_EQ(volume(), 1.0f);
}

// The sound switch stays a circle in its corner, pressed or not; the quit dialog's
// buttons keep to the screen however wide it is.
TEST(MenuRules, TheSoundSwitchStaysRoundInItsCornerAndTheQuitButtonsOnScreen) {
    const struct { float w, h; } sizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {2560, 1080}, {1024, 768}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(int(size.w)) + "x" + std::to_string(int(size.h)));
        for (bool pressed : {false, true}) {
            const Rect r = MainMenuScript::soundButtonRect(size.w, size.h, pressed);
            EXPECT_FLOAT_EQ(r.width, r.height) << "round";
            EXPECT_NEAR(r.center().x, 0.945f * size.w, 0.01f) << "in its corner";
            EXPECT_NEAR(r.center().y, 0.15f * size.h + 0.045f * size.w, 0.01f);
            EXPECT_LE(r.xMax(), size.w);
        }
        EXPECT_GT(MainMenuScript::soundButtonRect(size.w, size.h, true).width,
                  MainMenuScript::soundButtonRect(size.w, size.h, false).width)
            << "a held switch swells";
        const float h = 0.2f * size.w * 70.0f / 234.0f;
        const float top = MainMenuScript::quitButtonTop(size.h, h);
        EXPECT_LE(top + h, 0.98f * size.h + 0.01f);
        EXPECT_LE(top, 0.9f * size.h);
    }
    EXPECT_FLOAT_EQ(MainMenuScript::quitButtonTop(600, 47.86f), 540) << "where it fits, nine tenths down";
}

TEST_F(MenuSceneTest, TheBackKeyOpensTheQuitDialogWhoseNoClosesAndYesEndsTheGame) {
    loadMenu();
    key("escape");
    EXPECT_TRUE(menu()->QuitMenu);
    EXPECT_TRUE(shown(m::kQuitDialog));
    EXPECT_FALSE(shown(m::kSoundButton));
    EXPECT_EQ(volume(), 0.0f) << "the menu falls silent while the dialog is open";
    EXPECT_EQ(focused(), m::kNoButton) << "the dialog opens on the safe answer";
    // The back key again closes it, as does gamepad B, as does No.
    key("escape");
    EXPECT_FALSE(menu()->QuitMenu);
    EXPECT_EQ(volume(), 1.0f);
    // The dialog is closed at this point, so gamepad B opens it here: it acts as the same back
    // key, opening or closing by turns.
    key("gamepad b");
    EXPECT_TRUE(menu()->QuitMenu);
    tapElement(m::kNoButton);
    EXPECT_FALSE(menu()->QuitMenu);
    EXPECT_TRUE(menu()->mainSceen);
    EXPECT_FALSE(shown(m::kQuitDialog));
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_FALSE(eng().quitRequested());

    // The help overlay takes the back key for itself.
    MainMenuScript::helpbool = true;
    // One press closes the overlay and nothing more. If the same press also reached the quit
    // logic, the dialog would open at once behind it.
    key("escape");
    EXPECT_FALSE(MainMenuScript::helpbool);
    EXPECT_FALSE(menu()->QuitMenu);

    // Yes: the knockout round is reset and the store saved before the game ends.
    key("escape");
    // The dialog opened on No, and Yes is to its left. Moving the focus must not quit; only the
    // confirming key does.
    key("left");
    ASSERT_EQ(focused(), m::kYesButton);
    EXPECT_FALSE(eng().quitRequested());
    key("return");
    EXPECT_TRUE(eng().quitRequested());
    EXPECT_EQ(store().getInt(keys::kKnockOutLevel), 1);
    EXPECT_FALSE(store().dirty()) << "saved before the exit";
}

TEST_F(MenuSceneTest, PlayLoadsTheGarageBehindTheLoadingBar) {
    loadMenu();
    bikeSelection::bikeCount = 7;
    EXPECT_EQ(menu()->levelname, "abc");
    key("return");  // Play has the focus
    EXPECT_TRUE(menu()->loadingbar);
    EXPECT_EQ(menu()->levelname, scenes::kGarage);
    ASSERT_NE(menu()->async, nullptr);
    EXPECT_EQ(bikeSelection::bikeCount, 1);
    EXPECT_FALSE(shown(m::kSoundButton)) << "no sound switch while loading";
    for (const char* placement : {"102", "144", "105"})
        EXPECT_EQ(ads_->count("ADShowNative", placement), 1) << placement;
    // The load is over within a frame or two; held here to look at the menu under its bar.
    menu()->async->allowSceneActivation = false;
    // While loading the frame step leaves the volume alone.
    eng().module<Audio>().setVolume(0.25f);
    frames(1);
    EXPECT_EQ(volume(), 0.25f);
    bool bar = false;
    for (const DrawEntry& e : gui(eng()).drawList()) bar = bar || e.texture == m::kFullBar;
    EXPECT_TRUE(bar);
    key("return");  // a second press starts no second load
    EXPECT_EQ(ads_->count("ADShowNative", "102"), 1);
    menu()->async->allowSceneActivation = true;
    for (int i = 0; i < 300 && eng().scenes().activeName() != scenes::kGarage; ++i) frames(1);
    EXPECT_EQ(eng().scenes().activeName(), scenes::kGarage);
}

TEST_F(MenuSceneTest, OptionsSetVolumeLanguageAndDisplayAndKeepThem) {
    loadMenu();
    key("down");
    ASSERT_EQ(focused(), m::kOptionsButton);
    key("return");
    ASSERT_TRUE(shown(m::kOptionsPage));
    EXPECT_FALSE(menu()->mainSceen);
    EXPECT_FALSE(shown(m::kSoundButton));
    EXPECT_EQ(text("VolumeValue"), "100%");

    // Down to nothing: that is the sound switch's off, with the music stopped.
    for (int i = 0; i < 12; ++i) world().findAny(m::kVolumeDownButton)->getComponent<UiButton>()->click();
    frames(1);
    EXPECT_EQ(text("VolumeValue"), "Off");
    EXPECT_EQ(store().getInt(keys::kSoundOff), 1);
    EXPECT_FALSE(menu()->soundBool);
    EXPECT_FALSE(music()->isPlaying());
    // One step up: sound on at the lowest level.
    tapElement(m::kVolumeUpButton);
    // Stepping up from nothing also clears the stored sound-off flag and starts the music, so the
    // slider and the sound switch stay in step. The store keeps the level as a percentage, 10, and
    // the audio module takes it as a fraction, 0.1.
    EXPECT_EQ(text("VolumeValue"), "10%");
    EXPECT_EQ(store().getInt(keys::kSoundOff), 0);
    EXPECT_EQ(store().getInt(keys::kMasterVolume), 10);
    EXPECT_NEAR(eng().module<Audio>().masterVolume(), 0.1f, 1e-6f);
    EXPECT_TRUE(music()->isPlaying());

    tapElement(m::kDisplayButton);
    EXPECT_TRUE(eng().screen().wantsFullscreen());
    EXPECT_EQ(store().getInt(keys::kFullscreen), 1);
    EXPECT_EQ(text(m::kDisplayButton), "Fullscreen");
    tapElement(m::kFrameTimesButton);
    EXPECT_TRUE(eng().screen().wantsFrameTimes());
    EXPECT_EQ(store().getInt(keys::kFrameTimes), 1);

    tapElement(m::kLanguageButton);
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_EQ(store().getString(keys::kLanguage), "zh");
    // The open page and the title behind it change at once, with no new load. The display button
    // keeps its state and only its wording changes.
    EXPECT_EQ(text("OptionsTitle"), "设置");
    EXPECT_EQ(text("MenuTitle"), "铁拳公路");
    EXPECT_EQ(text(m::kDisplayButton), "全屏");

    // Back leaves the page, not the menu: no quit dialog.
    key("escape");
    EXPECT_FALSE(shown(m::kOptionsPage));
    EXPECT_FALSE(menu()->QuitMenu);
    EXPECT_TRUE(menu()->mainSceen);
    EXPECT_TRUE(shown(m::kSoundButton));

    // A new run on an English device keeps the stored choices.
    LanguageManager::mLanguage = Language::English;
    eng().module<Audio>().setMasterVolume(1);
    eng().screen().setWantsFullscreen(false);
    eng().screen().setWantsFrameTimes(false);
    loadMenu();
    // The stored language wins over the run's current one, and the menu's texts follow it in the
    // same load.
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_EQ(text(m::kPlayButton), "开始游戏");
    EXPECT_NEAR(eng().module<Audio>().masterVolume(), 0.1f, 1e-6f);
    EXPECT_TRUE(eng().screen().wantsFullscreen());
    EXPECT_TRUE(eng().screen().wantsFrameTimes());
}

}  // namespace
}  // namespace kr
