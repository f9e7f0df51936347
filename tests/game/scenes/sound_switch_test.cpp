// "SoundOff" in the real scenes: nothing reaches the mix, whichever screen is up; with it
// clear, each scene is heard. The main menu's switch and the options' volume set it.
#include <gtest/gtest.h>

#include <string>

#include "frontend/MainMenuScript.h"
#include "frontend/OptionsMenu.h"
#include "game/scenes/sound_scene_fixture.h"
#include "platform/core/game_object.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr {
namespace {

struct Heard {
    float peak;
    long audibleVoiceFrames;
    std::string loudest;
};

class SoundSwitchTest : public test::SoundSceneTest {
protected:
    Heard ride(const std::string& scene, int seconds) {
        load(scene);
        mix->clear();
        frames(seconds * 60);
        Heard h{mix->peak(), mix->audibleVoiceFrames(), ""};
        float best = 0;
        for (const auto& [name, s] : mix->clips())
            if (s.peak > best) best = s.peak, h.loudest = name;
        return h;
    }
};

TEST_F(SoundSwitchTest, SoundOffSilencesEveryPlayedSceneAndSoundOnIsHeardInEach) {
    // The countdown beeps, the start-up, the engine loop, traffic and rivals in the runs;
    // the music in the menus.
    const std::string scenesHeard[] = {scenes::kMainMenu, scenes::kGarage, scenes::kEndlessMode,
                                       scenes::kKnockout, scenes::kScene,  scenes::kSceneNewEnv};
    for (const std::string& scene : scenesHeard) {
        SCOPED_TRACE(scene);
        st().setInt(keys::kSoundOff, 1);
        Heard off = ride(scene, 10);
        EXPECT_EQ(off.peak, 0.0f) << "heard " << off.loudest;
        EXPECT_EQ(off.audibleVoiceFrames, 0);
        st().setInt(keys::kSoundOff, 0);
        Heard on = ride(scene, 10);
        EXPECT_GT(on.peak, 0.1f);
    }
}

TEST_F(SoundSwitchTest, TheMenuSwitchSilencesTheMusicAtOnceAndBringsItBack) {
    load(scenes::kMainMenu);
    frames(30);
    ASSERT_GT(mix->clip("menuMusic").peak, 0.1f);
    MainMenuScript* menu = world().findObjectOfType<MainMenuScript>();
    ASSERT_NE(menu, nullptr);
    menu->SoundSwitch();  // off
    EXPECT_EQ(st().getInt(keys::kSoundOff), 1);
    mix->clear();
    frames(60);
    EXPECT_EQ(mix->peak(), 0.0f);
    menu->SoundSwitch();  // on again: the switch's own click is heard over the music
    mix->clear();
    frames(60);
    EXPECT_GT(mix->clip("menuMusic").peak, 0.1f);
    EXPECT_GT(mix->clip("btnclickSound").peak, mix->clip("menuMusic").peak);
}

TEST_F(SoundSwitchTest, TheOptionsVolumeTurnedToZeroIsTheSwitchAndEachStepScalesTheMix) {
    load(scenes::kMainMenu);
    OptionsMenu* options = nullptr;
    for (GameObject* go : world().objects())
        if (auto* o = go->getComponent<OptionsMenu>()) options = o;
    ASSERT_NE(options, nullptr);
    frames(30);
    const float full = mix->clip("menuMusic").peak;
    ASSERT_GT(full, 0.1f);
    for (int i = 0; i < 10; ++i) options->VolumeDown();
    EXPECT_EQ(st().getInt(keys::kSoundOff), 1);
    mix->clear();
    frames(60);
    EXPECT_EQ(mix->peak(), 0.0f);
    options->VolumeUp();  // 10 %
    EXPECT_EQ(st().getInt(keys::kSoundOff), 0);
    mix->clear();
    frames(60);
    EXPECT_NEAR(mix->clip("menuMusic").peak, 0.1f * full, 0.01f * full);
}

}  // namespace
}  // namespace kr
