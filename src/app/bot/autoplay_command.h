#pragma once
// `knuckleroad --autoplay`: bot runs headless, their JSON lines on `out` (and in
// --report), and a picture of the last frame with --screenshot.
#include <iosfwd>

#include "app/cli.h"

namespace kr::app {

int runAutoplay(const Options& o, std::ostream& out);

}  // namespace kr::app
