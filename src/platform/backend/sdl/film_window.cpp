/*
 * Shows a film in a window and keeps the player's input away from the game itself. The standalone
 * entry point starts SDL, opens a window and hands it to the playing loop, which also accepts a
 * window that is already open. Each pass of that loop drains the event queue, asks the pacer how
 * many frames are due, ticks the driver once per due frame, then draws and swaps once. The driver
 * owns the engine and may replace it between draws, so the engine is fetched afresh for each use.
 */
#include "platform/backend/sdl/film_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <memory>

#include "platform/backend/freetype/font_atlas.h"
#include "platform/backend/gl/gl_gui_painter.h"
#include "platform/backend/gl/gl_renderer.h"
#include "platform/backend/gl/gl_texture_cache.h"
#include "platform/backend/sdl/desktop_runtime.h"
#include "platform/backend/sdl/frame_pacer.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/store/signal_save.h"

namespace kr::backend {

namespace {

// The painter of the film's own draw list, with its own glyph atlas: the renderer's is
// private to it.
struct OverlayPainter {
    FontAtlas atlas{512};
    GlTextureCache textures;
    // Built from references to the two members above, so it must stay declared after them: it is
    // constructed last and destroyed first.
    GlGuiPainter painter{atlas, textures};
    bool init(std::string* error) {
        atlas.loadSystemFonts();
        textures.init(false, true);
        return painter.init(error);
    }
    // The viewport is in drawable pixels while the list is in the game's screen pixels, so a
    // 1280x720 screen on a 2560x1440 drawable covers two pixels per unit.
    void paint(const DrawList& list, int screenW, int screenH, int drawW, int drawH, Resources* resources) {
        atlas.beginFrame();
        glViewport(0, 0, drawW, drawH);
        painter.begin(screenW, screenH, resources);
        painter.paint(list, GlGuiPainter::Source::RetainedUi);
        painter.end();
    }
};

}  // namespace

int runFilmWindow(FilmDriver& driver, const FilmWindowOptions& o) {
    // Must precede SDL_Init, or SDL would install its own interrupt handlers; the loop polls
    // quitSignalled() instead.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        log::error(std::string("SDL did not start: ") + SDL_GetError());
        return kNoWindowExit;
    }
    // Declared before the window so that it is destroyed after it, and also runs when opening the
    // window fails.
    struct SdlEvents {
        ~SdlEvents() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
    } sdlEvents;
    WindowConfig wc;
    wc.width = o.width > 0 ? o.width : 1280;
    wc.height = o.height > 0 ? o.height : 720;
    wc.fullscreen = o.fullscreen;
    wc.title = o.title;
    std::string error;
    auto window = SdlWindow::open(wc, &error);
    if (!window) {
        log::error(error);
        return kNoWindowExit;
    }
    SDL_StopTextInput();
    bool closed = false;
    return playFilmIn(*window, driver, o, closed);
}

int playFilmIn(SdlWindow& window, FilmDriver& driver, const FilmWindowOptions& o, bool& closed) {
    closed = false;
    std::string error;
    auto renderer = std::make_unique<GlRenderer>();
    auto overlay = std::make_unique<OverlayPainter>();
    if (!renderer->init(&error) || !overlay->init(&error)) {
        log::error("the renderer does not start: " + error);
        return kNoWindowExit;
    }

    SystemPacerClock clock;
    PacedLoop paced(clock);
    int shown = 0;
    bool running = true, shotWritten = false;
    int generation = driver.engineGeneration();
    auto draw = [&] {
        // A restarted engine needs a new renderer; the old one is destroyed first, so the two
        // never coexist.
        if (driver.engineGeneration() != generation) {
            generation = driver.engineGeneration();
            renderer.reset();
            renderer = std::make_unique<GlRenderer>();
            if (!renderer->init(&error)) {
                log::error("the renderer does not start again: " + error);
                return false;
            }
        }
        Engine& e = driver.engine();
        int dw = window.drawableWidth(), dh = window.drawableHeight();
        renderer->draw(e, dw, dh);
        int sw = e.screen().width(), sh = e.screen().height();
        overlay->paint(driver.overlay(sw, sh), sw, sh, dw, dh, e.findModule<Resources>());
        return true;
    };
    while (running) {
        SDL_Event ev;
        // Leaving stops the drain at once; later events stay in SDL's queue.
        while (running && SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) {
                running = false;
                closed = true;
            } else if (ev.type == SDL_KEYDOWN && !ev.key.repeat) {
                if (ev.key.keysym.sym == SDLK_F11)
                    window.toggleFullscreen();
                else if (!driver.key(SdlInput::keyName(SDL_GetKeyName(ev.key.keysym.sym))))
                    running = false;
            } else if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.button == SDL_BUTTON_LEFT) {
                // Window points to the game's screen pixels, which keep the recorded size.
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window.sdl(), &ww, &wh);
                Engine& e = driver.engine();
                // With a 1280-wide window and a 1920-wide screen, x = 640 becomes 640 * 1920 /
                // 1280 = 960. The max guards against dividing by zero.
                driver.click(float(ev.button.x) * float(e.screen().width()) / float(std::max(1, ww)),
                             float(ev.button.y) * float(e.screen().height()) / float(std::max(1, wh)));
            }
        }
        if (quitSignalled()) running = false, closed = true;
        if (!running) break;
        int due = paced.framesDue();
        // Nothing due: wait, then go back through the events before asking again.
        if (due == 0) {
            paced.waitForNextFrame();
            continue;
        }
        paced.frameStarted();
        for (int i = 0; i < due && running; ++i) {
            driver.tick();
            ++shown;
            // Drawn inside the catch-up loop so the picture is of exactly this frame. With shown
            // at 9, three due and screenshotAt 11, it is taken after the second tick, before frame
            // 12 runs. The pixels are read before any swap, while the back buffer is still
            // defined.
            if (shown == o.screenshotAt && !o.screenshot.empty() && draw()) {
                int w = window.drawableWidth(), h = window.drawableHeight();
                std::string err;
                shotWritten = GlRenderer::writePng(o.screenshot, GlRenderer::readPixels(w, h), w, h, &err);
                if (shotWritten)
                    log::info("screenshot of shown frame " + std::to_string(shown) + " written to " + o.screenshot);
                else
                    log::error("screenshot " + o.screenshot + " not written: " + err);
            }
            if (o.frames > 0 && shown >= o.frames) running = false;
        }
        if (!running) break;
        if (!draw()) {
            running = false;
            break;
        }
        window.swap();
        // Called after the swap, so the measured time covers ticks, drawing and swap.
        paced.frameFinished();
    }
    // Only reports a film that ended too early; a failed write was logged in the loop.
    if (!o.screenshot.empty() && !shotWritten && shown < o.screenshotAt)
        log::error("no screenshot: the replay window closed after shown frame " + std::to_string(shown));
    overlay.reset();
    renderer.reset();
    return !o.screenshot.empty() && !shotWritten ? 4 : 0;
}

namespace film_feed {

// An unknown name yields SDLK_UNKNOWN, and the short circuit then returns false without pushing
// anything.
bool queueKey(const char* sdlKeyName) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDL_GetKeyFromName(sdlKeyName);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    return e.key.keysym.sym != SDLK_UNKNOWN && SDL_PushEvent(&e) == 1;
}

// Takes window points, which the loop scales to screen pixels like a real click.
bool queueClick(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    return SDL_PushEvent(&e) == 1;
}

}  // namespace film_feed

}  // namespace kr::backend
