/*
 * Turns a speed into a whole number of simulation frames for one shown frame, and maps speeds to
 * labels and number keys. It holds no state: the caller keeps the count of shown frames and passes
 * it in.
 */
#include "app/replay/film_clock.h"

namespace kr::app {

int simFramesPerShownFrame(FilmSpeed speed, bool paused, int64_t shownFrame) {
    if (paused) return 0;
    switch (speed) {
        case FilmSpeed::Half:
            // Counts 0, 1, 2, 3 give 1, 0, 1, 0, so a freshly chosen half speed moves at once.
            return shownFrame % 2 == 0 ? 1 : 0;
        case FilmSpeed::Normal:
            return 1;
        case FilmSpeed::Double:
            return 2;
        case FilmSpeed::Quadruple:
            return 4;
    }
    return 1;
}

const char* speedLabel(FilmSpeed speed) {
    switch (speed) {
        case FilmSpeed::Half:
            return "0.5x";
        case FilmSpeed::Normal:
            return "1x";
        case FilmSpeed::Double:
            return "2x";
        case FilmSpeed::Quadruple:
            return "4x";
    }
    return "1x";
}

std::optional<FilmSpeed> speedForKey(const std::string& key) {
    if (key == "1") return FilmSpeed::Half;
    if (key == "2") return FilmSpeed::Normal;
    if (key == "3") return FilmSpeed::Double;
    if (key == "4") return FilmSpeed::Quadruple;
    return std::nullopt;
}

}  // namespace kr::app
