// The replay's film window with a driver of its own: keys and clicks go to the driver and
// never into the game's input model, the driver's overlay is painted over the picture at
// the game's screen scale, and a restart's new engine is drawn by a new renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "platform/backend/sdl/film_window.h"
#include "platform/input/input.h"
#include "render/render_fixture.h"

namespace kr::test {
namespace {

// The game's screen keeps 1280x720 while the window is half that: clicks come back in
// screen pixels and the overlay shrinks with the picture.
constexpr int kScreenW = 1280, kScreenH = 720, kWindowW = 640, kWindowH = 360;

class ScriptedFilm : public backend::FilmDriver {
public:
    ScriptedFilm() { fresh(); }
    ~ScriptedFilm() override { engine_.reset(); }

    Engine& engine() override { return *engine_; }
    int engineGeneration() const override { return generation_; }
    bool key(const std::string& name) override {
        keys.push_back(name);
        if (name == "r") {
            fresh();
            ++generation_;
        }
        return name != "escape";
    }
    void click(float x, float y) override { clicks.push_back({x, y}); }
    void tick() override {
        ++ticks;
        engine_->runFrame();
        const Input& in = input(*engine_);
        inputSeen += int(in.keysDownThisFrame().size() + in.touches().size());
        // A player at the keyboard and the mouse, a few frames apart.
        if (ticks == 3) queued += backend::film_feed::queueKey("Space");
        if (ticks == 5) queued += backend::film_feed::queueKey("J");
        if (ticks == 7) queued += backend::film_feed::queueClick(320, 350);
        if (ticks == 9) queued += backend::film_feed::queueKey("R");
    }
    DrawList overlay(int w, int h) override {
        screens.push_back({w, h});
        DrawEntry e;
        e.kind = DrawKind::Box;
        e.rect = Rect(0, float(h) - 100, 200, 100);  // bottom-left corner, screen pixels
        e.clip = Rect(0, 0, float(w), float(h));
        e.color = Color(1, 0, 0, 1);
        return {e};
    }

    std::vector<std::string> keys;
    std::vector<std::pair<float, float>> clicks;
    std::vector<std::pair<int, int>> screens;
    int ticks = 0, queued = 0, inputSeen = 0;

private:
    void fresh() {
        engine_.reset();  // engines nest: the old one goes first
        engine_ = makeRenderGame(3, kScreenW, kScreenH);
        engine_->scenes().loadNow(engine_->scenes().indexOf("endlessMode"));
    }
    std::unique_ptr<Engine> engine_;
    int generation_ = 0;
};

TEST_F(RenderTest, FilmWindowGivesKeysAndClicksToTheDriverAndPaintsItsOverlay) {
    KR_REQUIRE_GL();
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto dir = std::filesystem::temp_directory_path() / ("kr_film_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ScriptedFilm film;
    backend::FilmWindowOptions o;
    o.width = kWindowW;
    o.height = kWindowH;
    o.frames = 16;
    o.screenshot = (dir / "film.png").string();
    o.screenshotAt = 14;  // after the restart: the new engine's picture
    ASSERT_EQ(backend::runFilmWindow(film, o), 0);
    EXPECT_EQ(film.ticks, 16);
    ASSERT_EQ(film.queued, 4);
    EXPECT_EQ(film.keys, (std::vector<std::string>{"space", "j", "r"}));
    ASSERT_EQ(film.clicks.size(), 1u);
    EXPECT_FLOAT_EQ(film.clicks[0].first, 640);
    EXPECT_FLOAT_EQ(film.clicks[0].second, 700);
    EXPECT_EQ(film.inputSeen, 0) << "the player's keys and clicks never reach the game";
    ASSERT_FALSE(film.screens.empty());
    EXPECT_EQ(film.screens.back(), (std::pair<int, int>{kScreenW, kScreenH}));

    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(o.screenshot.c_str(), &w, &h, &n, 4);
    ASSERT_TRUE(px);
    EXPECT_EQ(w, kWindowW);
    EXPECT_EQ(h, kWindowH);
    auto at = [&](int x, int y) { return px + (size_t(y) * w + x) * 4; };
    const unsigned char* box = at(50, kWindowH - 25);  // inside the 100x50 window pixels of the box
    EXPECT_GT(box[0], 200);
    EXPECT_LT(box[1] + box[2], 60);
    const unsigned char* outside = at(150, kWindowH - 25);  // right of it: the game's picture
    EXPECT_FALSE(outside[0] > 200 && outside[1] + outside[2] < 60);
    stbi_image_free(px);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kr::test
