#pragma once
// What the replay window draws over the game: a bar along the bottom with the frame,
// the total, the speed and "paused", the speed, pause and restart buttons, and at the end
// a card with the hash verdict. GUI pixels of the game's screen, origin top-left.
#include <optional>
#include <string>

#include "app/replay/film_clock.h"
#include "app/replay/film_control.h"
#include "platform/gui/draw_list.h"

namespace kr::app {

struct FilmView {
    int frame = 0, total = 0;
    FilmSpeed speed = FilmSpeed::Normal;
    bool paused = false;
    bool ended = false;
    std::string verdict;   // the end card's verdict line
    bool matches = false;  // the end card's colour
    bool barShown = true;  // false: only the progress line (FilmControl::barShown)
};

DrawList filmOverlay(const FilmView& view, int screenWidth, int screenHeight);
// The bar's button under a point of the screen, if any.
std::optional<FilmButton> filmButtonAt(int screenWidth, int screenHeight, float x, float y);
// "frame 120 / 600   1x   paused"
std::string filmStatusLine(const FilmView& view);

}  // namespace kr::app
