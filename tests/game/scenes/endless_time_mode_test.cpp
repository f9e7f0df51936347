// The time run of the real "endlessMode" scene: the clock warning picture the scene's
// statsDisplay draws, the checkpoint text the streamer pops up and clears away, and the
// clock that stops once the run is cleared.
#include <gtest/gtest.h>

#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/gui/gui.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"

namespace kr::test {
namespace {

class EndlessTimeRunTest : public EndlessSceneTest {
protected:
    void SetUp() override {
        EndlessSceneTest::SetUp();
        st().setInt("levels", 1);
        load("endlessMode");
        beginRun();
        track = bike()->getComponent<trackEndless>();
        ASSERT_NE(track, nullptr);
    }
    // Textures drawn at the warning place, top left (0.08 W, 0, 0.07 W square, in front).
    std::vector<std::string> warningsDrawn() {
        const float W = 1280;
        std::vector<std::string> out;
        for (const DrawEntry& d : gui(eng()).drawList())
            if (!d.texture.empty() && d.rect.x == 0.08f * W && d.rect.y == 0 && d.rect.width == 0.07f * W &&
                d.depth == -1)
                out.push_back(d.texture);
        return out;
    }
    trackEndless* track = nullptr;
};

TEST_F(EndlessTimeRunTest, FirstClockWarningShowsOnceUnderFortyOneSeconds) {
    track->timer = 41.3f;
    frames(1);
    EXPECT_TRUE(warningsDrawn().empty()) << "41.3 s left";
    for (int n = 0; n < 60 && track->timer > 40.9f; ++n) frames(1);
    frames(1);
    const std::vector<std::string> drawn = warningsDrawn();
    ASSERT_EQ(drawn.size(), 1u) << "clock " << track->timer;
    const Texture* pic = resources().texture(drawn[0]);
    ASSERT_NE(pic, nullptr) << drawn[0] << " is not a texture of the scene";
    EXPECT_TRUE(pic->valid());
}

// Cleared with two seconds on the clock: the clock keeps them, and no game over comes to
// lay its card over the level-complete card.
TEST_F(EndlessTimeRunTest, AClearedRunKeepsItsClockAndItsOneCard) {
    track->timer = 2.0f;
    endlessmodeGraphics::gameMode = "LevelComplete";
    seconds(5);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "LevelComplete");
    EXPECT_FLOAT_EQ(track->timer, 2.0f);
    EXPECT_TRUE(named("CompletePanel")->activeSelf());
    EXPECT_FALSE(named("OverPanel")->activeSelf());
    // Riding on, the clock still runs out: the same two seconds end the run.
    endlessmodeGraphics::gameMode = "Idle";
    seconds(2.5f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
}

TEST_F(EndlessTimeRunTest, CheckpointTextPopsUpAndGoesAfterItsLife) {
    // Through the gate's volume in one jump: the gate exit counts the checkpoint.
    GameObject* root = named("PlayerRoot");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(track->previousTime);
    Vec3 p = root->transform().position();
    float gz = track->previousTime->transform().position().z;
    root->transform().setPosition({p.x, p.y, gz});
    frames(3);
    root->transform().setPosition({p.x, p.y, gz + 4});
    frames(3);
    ASSERT_EQ(trackEndless::checkPoints, 1);

    GameObject* pop = world().find("scorePop(Clone)");
    ASSERT_NE(pop, nullptr);
    auto* text = pop->getComponentInChildren<TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Checkpoint 1 cleared");
    seconds(1.3f);
    EXPECT_NE(world().find("scorePop(Clone)"), nullptr) << "still up well within its 1.5 s";
    seconds(0.3f);
    EXPECT_EQ(world().find("scorePop(Clone)"), nullptr);
}

}  // namespace
}  // namespace kr::test
