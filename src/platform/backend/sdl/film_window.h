#pragma once
// A window that shows a game as a film: it never feeds the player's input to the game.
// The keys and clicks go to a driver, which runs the simulation frames each shown frame
// owes (none while paused, several at a higher speed) and supplies a draw list painted
// over the game's picture. Plain C++ (no SDL or GL types), so the app can include it.
#include "platform/backend/backend_only.h"

#include <string>

#include "platform/gui/draw_list.h"

namespace kr {
class Engine;
}

namespace kr::backend {

class FilmDriver {
public:
    virtual ~FilmDriver() = default;
    // The engine to draw now, and a count that changes whenever a restart made a new one
    // (the renderer's caches of the old engine's meshes then go with a new renderer).
    virtual kr::Engine& engine() = 0;
    virtual int engineGeneration() const = 0;
    // A key pressed, by the input model's name ("space", "1", "r", "escape"); false: leave.
    virtual bool key(const std::string& name) = 0;
    // The left button at a point of the game's screen (GUI pixels, origin top-left).
    virtual void click(float x, float y) = 0;
    // One shown frame, at 60 a second: the simulation frames it owes.
    virtual void tick() = 0;
    // Drawn over the game's picture, in the game's screen pixels.
    virtual kr::DrawList overlay(int screenWidth, int screenHeight) = 0;
};

struct FilmWindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string title = "Knuckle Road: replay";
    std::string screenshot;  // PNG of shown frame `screenshotAt` (counted from 1), overlay included
    int screenshotAt = -1;
    int frames = -1;  // leave after this many shown frames (-1: when the driver says)
};

// 0 when the driver or the window closed it (or `frames` were shown), kNoWindowExit (7)
// when no window could be opened, 4 when a screenshot was asked for and not written.
int runFilmWindow(FilmDriver& driver, const FilmWindowOptions& options);

class SdlWindow;
// The same in a window that is open already (the game's own, for the result cards'
// replays): the window's size and title stay; `closed` tells whether the window was
// closed (or the process told to quit) rather than the film left.
int playFilmIn(SdlWindow& window, FilmDriver& driver, const FilmWindowOptions& options, bool& closed);

// Events queued for the running film window as a player would make them, for tests that
// cannot see SDL's headers. `sdlKeyName` is an SDL key name ("Space", "R", "J"); the
// click is the left button at a window point. False when SDL refused the event.
namespace film_feed {
bool queueKey(const char* sdlKeyName);
bool queueClick(int x, int y);
}  // namespace film_feed

}  // namespace kr::backend
