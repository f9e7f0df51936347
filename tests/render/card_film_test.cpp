// A result card's film in the game's own window: the loop takes the film the card asked
// for after the frame, plays it in the same window until it is left, and the game goes on
// from the frame it stood at, its frames counted apart from the film's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "app/replay/last_run.h"
#include "app/scenario/state_hash.h"
#include "platform/backend/sdl/desktop_runtime.h"
#include "platform/backend/sdl/film_window.h"
#include "platform/core/engine.h"
#include "render/render_fixture.h"

namespace kr::test {
namespace {

// Plays the desk's film: Esc is queued after `leaveAfter` shown frames, as a player would
// press it; when it goes, the desk hears where it was left.
class CardFilm : public backend::FilmDriver {
public:
    CardFilm(app::LastRunDesk& desk, std::unique_ptr<app::LastRunFilm> film, int leaveAfter)
        : desk_(desk), film_(std::move(film)), leaveAfter_(leaveAfter) {}
    ~CardFilm() override { desk_.filmLeft(film_->session()); }
    Engine& engine() override { return film_->session().engine(); }
    int engineGeneration() const override { return 0; }
    bool key(const std::string& name) override { return name != "escape"; }
    void click(float, float) override {}
    void tick() override {
        film_->session().step();
        if (++ticks_ == leaveAfter_) backend::film_feed::queueKey("Escape");
    }
    DrawList overlay(int, int) override { return {}; }

private:
    app::LastRunDesk& desk_;
    std::unique_ptr<app::LastRunFilm> film_;
    int leaveAfter_, ticks_ = 0;
};

TEST(CardFilmInTheWindow, PlaysInTheGamesWindowAndTheGameGoesOnFromWhereItStood) {
    KR_REQUIRE_GL();
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app::GameSetup setup;
    setup.seed = 5;
    setup.screenWidth = 640;
    setup.screenHeight = 360;
    auto engine = app::makeGame(setup);
    auto* desk = dynamic_cast<app::LastRunDesk*>(engine->findModule<ReplayDesk>());
    ASSERT_TRUE(desk);
    desk->setWindowPlays(true);
    engine->scenes().loadNow(engine->scenes().indexOf("endlessMode"));

    backend::DesktopOptions o;
    o.width = 640;
    o.height = 360;
    o.mute = true;
    o.frames = 90;
    int frame = 0;
    o.afterInput = [&](Engine&) {
        if (++frame == 60) desk->ask(ReplayDesk::Ask::Watch);  // as the card's button does
    };
    std::string asked;
    int films = 0;
    o.takeFilm = [&]() -> std::unique_ptr<backend::FilmDriver> {
        if (!desk->full() && frame == 60) asked = app::stateHash(*engine);
        std::unique_ptr<app::LastRunFilm> film = desk->takeFilm();
        if (!film) return nullptr;
        ++films;
        EXPECT_EQ(film->session().scenario().hash, asked);
        return std::make_unique<CardFilm>(*desk, std::move(film), 25);
    };
    EXPECT_EQ(backend::runDesktop(*engine, o), 0);
    EXPECT_EQ(films, 1);
    EXPECT_EQ(desk->note(), "Replay left at frame 25 / 60");
    EXPECT_EQ(&Engine::current(), engine.get());
    EXPECT_EQ(engine->clock().frameCount(), 90) << "the film's frames are not the game's";
}

}  // namespace
}  // namespace kr::test
