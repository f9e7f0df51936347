#pragma once
// The film controls of a replay: Space pauses and resumes, 1 to 4 (or the bar's
// buttons) choose 0.5x, 1x, 2x or 4x, R starts again from the beginning, Esc leaves.
// Keys are the input model's names ("space", "1", "r", "escape").
//
// The bar with the buttons stands over the bottom of the game's picture, where the game
// has its on-screen controls: it shows while the film is paused and for a few seconds
// after the viewer last pressed a key or clicked, and otherwise shrinks to its progress
// line. A click while it is hidden only brings it back.
#include <cstdint>
#include <optional>
#include <string>

#include "app/replay/film_clock.h"

namespace kr::app {

enum class FilmButton { PauseResume, Half, Normal, Double, Quadruple, Restart };

class FilmControl {
public:
    enum class Command { None, Restart, Leave };

    static constexpr int kBarShownFrames = 180;  // three seconds of shown frames

    Command key(const std::string& name);
    Command button(FilmButton b);
    // A click at the bar's button `b` (none: elsewhere on the picture).
    Command click(std::optional<FilmButton> b);
    // The simulation frames the coming shown frame runs; counts it.
    int nextShownFrame();
    // Back at the beginning: playing, at the speed chosen.
    void restarted();

    bool paused() const { return paused_; }
    bool barShown() const { return paused_ || sinceTouched_ < kBarShownFrames; }
    FilmSpeed speed() const { return speed_; }

private:
    void setSpeed(FilmSpeed s);

    FilmSpeed speed_ = FilmSpeed::Normal;
    bool paused_ = false;
    int64_t shown_ = 0;         // shown frames since the speed was chosen (half speed's beat)
    int64_t sinceTouched_ = 0;  // shown frames since the last key or click
};

}  // namespace kr::app
