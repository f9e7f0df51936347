#pragma once
// The SDL window with its OpenGL 3.3 core context. One per process at a time: it owns
// SDL's video subsystem for as long as it lives.
#include "platform/backend/backend_only.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace kr::backend {

struct WindowConfig {
    int width = 1280, height = 720;
    bool fullscreen = false;
    // Hidden: no visible window (screenshots, tests, benches). SDL's offscreen video
    // driver is tried first, then X11 when DISPLAY is set.
    bool hidden = false;
    std::string title = "Knuckle Road";
};

class SdlWindow {
public:
    // Null with `error` filled when no window or no GL 3.3 context can be made.
    static std::unique_ptr<SdlWindow> open(const WindowConfig& config, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    // Size in GL pixels (differs from the window size on high-density screens).
    int drawableWidth() const;
    int drawableHeight() const;
    void swap();
    void makeCurrent();
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // False when the driver refused a swap interval (Xvfb and the offscreen driver do).
    bool vsync() const { return vsync_; }
    const std::string& videoDriver() const { return driver_; }
    const std::string& glRenderer() const { return renderer_; }
    const std::string& glVersion() const { return version_; }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;  // before going fullscreen
    bool vsync_ = false;
    std::string driver_, renderer_, version_;
};

}  // namespace kr::backend
