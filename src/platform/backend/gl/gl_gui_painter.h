#pragma once
// Draws the GUI draw lists (retained UI first, the immediate GUI on top of it) and the
// renderer's own overlays through one quad batch, text from the glyph atlas.
#include "platform/backend/backend_only.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "platform/backend/freetype/font_atlas.h"
#include "platform/backend/gl/gl_quad_batch.h"
#include "platform/backend/gl/gl_texture_cache.h"
#include "platform/gui/draw_list.h"

namespace kr::backend {

// Splits text into lines no wider than `maxWidth` (pixels at `pixelSize`): at spaces,
// and between Chinese characters, which need none. Existing '\n' breaks are kept. A
// single word wider than the width gets a line of its own rather than being cut.
std::vector<std::string> wrapText(FontAtlas& atlas, const std::string& utf8, int pixelSize, bool bold, float maxWidth);

// Copies the atlas rows rasterised since the last upload into its GL texture (R8).
void uploadAtlasRows(FontAtlas& atlas, GLuint texture);

class GlGuiPainter {
public:
    static constexpr int kDefaultFontSize = 16;

    GlGuiPainter(FontAtlas& atlas, GlTextureCache& textures) : atlas_(atlas), textures_(textures) {}
    ~GlGuiPainter();
    bool init(std::string* error);

    void begin(int width, int height, Resources* resources);
    // Returns how many entries put something on the screen (an entry cut away entirely
    // by its clip, or a label with no text, draws nothing). Untextured boxes and buttons
    // of the retained UI are plain rectangles of their colour; the immediate GUI's get the
    // renderer's own panel look.
    enum class Source { Gui, RetainedUi };
    int paint(const DrawList& list, Source source);
    // Overlay helpers (frame-time display).
    void fill(const Rect& r, const Color& c);
    void text(float x, float y, const std::string& utf8, int pixelSize, const Color& c);
    // Uploads what the atlas gained and draws; returns the draw calls.
    int end();
    // Screen pixels covered by what was queued since begin() (overlaps counted each time).
    double area() const { return batch_.area(); }
    GLuint atlasTexture() const { return atlasTexture_; }
    // Draws a solid, a glyph and an image quad into the bottom-left pixel of the bound
    // framebuffer, so the driver builds the GUI's shader variants when the renderer starts.
    void warmUp(int framebufferWidth, int framebufferHeight);

private:
    bool paintEntry(const DrawEntry& e, Source source);
    bool paintText(const DrawEntry& e, const ScreenRect& clip);

    FontAtlas& atlas_;
    GlTextureCache& textures_;
    GlQuadBatch batch_;
    GLuint atlasTexture_ = 0;
    Resources* resources_ = nullptr;
    int width_ = 1, height_ = 1;
    // Scratch reused entry after entry, frame after frame.
    std::vector<GlyphQuad> glyphs_;
    std::vector<std::string> lines_;
};

}  // namespace kr::backend
