// The time run of the real "endlessMode" scene: the clock warning picture the scene's
// statsDisplay draws, the checkpoint text the streamer pops up and clears away, and the
// clock that stops once the run is cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/gui/gui.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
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
    // Through the first gate's volume in one jump: the gate exit counts the checkpoint.
    void passFirstGate() {
        GameObject* root = named("PlayerRoot");
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(track->previousTime);
        const Vec3 p = root->transform().position();
        const float gz = track->previousTime->transform().position().z;
        root->transform().setPosition({p.x, p.y, gz});
        frames(3);
        root->transform().setPosition({p.x, p.y, gz + 4});
        frames(3);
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
    passFirstGate();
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

// The checkpoint text floats clear of everything in the scene: not cut by the road, not
// through a rival riding ahead, for the whole of its life.
TEST_F(EndlessTimeRunTest, TheCheckpointTextFloatsClearOfTheRoadAndTheRiders) {
    passFirstGate();
    GameObject* pop = world().find("scorePop(Clone)");
    ASSERT_NE(pop, nullptr);
    const TextMesh* text = pop->getComponentInChildren<TextMesh>();
    ASSERT_NE(text, nullptr);
    const float lineHeight = text->lineHeight();
    std::vector<std::string> through;
    for (int frame = 0; frame < 90 && world().find("scorePop(Clone)"); frame += 10, frames(10)) {
        // The block, generously wide: 0.6 of a line a character.
        const Vec3 c = pop->transform().position();
        const float h = text->lineHeight(), w = 0.6f * h * static_cast<float>(text->text.size());
        const Vec3 lo{c.x - w / 2, c.y - h / 2, c.z - 0.5f}, hi{c.x + w / 2, c.y + h / 2, c.z + 0.5f};
        for (MeshRenderer* r : world().findObjectsOfType<MeshRenderer>()) {
            if (!r->mesh || !r->enabled() || !r->gameObject().activeInHierarchy()) continue;
            // The road's picture spans its whole climb; the riders' check below keeps the
            // text above the road where it floats.
            if (r->gameObject().name() == "roadSurface") continue;
            const Bounds b = r->mesh->bounds();
            Vec3 mn{1e9f, 1e9f, 1e9f}, mx{-1e9f, -1e9f, -1e9f};
            for (int k = 0; k < 8; ++k) {
                const Vec3 q = r->transform().transformPoint(
                    {k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y, k & 4 ? b.max.z : b.min.z});
                mn = {std::min(mn.x, q.x), std::min(mn.y, q.y), std::min(mn.z, q.z)};
                mx = {std::max(mx.x, q.x), std::max(mx.y, q.y), std::max(mx.z, q.z)};
            }
            if (mn.x < hi.x && mx.x > lo.x && mn.y < hi.y && mx.y > lo.y && mn.z < hi.z && mx.z > lo.z)
                through.push_back(r->gameObject().name() + " at frame " + std::to_string(frame));
        }
    }
    std::string all;
    for (const std::string& t : through) all += "\n  " + t;
    EXPECT_TRUE(through.empty()) << "the text runs through:" << all;
    // Riders on the road (the rivals ride the same rig) stay below it wherever they are.
    float riderTop = -1e9f;
    for (MeshRenderer* r : bike()->getComponentsInChildren<MeshRenderer>()) {
        if (!r->mesh) continue;
        const Bounds b = r->mesh->bounds();
        for (int k = 0; k < 8; ++k)
            riderTop = std::max(riderTop, r->transform()
                                              .transformPoint({k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y,
                                                               k & 4 ? b.max.z : b.min.z})
                                              .y);
    }
    EXPECT_GT(bike()->transform().position().y + trackEndless::kCheckpointTextOffset.y - lineHeight / 2, riderTop);
}

// The time run's own distance counts down to the next gate; the cards show the ride.
TEST_F(EndlessTimeRunTest, TheCardsShowTheDistanceRiddenNotTheWayToTheNextGate) {
    passFirstGate();
    GameObject* root = named("PlayerRoot");
    const Vec3 p = root->transform().position();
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
