#pragma once
// Screen size in pixels (origin top-left for GUI rectangles, bottom-left for touches)
// and the screen-sleep setting. Headless runs and tests use a fixed size; the desktop
// backend updates it when the window is resized.
namespace kr {

class Screen {
public:
    static constexpr int kNeverSleep = -1;
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }
    // The player's choice of fullscreen or a window (the options screen); the desktop loop
    // applies it. Headless runs only keep it.
    bool wantsFullscreen() const { return wantsFullscreen_; }
    void setWantsFullscreen(bool f) { wantsFullscreen_ = f; }
    // The display mode came from the command line (--fullscreen): it holds over the stored
    // choice for this run, until the player picks one (F11, the options screen).
    bool displayFromCommandLine() const { return displayFromCommandLine_; }
    void setDisplayFromCommandLine(bool d) { displayFromCommandLine_ = d; }
    // The frame-time overlay of the desktop window, likewise.
    bool wantsFrameTimes() const { return wantsFrameTimes_; }
    void setWantsFrameTimes(bool f) { wantsFrameTimes_ = f; }
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int t) { sleepTimeout_ = t; }

private:
    int width_ = 1280;
    int height_ = 720;
    int sleepTimeout_ = -2;
    bool wantsFullscreen_ = false;
    bool displayFromCommandLine_ = false;
    bool wantsFrameTimes_ = false;  // the device default until a scene asks to never sleep
};

}  // namespace kr
