#pragma once
// The film controls of a replay: Space pauses and resumes, 1 to 4 (or the bar's
// buttons) choose 0.5x, 1x, 2x or 4x, R starts again from the beginning, Esc leaves.
// Keys are the input model's names ("space", "1", "r", "escape").
#include <cstdint>
#include <string>

#include "app/replay/film_clock.h"

namespace kr::app {

enum class FilmButton { PauseResume, Half, Normal, Double, Quadruple, Restart };

class FilmControl {
public:
    enum class Command { None, Restart, Leave };

    Command key(const std::string& name);
    Command button(FilmButton b);
    // The simulation frames the coming shown frame runs; counts it.
    int nextShownFrame();
    // Back at the beginning: playing, at the speed chosen.
    void restarted();

    bool paused() const { return paused_; }
    FilmSpeed speed() const { return speed_; }

private:
    void setSpeed(FilmSpeed s);

    FilmSpeed speed_ = FilmSpeed::Normal;
    bool paused_ = false;
    int64_t shown_ = 0;  // shown frames since the speed was chosen (half speed's beat)
};

}  // namespace kr::app
