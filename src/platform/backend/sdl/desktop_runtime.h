#pragma once
// The desktop front end's entry points: the windowed game loop and headless rendering
// into an image. Plain C++ on purpose (no SDL or GL types), so the app can include it.
//
// The engine handed in is already built with its modules and its first scene queued;
// these only drive frames, feed input, draw and play sound.
#include "platform/backend/backend_only.h"

#include "platform/backend/sdl/film_window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kr {
class Engine;
}

namespace kr::backend {

struct DesktopOptions {
    int width = 1280, height = 720;
    bool fullscreen = false, mute = false;
    std::string dataDir;     // bindings.json is read from here ("" : the default data folder)
    std::string screenshot;  // PNG written after frame `screenshotAt` (counted from 1)
    int screenshotAt = -1;
    int frames = -1;  // quit after this many frames (-1: run until the window closes)
    // Called after each frame's input is fed, before the frame runs (the session recorder).
    std::function<void(kr::Engine&)> afterInput;
    // Between frames: a film to show in the window now (a result card's "Watch replay"),
    // or null. The game stands still while it plays, and goes on from the same frame after.
    std::function<std::unique_ptr<FilmDriver>()> takeFilm;
};

struct RenderReport {
    std::string glRenderer;
    std::string videoDriver;
    std::string error;  // why nothing could be drawn
    int frames = 0;
    int drawCalls = 0;   // in the last frame
    int guiEntries = 0;  // immediate-GUI entries that reached the screen, last frame
    int uiEntries = 0;   // retained-UI entries that reached the screen, last frame
    int meshesDrawn = 0;
    int trianglesSent = 0;    // by the 3D scene, last frame
    int guiDrawCalls = 0;     // of drawCalls, the HUD's and GUI's, last frame
    int guiPixels = 0;        // screen area the HUD and GUI cover, overlaps counted each time, last frame
    float nonBackground = 0;  // fraction of pixels unlike the top-left corner's colour
};

inline constexpr int kNoWindowExit = 7;

// Returns the exit code: 0 after the window closed or `frames` ran, kNoWindowExit when no
// window could be opened (no display that answers, no OpenGL 3.3), 4 when a screenshot was asked for and not written (the write failed,
// or the game stopped before its frame). The game's screen and the GL viewport follow the
// window's drawable size through every resize and fullscreen switch. End any OffscreenSession first (SDL runs one video driver at a time,
// so the hidden window goes; later offscreen pictures make a new one).
int runDesktop(kr::Engine& engine, const DesktopOptions& options);

// Runs `frames` frames (at least 1) in a hidden window, draws the last one and writes it
// to `pngPath` (skipped when empty). The engine's screen takes the given size.
bool renderOffscreen(kr::Engine& engine, int width, int height, int frames, const std::string& pngPath,
                     RenderReport* report);

// Whether a hidden GL 3.3 window can be made here (the answer is remembered).
bool offscreenAvailable(std::string* why = nullptr);

// A hidden window kept open across frames, for tests and benchmarks that step frames
// themselves. Null (with the reason) when no GL context can be made.
class OffscreenSession {
public:
    static std::unique_ptr<OffscreenSession> open(kr::Engine& engine, int width, int height, std::string* error);
    ~OffscreenSession();
    // Runs one engine frame; drawn when `draw` (waits for the GPU to finish).
    void frame(bool draw = true);
    RenderReport report(bool readImage = true);
    // RGBA of one pixel of the image the last report read (y from the top); zeros
    // outside the image.
    struct Rgba {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Rgba pixel(int x, int y) const;
    int width() const;
    int height() const;
    bool writePng(const std::string& path, std::string* error);

private:
    struct State;
    explicit OffscreenSession(std::unique_ptr<State> s);
    std::unique_ptr<State> s_;
};

}  // namespace kr::backend
