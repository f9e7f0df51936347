#pragma once
// The film's clock: how many simulation frames each shown frame runs, at each speed. The
// window shows 60 frames a second; the simulation keeps its fixed 1/60 s frames, so a
// speed only changes how many of them go by between two pictures.
#include <cstdint>
#include <optional>
#include <string>

namespace kr::app {

enum class FilmSpeed { Half, Normal, Double, Quadruple };

// Paused: 0. Half speed: 1 on even shown frames and 0 on odd ones, so each simulation
// frame stays on screen for two; 1x: 1; 2x: 2; 4x: 4. `shownFrame` counts the shown
// frames since the speed was chosen.
int simFramesPerShownFrame(FilmSpeed speed, bool paused, int64_t shownFrame);

// "0.5x", "1x", "2x", "4x".
const char* speedLabel(FilmSpeed speed);

// The number keys choose the speeds: "1" is 0.5x up to "4", 4x.
std::optional<FilmSpeed> speedForKey(const std::string& key);

}  // namespace kr::app
