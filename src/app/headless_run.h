#pragma once
// Runs of the game without a window: a plain run of a scene for a number of frames, and
// the picture of a headless game's next frame.
#include <iosfwd>
#include <string>

#include "app/cli.h"
#include "platform/core/engine.h"

namespace kr::app {

// Runs `--scene` (default the start-up scene) for `--frames` frames (default 600) and
// prints what happened: scene loads, frames, game time, objects, store keys.
int runHeadless(const Options& o, std::ostream& out);

// Runs one frame and writes its picture (PNG) where offscreen rendering is available;
// otherwise the frame still runs, and false comes back with the reason.
bool takeScreenshot(Engine& engine, int width, int height, const std::string& file, std::string& why);

}  // namespace kr::app
