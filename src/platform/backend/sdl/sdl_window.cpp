#include "platform/backend/sdl/sdl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/log.h"

namespace kr::backend {

namespace {

// A driver that draws into memory only, unless the environment asked for it by name.
bool invisibleDriver(const char* driver) {
    if (!driver) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

std::string displayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    std::string s;
    if (x && *x) s += "DISPLAY=" + std::string(x) + " names no X server that answers";
    if (wl && *wl)
        s += std::string(s.empty() ? "" : ", ") + "WAYLAND_DISPLAY=" + wl + " names no Wayland compositor that answers";
    if (s.empty()) s = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return s + " (SDL offers only its " + SDL_GetCurrentVideoDriver() + " driver)";
}

// Opens video with one driver; true when a window with a 3.3 core context came up.
bool tryDriver(const char* driver, const WindowConfig& c, SDL_Window** window, SDL_GLContext* context,
               std::string* why) {
    // A named driver wins over SDL_VIDEODRIVER from the environment; none leaves SDL's choice.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Video already running (the process's hidden window) keeps the driver it was opened with.
    const bool chosenNow = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *why += std::string(driver ? driver : "default") + ": " + SDL_GetError() + "; ";
        return false;
    }
    if (!c.hidden && chosenNow && invisibleDriver(SDL_GetCurrentVideoDriver())) {
        // SDL falls back to a driver that shows nothing when the display it was given does
        // not answer: a game nobody can see would run until killed.
        *why = "no display to show the window on: " + displayNamed();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (c.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    else
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* w =
        SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, c.width, c.height, flags);
    if (!w) {
        *why += std::string(SDL_GetCurrentVideoDriver()) + " window: " + SDL_GetError() + "; ";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        *why += std::string(SDL_GetCurrentVideoDriver()) + " OpenGL 3.3 context: " + SDL_GetError() + "; ";
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    *window = w;
    *context = ctx;
    return true;
}

// Keeps the GL driver's libraries loaded until the process ends. Closing the video
// subsystem would otherwise unload Mesa's driver, and what the driver still holds then
// shows up as unattributable leaks in sanitizer builds; reopening a window also gets
// cheaper.
void pinGlDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            const char* n = info->dlpi_name;
            if (n && (std::strstr(n, "/dri/") || std::strstr(n, "_mesa.so") || std::strstr(n, "libgallium")))
                dlopen(n, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowConfig& config, std::string* error) {
    std::string why;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the store installs its own quit-signal save
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::vector<const char*> drivers;
    if (config.hidden) {
        drivers.push_back("offscreen");
        if (std::getenv("DISPLAY")) drivers.push_back("x11");
    } else {
        drivers.push_back(nullptr);  // SDL's choice (SDL_VIDEODRIVER is honoured)
    }
    SDL_Window* w = nullptr;
    SDL_GLContext ctx = nullptr;
    for (const char* d : drivers)
        if (tryDriver(d, config, &w, &ctx, &why)) break;
    if (!w) {
        if (error) *error = why.rfind("no display", 0) == 0 ? why : "no OpenGL 3.3 window: " + why;
        return nullptr;
    }
    pinGlDriver();
    std::unique_ptr<SdlWindow> win(new SdlWindow());
    win->window_ = w;
    win->context_ = ctx;
    // Fullscreen is entered from the window of the asked size, the way F11 enters it: made
    // fullscreen at creation, a window without a window manager keeps its asked size while
    // SDL reports the screen's, and the screen's layout lands cropped in it. Leaving it
    // gives the window size that was asked for.
    if (config.fullscreen && !config.hidden) {
        win->toggleFullscreen();
        win->windowedX_ = win->windowedY_ = SDL_WINDOWPOS_CENTERED;
    }
    win->driver_ = SDL_GetCurrentVideoDriver();
    win->renderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    win->version_ = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Hidden windows never present, so they never wait for a vertical blank.
    if (!config.hidden)
        win->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    else
        SDL_GL_SetSwapInterval(0);
    return win;
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

void SdlWindow::makeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void SdlWindow::toggleFullscreen() {
    // Fullscreen on the desktop asks the window manager for it. Without one nobody
    // resizes the X window while SDL already reports the screen's size, so the picture
    // lands in the old window's corner; on the way back SDL keeps reporting the screen.
    // Resizing the window ourselves, both ways, holds with and without a manager (one
    // that is there overrides the request with its own fullscreen geometry).
    bool entering = !fullscreen_;
    if (entering) {
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) == 0) {
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, entering ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warn(std::string("fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = entering;
    if (!entering && windowedW_ > 0) {
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
}

}  // namespace kr::backend
