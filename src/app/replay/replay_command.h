#pragma once
// knuckleroad --replay FILE: a recorded session played back, in a window as a film or
// headless as fast as it runs, ending with the verdict on its state hash.
#include <iosfwd>

#include "app/cli.h"

#if defined(KR_HAVE_DESKTOP) && __has_include("platform/backend/sdl/film_window.h")
#include <memory>

#include "platform/backend/sdl/film_window.h"
#define KR_REPLAY_WINDOW 1
#endif

namespace kr {
class Engine;
}

namespace kr::app {

// `window`: play it in a window (the desktop build, a display); otherwise headless.
// Exit codes: 0 the hash matches; 5 it differs; 6 the file has no recorded hash; 2 no
// such file, a malformed one or one that is not a recording; 4 the game failed; 1 no
// window could be opened. A window left before the end exits 0.
int runReplay(const Options& o, bool window, std::ostream& out);

#ifdef KR_REPLAY_WINDOW
// The game's window shows the result cards' films itself: call once before its loop.
void showLastRunFilmsInWindow(Engine& game);
// After a frame: the film a card asked for, to play in the game's window (null: none).
std::unique_ptr<backend::FilmDriver> takeLastRunFilm(Engine& game);
#endif

}  // namespace kr::app
