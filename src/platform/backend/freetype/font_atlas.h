#pragma once
// Glyphs rasterised with FreeType into one 8-bit coverage atlas, on demand, per pixel
// size. Latin comes from DejaVu Sans (bold from DejaVu Sans Bold), everything else from
// WenQuanYi Micro Hei. With no font file at all, glyphs are hollow boxes so layouts
// still show where text goes (and one message says which package to install).
//
// Coordinates: pixels, y downwards; a line's box starts at its top.
#include "platform/backend/backend_only.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace kr::backend {

struct GlyphQuad {
    float x0, y0, x1, y1;  // screen pixels
    float u0, v0, u1, v1;  // atlas coordinates 0..1
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& text);
// The text's lines, split at '\n' (empty lines kept), into `out` (cleared first, so a
// caller can reuse its buffer frame after frame).
void splitLines(const std::string& text, std::vector<std::string>& out);

class FontAtlas {
public:
    explicit FontAtlas(int atlasSize = 1024);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Finds the fonts in the system font folders (and $KR_FONT_DIR first). Logs what
    // is missing. False when no font at all could be loaded.
    bool loadSystemFonts();
    // Loads one file as the Latin (or bold, or CJK) face; false when it does not open.
    enum class Slot { Regular, Bold, Cjk };
    bool loadFont(Slot slot, const std::string& path);
    bool hasFont(Slot slot) const;

    // Width and height of the text's box (lines split at '\n').
    struct Extent {
        float width = 0, height = 0;
    };
    Extent measure(const std::string& utf8, int pixelSize, bool bold);
    // Appends one quad a visible glyph for text whose box's top-left is (x, y).
    void layout(const std::string& utf8, int pixelSize, bool bold, float x, float y, std::vector<GlyphQuad>& out);
    float lineHeight(int pixelSize);

    // ---- the atlas bitmap for the renderer ----
    int size() const { return size_; }
    const uint8_t* pixels() const { return pixels_.data(); }
    // Rows touched since the last clearDirty (inclusive, exclusive); empty when equal.
    int dirtyTop() const { return dirtyTop_; }
    int dirtyBottom() const { return dirtyBottom_; }
    void clearDirty() { dirtyTop_ = dirtyBottom_ = 0; }
    // When the atlas filled up, it starts over at the next beginFrame (quads already
    // handed out this frame stay valid until then).
    void beginFrame();
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

private:
    struct Glyph {
        bool inAtlas = false;
        int w = 0, h = 0;
        float bearingX = 0, bearingY = 0, advance = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };
    using Key = std::tuple<char32_t, int, bool>;
    const Glyph& glyph(char32_t c, int pixelSize, bool bold);
    void* faceFor(char32_t c, bool bold);
    bool place(int w, int h, int* x, int* y);
    void markDirty(int top, int bottom);
    void boxGlyph(Glyph& g, int pixelSize);

    int size_;
    std::vector<uint8_t> pixels_;
    std::map<Key, Glyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    bool full_ = false;
    int dirtyTop_ = 0, dirtyBottom_ = 0;
    void* library_ = nullptr;
    void* faces_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace kr::backend
