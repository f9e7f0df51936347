// The options the player stored on the options screen hold in every scene, also when a
// scene is started straight from the command line (`--scene scene`) without passing
// through the splash and the menu: language over the device's, master volume, the sound
// switch, the display mode and the frame-time overlay.
#include <gtest/gtest.h>

#include "frontend/LanguageManager.h"
#include "frontend/LanguageTextComponent.h"
#include "game/fixtures/game_modules.h"
#include "platform/ads/ads.h"
#include "platform/ads/fake_ad_service.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/physics/physics_world.h"
#include "platform/render/media_modules.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_text.h"
#include "scenes/assets/endless_textures.h"
#include "scenes/catalogue.h"
#include "state/scene_names.h"
#include "state/store_keys.h"
#include "support/harness.h"

namespace kr::test {
namespace {

// The game's own set-up (as makeGame does it) on an English device.
class StoredOptionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useGameEngine(engine_);
    }
    ProgressStore& st() { return *eng().findModule<ProgressStore>(); }
    Audio& audio() { return eng().module<Audio>(); }
    void loadDirectly(const std::string& scene) {
        int i = eng().scenes().indexOf(scene);
        ASSERT_GE(i, 0) << scene;
        eng().scenes().loadNow(i);
    }
    // The "GO" picture the start countdown drew, or "" when it drew none in 10 s.
    std::string countdownGo() {
        for (int n = 0; n < 600; ++n) {
            frames(1);
            for (const DrawEntry& d : gui(eng()).drawList())
                if (d.texture == scenes::textures::kCountdownGo || d.texture == scenes::textures::kCountdownGoCh)
                    return d.texture;
        }
        return "";
    }
    // Retained-UI texts of the scene not showing the language asked for.
    int textsNotIn(Language l) {
        int wrong = 0;
        for (auto* c : world().findObjectsOfType<LanguageTextComponent>(true)) {
            auto* t = c->gameObject().getComponent<UiText>();
            if (t && t->text !=
                         LanguageTextComponent::lineBreaks(l == Language::Chinese ? c->ChineseText : c->EnglishText)) {
                ADD_FAILURE() << c->gameObject().name() << " shows \"" << t->text << "\"";
                ++wrong;
            }
        }
        return wrong;
    }
};

class StoredOptionsInScene : public StoredOptionsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoredOptionsInScene, AStartedSceneShowsTheStoredLanguageVolumeAndDisplay) {
    st().setString(keys::kLanguage, "zh");
    st().setInt(keys::kMasterVolume, 30);  // volume level 3 of the options screen
    st().setInt(keys::kFullscreen, 1);
    st().setInt(keys::kFrameTimes, 1);
    loadDirectly(GetParam());
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_NEAR(audio().masterVolume(), 0.3f, 1e-6f);
    EXPECT_TRUE(eng().screen().wantsFullscreen());
    EXPECT_TRUE(eng().screen().wantsFrameTimes());
    EXPECT_EQ(textsNotIn(Language::Chinese), 0);
    EXPECT_EQ(countdownGo(), scenes::textures::kCountdownGoCh);
    // The riding scene's own sound start does not undo the player's volume.
    EXPECT_NEAR(audio().masterVolume(), 0.3f, 1e-6f);
    EXPECT_NEAR(audio().gainScale(), 0.3f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(RaceAndEndless, StoredOptionsInScene,
                         ::testing::Values(scenes::kScene, scenes::kSceneNewEnv, scenes::kEndlessMode,
                                           scenes::kKnockout),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST_F(StoredOptionsTest, TheSoundSwitchSilencesARaceStartedDirectlyAsTheMenusWould) {
    st().setInt(keys::kSoundOff, 1);
    st().setInt(keys::kMasterVolume, 10);  // what the options screen keeps under "Off"
    loadDirectly(scenes::kScene);
    EXPECT_FLOAT_EQ(audio().gainScale(), 0.0f);
    ASSERT_EQ(countdownGo(), scenes::textures::kCountdownGo);  // English: the device's language
    frames(120);  // the race under way: its own sound start does not make it heard
    EXPECT_FLOAT_EQ(audio().gainScale(), 0.0f);

    // Switched on again (the menu's sound button), the next scene is heard at the stored level.
    st().setInt(keys::kSoundOff, 0);
    loadDirectly(scenes::kEndlessMode);
    frames(1);  // the race HUD left the listener silent; the next scene's HUD sets it on starting
    EXPECT_NEAR(audio().gainScale(), 0.1f, 1e-6f);
}

TEST_F(StoredOptionsTest, StoredValuesOutOfRangeAreReportedAndFallBack) {
    // A volume outside the stored percent range (here the level number instead of its
    // percent) and a language the game has not: full volume, the device's language.
    st().setInt(keys::kMasterVolume, 3);
    st().setString(keys::kLanguage, "fr");
    loadDirectly(scenes::kScene);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 1.0f);
    EXPECT_EQ(LanguageManager::mLanguage, Language::English);
    EXPECT_EQ(logCount("stored master volume 3 is out of 10..100"), 1);
    EXPECT_EQ(logCount("stored language \"fr\""), 1);
    // Kept as stored: nothing the player wrote is thrown away by reading it.
    EXPECT_EQ(st().getInt(keys::kMasterVolume), 3);
    EXPECT_EQ(st().getString(keys::kLanguage), "fr");
}

TEST_F(StoredOptionsTest, EveryLaterSceneKeepsApplyingThem) {
    loadDirectly(scenes::kScene);
    EXPECT_EQ(LanguageManager::mLanguage, Language::English);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 1.0f);
    EXPECT_FALSE(eng().screen().wantsFullscreen());
    // Nothing stored: what the window was asked for (F11, F3, --fullscreen) stays.
    eng().screen().setWantsFrameTimes(true);
    loadDirectly(scenes::kSceneNewEnv);
    EXPECT_TRUE(eng().screen().wantsFrameTimes());
    // Changed behind the game's back (another run's options): the next scene picks them up.
    st().setString(keys::kLanguage, "zh");
    st().setInt(keys::kMasterVolume, 70);
    st().setInt(keys::kFullscreen, 1);
    st().setInt(keys::kFrameTimes, 0);
    loadDirectly(scenes::kGarage);
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_NEAR(audio().masterVolume(), 0.7f, 1e-6f);
    EXPECT_TRUE(eng().screen().wantsFullscreen());
    EXPECT_FALSE(eng().screen().wantsFrameTimes());
    EXPECT_EQ(textsNotIn(Language::Chinese), 0);
}

}  // namespace
}  // namespace kr::test
