// The start countdown in the real endless scene: growing pictures in the GUI draw list,
// then the run starts, the hold-button panel shows and the native advert is asked for.
#include <gtest/gtest.h>

#include "displays/handleArrow.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/ads/fake_ad_service.h"
#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "world/MotorCamera.h"

namespace kr::test {
namespace {

// Texture entries of the last repaint that show `name`.
std::vector<DrawEntry> drawn(Engine& e, const std::string& name) {
    std::vector<DrawEntry> out;
    for (const DrawEntry& d : gui(e).drawList())
        if (d.texture == name) out.push_back(d);
    return out;
}

TEST_F(EndlessSceneTest, CountdownGrowsItsPicturesThenStartsTheRun) {
    load(runkind::kEndless);
    frames(1);
    auto three = drawn(eng(), "countdown3");
    ASSERT_EQ(three.size(), 1u);
    // Centred near (0.45 W, 0.4 H), a few pixels grown already by the passes of the frame.
    EXPECT_NEAR(three[0].rect.x + three[0].rect.width / 2, 0.45f * 1280 + 0.05f * 1280 / 2, 4);
    EXPECT_GT(three[0].rect.width, 0.05f * 1280);
    float w0 = three[0].rect.width;
    frames(1);
    three = drawn(eng(), "countdown3");
    ASSERT_EQ(three.size(), 1u);
    EXPECT_FLOAT_EQ(three[0].rect.width - w0, 4.0f * gui(eng()).lastPassCount());
    EXPECT_FALSE(endlessmodeControl::startGame);

    bool sawTwo = false, sawOne = false, sawGo = false;
    for (int n = 0; n < 600 && !handleArrow::start; ++n) {
        frames(1);
        sawTwo |= !drawn(eng(), "countdown2").empty();
        sawOne |= !drawn(eng(), "countdown1").empty();
        sawGo |= !drawn(eng(), "countdownGo").empty();
    }
    EXPECT_TRUE(sawTwo && sawOne && sawGo);
    ASSERT_TRUE(handleArrow::start);
    EXPECT_TRUE(endlessmodeControl::startGame);
    EXPECT_TRUE(MotorCamera::followPlayer);
    GameObject* panel = world().findAny("GamePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(adverts().count("ADShowNative", "101"), 1);
    EXPECT_EQ(audio(eng()).playCount("startSound"), 1);
    frames(2);  // nothing more is drawn once the run is on
    EXPECT_TRUE(drawn(eng(), "countdownGo").empty());
}

}  // namespace
}  // namespace kr::test
