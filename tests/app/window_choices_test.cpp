// The window hotkeys are the player's choice as much as the Options screen's buttons: once
// a display or frame-time choice is stored, F11 and F3 change what is stored, and no later
// scene load takes them back.
#include <gtest/gtest.h>

#include <string>

#include "app/cli.h"
#include "app/game_setup.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr::test {
namespace {

struct Hotkey {
    const char* key;
    const char* storeKey;
    bool (Screen::*wants)() const;
};
void PrintTo(const Hotkey& h, std::ostream* os) { *os << h.key; }

class WindowHotkeys : public ::testing::TestWithParam<Hotkey> {
protected:
    void SetUp() override {
        log::setQuiet(true);
        game_ = app::makeGame(app::GameSetup{});
        // The Options screen stored a window and no overlay before this run.
        store().setInt(GetParam().storeKey, 0);
        ASSERT_TRUE(app::startGame(*game_, scenes::kMainMenu));
        game_->runFrames(2);
    }
    void TearDown() override {
        game_.reset();
        log::setQuiet(false);
    }
    ProgressStore& store() { return *game_->findModule<ProgressStore>(); }
    bool wanted() { return (game_->screen().*GetParam().wants)(); }
    void press() {
        input(*game_).pressKey(GetParam().key);
        game_->runFrame();
        input(*game_).releaseKey(GetParam().key);
        game_->runFrame();
    }
    void load(const char* scene) {
        game_->scenes().loadNow(game_->scenes().indexOf(scene));
        game_->runFrames(2);
    }
    std::unique_ptr<Engine> game_;
};

TEST_P(WindowHotkeys, TheChoiceIsStoredAndHoldsAcrossSceneLoads) {
    ASSERT_FALSE(wanted());
    press();
    EXPECT_TRUE(wanted());
    EXPECT_EQ(store().getInt(GetParam().storeKey), 1);
    for (const char* scene : {scenes::kGarage, scenes::kEndlessMode, scenes::kMainMenu}) {
        load(scene);
        EXPECT_TRUE(wanted()) << "after loading " << scene;
    }
    // Off again in a ride: off in the menu after it too.
    load(scenes::kEndlessMode);
    press();
    EXPECT_FALSE(wanted());
    load(scenes::kMainMenu);
    EXPECT_FALSE(wanted());
    EXPECT_EQ(store().getInt(GetParam().storeKey), 0);
}

INSTANTIATE_TEST_SUITE_P(F11AndF3, WindowHotkeys,
                         ::testing::Values(Hotkey{"f11", keys::kFullscreen, &Screen::wantsFullscreen},
                                           Hotkey{"f3", keys::kFrameTimes, &Screen::wantsFrameTimes}),
                         [](const auto& info) { return std::string(info.param.key); });

// --fullscreen holds for the run over a stored window, and F11 is the player's choice again.
TEST(CommandLineFullscreen, HoldsOverAStoredWindowUntilF11) {
    log::setQuiet(true);
    auto game = app::makeGame(app::GameSetup{});
    ProgressStore& store = *game->findModule<ProgressStore>();
    store.setInt(keys::kFullscreen, 0);
    app::Options o;
    o.fullscreen = true;
    app::holdCommandLineDisplay(*game, o);
    ASSERT_TRUE(app::startGame(*game, scenes::kMainMenu));
    for (const char* scene : {scenes::kGarage, scenes::kEndlessMode}) {
        game->scenes().loadNow(game->scenes().indexOf(scene));
        game->runFrames(2);
        EXPECT_TRUE(game->screen().wantsFullscreen()) << "after loading " << scene;
    }
    EXPECT_EQ(store.getInt(keys::kFullscreen), 0) << "the stored choice is the player's, untouched";
    input(*game).pressKey("f11");
    game->runFrame();
    input(*game).releaseKey("f11");
    game->scenes().loadNow(game->scenes().indexOf(scenes::kMainMenu));
    game->runFrames(2);
    EXPECT_FALSE(game->screen().wantsFullscreen());
    EXPECT_EQ(store.getInt(keys::kFullscreen), 0);
    game.reset();
    log::setQuiet(false);
}

}  // namespace
}  // namespace kr::test
