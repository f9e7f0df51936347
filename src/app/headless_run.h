#pragma once
// Runs of the game without a window: a plain run of a scene for a number of frames, and
// the demo the play command shows on a machine without a display.
#include <iosfwd>

#include "app/cli.h"

namespace kr::app {

// Runs `--scene` (default the start-up scene) for `--frames` frames (default 600) and
// prints what happened: scene loads, frames, game time, objects, store keys.
int runHeadless(const Options& o, std::ostream& out);

// Plays the game as a player would, scene by scene, printing a short account of each,
// and writes a screenshot where offscreen rendering is available.
int runHeadlessDemo(const Options& o, std::ostream& out);

}  // namespace kr::app
