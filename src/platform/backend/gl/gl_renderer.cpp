/*
 * Draws one complete picture per call with OpenGL: the 3D scene first, then the UI, GUI and
 * optional timing overlay over it. init() must succeed before draw(), since it creates the font
 * atlas and texture cache that both painters share by reference. draw() first gives the warm-up
 * its turn, then runs the scene painter and one GUI begin/end pass, and keeps the resulting counts
 * for the next frame's overlay. Two static helpers read the picture back and measure how much of
 * it differs from its corner colour.
 */
#include "platform/backend/gl/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend/freetype/font_atlas.h"
#include "platform/backend/gl/gl_gui_painter.h"
#include "platform/backend/gl/gl_scene_painter.h"
#include "platform/backend/gl/gl_texture_cache.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/startup_trace.h"
#include "platform/gui/frame_times_box.h"
#include "platform/gui/gui.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui.h"

namespace kr::backend {

namespace {

// Mesa's switch for its shader cache, read as Mesa reads it.
bool driverShaderCacheOff() {
    const char* v = std::getenv("MESA_SHADER_CACHE_DISABLE");
    if (!v) return false;
    std::string s(v);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can become.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s == "1" || s == "true" || s == "yes" || s == "y";
}

}  // namespace

GlRenderer::GlRenderer() = default;

// The painters go before the texture cache because they hold references to it. The atlas, also
// referenced by both, is declared first in the class and so is destroyed last. The scene painter
// deletes GL objects here, so the context must still be current.
GlRenderer::~GlRenderer() {
    gui_.reset();
    scene_.reset();
    textures_.reset();
}

bool GlRenderer::init(std::string* error) {
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer_ = r ? r : "unknown";
    software_ = renderer_.find("llvmpipe") != std::string::npos || renderer_.find("softpipe") != std::string::npos ||
                renderer_.find("SwiftShader") != std::string::npos;
    if (driverShaderCacheOff())
        log::info("MESA_SHADER_CACHE_DISABLE is set: the driver compiles every shader afresh at each start");
    atlas_ = std::make_unique<FontAtlas>(1024);
    atlas_->loadSystemFonts();
    startup::mark("renderer: fonts loaded");
    textures_ = std::make_unique<GlTextureCache>();
    textures_->init(!software_ && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"), software_);
    scene_ = std::make_unique<GlScenePainter>(*atlas_, *textures_);
    gui_ = std::make_unique<GlGuiPainter>(*atlas_, *textures_);
    std::string why;
    // The || stops at the first failure, so the reason comes from the painter that failed, and the
    // GUI painter is not initialised after a scene failure.
    if (!scene_->init(&why) || !gui_->init(&why)) {
        if (error) *error = "shaders: " + why;
        return false;
    }
    startup::mark("renderer: programs built");
    return true;
}

// Advances at most one step per frame. With a scene "menu" that stays active, frame 1 only records
// the name, frame 2 warms the scene painter, frame 3 the GUI painter, and later frames return at
// once. A scene change in between costs one more waiting frame without losing the step already
// done.
void GlRenderer::warmUpAfterFirstPicture(Engine& engine, int width, int height) {
    if (warmUp_ == WarmUp::Done) return;
    // A scene's first frame is left alone: the start-up scene has only one, and the
    // first frame of the next is the menu the player is waiting for.
    const std::string& scene = engine.scenes().activeName();
    if (scene != warmUpScene_) {
        warmUpScene_ = scene;
        return;
    }
    if (warmUp_ == WarmUp::Scene) {
        scene_->warmUp(gui_->atlasTexture());
        warmUp_ = WarmUp::Gui;
    } else {
        // A window dimension of zero is raised to 1, so the GUI painter gets a positive size.
        gui_->warmUp(std::max(1, width), std::max(1, height));
        warmUp_ = WarmUp::Done;
        startup::mark("renderer: shader variants warmed up");
    }
}

FrameStats GlRenderer::draw(Engine& engine, int width, int height, const OverlayInfo& overlay) {
    FrameStats s;
    warmUpAfterFirstPicture(engine, width, height);
    atlas_->beginFrame();
    // Only modules the engine already has: adding one here would change it mid-frame.
    Resources* resources = engine.findModule<Resources>();
    SceneStats sc = scene_->paint(engine, width, height, gui_->atlasTexture());
    s.sceneDrawCalls = sc.drawCalls;
    s.meshesDrawn = sc.meshesDrawn;
    s.trianglesSent = sc.trianglesSent;

    // GUI rectangles are in Screen pixels; the drawable may differ (high-density screens).
    int gw = engine.screen().width(), gh = engine.screen().height();
    glViewport(0, 0, width, height);
    gui_->begin(gw, gh, resources);
    if (Ui* ui = engine.findModule<Ui>())
        s.uiEntriesDrawn = gui_->paint(ui->drawList(), GlGuiPainter::Source::RetainedUi);
    if (Gui* g = engine.findModule<Gui>()) s.guiEntriesDrawn = gui_->paint(g->drawList(), GlGuiPainter::Source::Gui);
    if (overlay.show) {
        char line[240];
        // The draw count comes from the previous frame, because this frame's total is known only
        // after end(). snprintf cuts the line at 239 characters if the renderer name is long.
        std::snprintf(line, sizeof line, "frame %.2f ms (avg %.2f)  steps %d  physics %d  draws %d  %s",
                      overlay.frameMs, overlay.averageMs, overlay.simulationSteps, overlay.physicsSteps,
                      last_.drawCalls, overlay.renderer.c_str());
        const Rect box = frameTimesBox(gw, gh);
        gui_->fill(box, {0, 0, 0, 0.6f});
        gui_->text(box.x + 6, box.y + 2, line, kFrameTimesFontSize, {0.6f, 1.0f, 0.6f, 1});
    }
    s.guiPixels = static_cast<int>(gui_->area());
    // The overlay is drawn between begin() and end(), so its draw calls count as GUI ones.
    s.guiDrawCalls = gui_->end();
    s.drawCalls = s.sceneDrawCalls + s.guiDrawCalls;
    last_ = s;
    return s;
}

std::vector<uint8_t> GlRenderer::readPixels(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GLint fbo = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &fbo);
    // A framebuffer object has no back buffer and the window's framebuffer has no colour
    // attachments, so the source must match what is bound.
    glReadBuffer(fbo ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows run bottom-up; images top-down.
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in. With height 5, rows 0 and 4 then 1 and 3 change places, and
    // row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* b = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
    return rgba;
}

float GlRenderer::nonBackgroundFraction(const std::vector<uint8_t>& rgba, int width, int height) {
    // Also keeps the corner read and the final division valid, as both need at least one pixel.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return 0;
    const uint8_t* bg = rgba.data();
    size_t differ = 0, n = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = rgba.data() + i * 4;
        // The three channel differences are summed: 8 on each gives 24 and still counts as
        // background, while 25 on one channel alone does not.
        if (std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > 24) ++differ;
    }
    return static_cast<float>(differ) / static_cast<float>(n);
}

}  // namespace kr::backend
