// The on-screen control pictograms read as what they do: the kick is a rider with a leg
// raised high (a lone upright leg on a boot read as the letter L beside its key hint K).
#include <gtest/gtest.h>

#include "game/scenes/sound_scene_fixture.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "scenes/assets/endless_textures.h"

namespace kr::test {
namespace {

class ControlIconsTest : public SoundSceneTest {};

// White pixels of the pictogram inside a part of its 128 x 128 face.
int whiteIn(const Texture& t, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color c = t.pixel(x, y);
            if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++n;
        }
    return n;
}

TEST_F(ControlIconsTest, TheKickIsARiderWithALegRaisedHigh) {
    load("endlessMode");
    const Texture* kick = resources().texture(scenes::textures::kButtonKick);
    ASSERT_NE(kick, nullptr);
    ASSERT_EQ(kick->width(), 128);
    EXPECT_GT(whiteIn(*kick, 80, 30, 120, 64), 150) << "the boot, high up and forward";
    EXPECT_GT(whiteIn(*kick, 28, 14, 56, 42), 150) << "the rider's head";
    EXPECT_GT(whiteIn(*kick, 30, 80, 50, 110), 60) << "the leg the rider stands on";
}

}  // namespace
}  // namespace kr::test
