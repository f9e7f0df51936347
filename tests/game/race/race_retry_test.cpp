// A knockout round retried after a loss in the desert race: the new round 1 must ride as
// the first race of a fresh program does. The lost round leaves the clock mid-way between
// physics steps and frozen by the game-over card; neither may reach the next race.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "displays/styleGui.h"
#include "game/race/race_scene_fixture.h"
#include "platform/ui/ui.h"
#include "scenes/prefabs/race_result_panels.h"
#include "state/run_states.h"

namespace kr::test {
namespace {

class RaceRetryTest : public RaceSceneTest {
protected:
    // Where the rider and the five rivals are, every half second of the first 12 s of a
    // race (countdown, start and the first pushes and blows of the rivals).
    std::vector<Vec3> trace() {
        std::vector<Vec3> out;
        for (int i = 0; i < 24; ++i) {
            frames(30);
            out.push_back(riderPos());
            for (int k = 1; k <= 5; ++k) out.push_back(rivalObject(k)->transform().position());
        }
        return out;
    }
    // Taps a card button and runs frames only until the scene it loads has been built, so
    // the next frame is the new scene's first, as after a fresh program's start-up load.
    void tapUntilLoaded(const std::string& control) {
        std::optional<Vec2> c = ui(eng()).elementCentre(control);
        ASSERT_TRUE(c.has_value()) << control << " is not on screen";
        int loads = 0;
        eng().scenes().onLoaded([&loads](const std::string&) { ++loads; });
        press(6, *c);
        frames(2);
        release(6);
        for (int n = 0; n < 10 && loads == 0; ++n) frames(1);
        ASSERT_EQ(loads, 1);
    }
};

TEST_F(RaceRetryTest, RoundOneRetriedAfterALostRoundThreeRidesAsInAFreshProgram) {
    load("scene", 1);
    const std::vector<Vec3> fresh = trace();

    load("scene", 3);
    frames(7 * 60 + 1);                        // a lost round ends anywhere between two physics steps
    styleGui::gameMode = runstate::kGameOver;  // as the rider sets it when it finishes last
    frames(2);
    ASSERT_EQ(time::timeScale(), 0.0f) << "the game-over card freezes the race";
    tapUntilLoaded(scenes::kRaceRetryButton);
    ASSERT_EQ(eng().scenes().activeName(), "scene");
    ASSERT_EQ(st().getInt("KnockOutLevel"), 1);

    const std::vector<Vec3> retried = trace();
    ASSERT_EQ(retried.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        SCOPED_TRACE("sample " + std::to_string(i / 6) + ", rider (0) or rival " + std::to_string(i % 6));
        EXPECT_NEAR(retried[i].x, fresh[i].x, 1e-3f);
        EXPECT_NEAR(retried[i].z, fresh[i].z, 1e-3f);
    }
}

}  // namespace
}  // namespace kr::test
