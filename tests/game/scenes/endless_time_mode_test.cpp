// The time run of the real "endlessMode" scene: the clock warning picture the scene's
// statsDisplay draws, and the checkpoint text the streamer pops up and clears away.
#include <gtest/gtest.h>

#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/gui/gui.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui_text.h"
#include "state/object_names.h"
#include "state/run_states.h"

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

// The time run's own distance counts down to the next gate; the cards show the ride.
TEST_F(EndlessTimeRunTest, TheCardsShowTheDistanceRiddenNotTheWayToTheNextGate) {
    GameObject* root = named("PlayerRoot");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(track->previousTime);
    const Vec3 p = root->transform().position();
    const float gz = track->previousTime->transform().position().z;
    root->transform().setPosition({p.x, p.y, gz + 4});  // past the first gate
    frames(3);
    GameObject* next = world().find(names::kTimeGate);
    ASSERT_NE(next, nullptr);
    root->transform().setPosition({p.x, p.y, next->transform().position().z - 60});  // just short of the next
    seconds(0.5f);
    const float ridden = bike()->transform().position().z + endlessmodeControl::kDistanceOrigin;
    ASSERT_GT(ridden, 1000.0f);
    ASSERT_LT(endlessmodeControl::distance, ridden - 100) << "the figure the HUD keeps is the way to the next gate";
    endlessmodeGraphics::gameMode = runstate::kGameOver;
    frames(3);
    const std::string figures = named("OverPanelFigures")->getComponent<UiText>()->text;
    const size_t at = figures.find("Distance  ");
    ASSERT_NE(at, std::string::npos) << figures;
    const int shown = std::stoi(figures.substr(at + 10));
    EXPECT_NEAR(shown, ridden, 30.0f) << figures;
}

}  // namespace
}  // namespace kr::test
