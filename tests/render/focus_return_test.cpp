// A player who looks away from a ride comes back to the pause card: the window losing
// focus stands the game still, and its return pauses a ride that can pause. A screen
// without a pause card (the menu) is left as it was.
#include <gtest/gtest.h>

#include "displays/styleGui.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/audio/audio.h"
#include "platform/backend/sdl/focus_hold.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "race/PlayerControl.h"
#include "render/render_fixture.h"
#include "state/run_states.h"
#include "state/scene_names.h"

namespace kr::test {
namespace {

// Loads a scene, takes window focus away and gives it back through FocusHold, then checks the
// scene's run state. Each Ride parameter names a scene, tells when its ride is under way and
// points at the state to read, so one test body serves both rides. The menu test shares the
// fixture and checks that neither run state moved.
struct Ride {
    const char* scene;
    bool (*riding)();
    const std::string* state;  // the scene's run state
};

// The HUD is looked up again on each call, so a scene that has none yet simply reads as not
// riding.
bool endlessRiding() {
    auto* hud = engine().world().findObjectOfType<endlessmodeGraphics>();
    return hud && hud->started && !hud->death;
}
bool raceRiding() { return PlayerControl::startGame && !PlayerControl::isdead; }

// GoogleTest finds this overload by its name and prints the scene instead of the struct's raw
// bytes.
void PrintTo(const Ride& r, std::ostream* os) { *os << r.scene; }

class FocusReturn : public ::testing::TestWithParam<Ride> {
protected:
    void SetUp() override {
        log::setQuiet(true);
        game_ = makeRenderGame(3, 1280, 720);
        sdl_ = std::make_unique<backend::SdlInput>(*game_, input(*game_));
        hold_ = std::make_unique<backend::FocusHold>(*sdl_, &audio(*game_), nullptr, true);
    }
    // hold_ was built from sdl_, and sdl_ from game_, so they go in reverse order.
    void TearDown() override {
        hold_.reset();
        sdl_.reset();
        game_.reset();
        log::setQuiet(false);
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    void lookAwayAndBack() {
        hold_->lost();
        ASSERT_TRUE(hold_->held());
        ASSERT_TRUE(hold_->gained());
        game_->runFrames(2);
    }
    std::unique_ptr<Engine> game_;
    std::unique_ptr<backend::SdlInput> sdl_;
    std::unique_ptr<backend::FocusHold> hold_;
};

TEST_P(FocusReturn, ARideShowsItsPauseCardOnReturn) {
    const Ride& r = GetParam();
    game_->scenes().loadNow(game_->scenes().indexOf(r.scene));
    // The cap of 900 frames turns a ride that does not start into a failure instead of a hang.
    for (int i = 0; i < 900 && !r.riding(); ++i) game_->runFrame();
    ASSERT_TRUE(r.riding()) << "the ride never started";
    game_->runFrames(30);
    ASSERT_EQ(*r.state, runstate::kIdle);
    lookAwayAndBack();
    EXPECT_EQ(*r.state, runstate::kPause);
    EXPECT_FLOAT_EQ(kr::time::timeScale(), 0.0f) << "the ride stands still under the card";
}

// The scene name becomes part of the test name, so it has to be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EndlessAndRace, FocusReturn,
                         ::testing::Values(Ride{scenes::kEndlessMode, endlessRiding, &endlessmodeGraphics::gameMode},
                                           Ride{scenes::kScene, raceRiding, &styleGui::gameMode}),
                         [](const auto& info) { return std::string(info.param.scene); });

// TEST_F supplies no parameter, so GetParam must not be called here.
TEST_F(FocusReturn, TheMenuIsLeftAsItWas) {
    game_->scenes().loadNow(game_->scenes().indexOf(scenes::kMainMenu));
    game_->runFrames(5);
    const std::string before = game_->scenes().activeName();
    lookAwayAndBack();
    EXPECT_EQ(game_->scenes().activeName(), before);
    EXPECT_EQ(endlessmodeGraphics::gameMode, runstate::kIdle);
    EXPECT_EQ(styleGui::gameMode, runstate::kIdle);
}

}  // namespace
}  // namespace kr::test
