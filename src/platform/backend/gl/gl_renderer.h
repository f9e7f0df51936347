#pragma once
// The frame's picture: the 3D scene, the retained-UI and immediate-GUI draw lists on
// top, and the optional frame-time overlay. Needs a current GL 3.3 core context for its
// whole life.
#include "platform/backend/backend_only.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kr {
class Engine;
}

namespace kr::backend {

class FontAtlas;
class GlTextureCache;
class GlScenePainter;
class GlGuiPainter;

struct FrameStats {
    int drawCalls = 0;  // scene + GUI + overlay
    int sceneDrawCalls = 0;
    int guiDrawCalls = 0;
    int meshesDrawn = 0;
    int trianglesSent = 0;    // by the scene to the vertex stage
    int uiEntriesDrawn = 0;   // retained-UI entries that reached the screen
    int guiEntriesDrawn = 0;  // immediate-GUI entries that reached the screen
    int guiPixels = 0;        // screen area the GUI's quads and outlines cover, overlaps counted each time
};

// The lines of the frame-time overlay (F3).
struct OverlayInfo {
    bool show = false;
    float frameMs = 0;  // cost of the last displayed frame (simulation, drawing, present)
    float averageMs = 0;
    int simulationSteps = 0;  // fixed frames run for this displayed frame
    int physicsSteps = 0;
    std::string renderer;
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    // Builds shaders and loads fonts; false (with the reason) when GL is unusable.
    bool init(std::string* error);
    // The frame's picture. The shader variants no frame has needed yet are built in the
    // first frames after a scene has been shown (warmUpAfterFirstPicture).
    FrameStats draw(Engine& engine, int width, int height, const OverlayInfo& overlay = {});
    const FrameStats& lastStats() const { return last_; }
    const std::string& rendererName() const { return renderer_; }
    bool softwareRasterizer() const { return software_; }

    // The bound framebuffer (the window's back buffer or an offscreen target) as RGBA
    // rows, top row first.
    static std::vector<uint8_t> readPixels(int width, int height);
    // Fraction of pixels that differ from the top-left corner's colour by more than a little.
    static float nonBackgroundFraction(const std::vector<uint8_t>& rgba, int width, int height);
    static bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height,
                         std::string* error);

private:
    // Shader variants are built by the driver at their first draw. Building every one the
    // game uses early keeps that stall out of the first race; building them before the
    // first menu frame would hold that frame back. So the first picture builds only its
    // own, and the rest follow in the next frames, one painter's share a frame, each a
    // few milliseconds.
    void warmUpAfterFirstPicture(Engine& engine, int width, int height);
    enum class WarmUp { Scene, Gui, Done };
    WarmUp warmUp_ = WarmUp::Scene;
    std::string warmUpScene_;

    std::unique_ptr<FontAtlas> atlas_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlScenePainter> scene_;
    std::unique_ptr<GlGuiPainter> gui_;
    FrameStats last_;
    std::string renderer_;
    bool software_ = false;
};

}  // namespace kr::backend
