#pragma once
// Puts the GL renderer into the engine's frame (step 8). It stays in the engine after
// the window is gone, drawing nothing, because an engine never drops a module.
#include "platform/backend/backend_only.h"

#include <string>

#include "platform/backend/gl/gl_renderer.h"
#include "platform/core/engine.h"

namespace kr::backend {

class DesktopRenderModule : public EngineModule {
public:
    explicit DesktopRenderModule(Engine& engine) : engine_(engine) {}

    // Null detaches (the window closed).
    void attach(GlRenderer* renderer, int width, int height) {
        renderer_ = renderer;
        width_ = width;
        height_ = height;
    }
    void setDrawableSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Frames run to catch up with the clock are simulated but not drawn.
    void setDrawNext(bool draw) { drawNext_ = draw; }
    GlRenderer* renderer() const { return renderer_; }
    OverlayInfo& overlay() { return overlay_; }
    bool drewLastFrame() const { return drew_; }
    // The scene the last drawn frame showed (a load at the end of the frame changes the
    // active one before the picture is presented).
    const std::string& drawnScene() const { return drawnScene_; }
    const FrameStats& stats() const { return stats_; }

    void render() override;

    // The engine's module, added on first use (before frames run).
    static DesktopRenderModule& of(Engine& engine);

private:
    Engine& engine_;
    GlRenderer* renderer_ = nullptr;
    int width_ = 1, height_ = 1;
    bool drawNext_ = true;
    bool drew_ = false;
    std::string drawnScene_;
    OverlayInfo overlay_;
    FrameStats stats_;
};

}  // namespace kr::backend
