/*
 * Turns UTF-8 text into positioned quads that sample a square coverage atlas, with FreeType
 * drawing the glyphs. Both measure and layout decode code points and ask glyph for each one; on a
 * cache miss it picks a face, renders, packs the bitmap on a shelf and widens the dirty row range.
 * Fonts are therefore loaded before text is measured or drawn. Single glyphs are not evicted: a
 * full atlas only sets a flag, and beginFrame then empties cache and pixels together, which makes
 * texture coordinates handed out earlier stale.
 */
#include "platform/backend/freetype/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/log.h"

namespace kr::backend {

// ---- text decoding ----

namespace {

// The code point at `i`, moving `i` past it; malformed bytes give U+FFFD and one byte.
char32_t nextCodepoint(const std::string& text, size_t& i) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    unsigned char b = s[i];
    // The lead byte's top bits give the number of continuation bytes: 0xE4 >> 4 is 14, so two
    // follow. A stray continuation byte such as 0x80 matches no pattern and gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        // The length test comes first, so a sequence cut off by the end of the text is not read
        // past it. Only the lead byte is skipped on failure: 0xE4 followed by 'A' gives U+FFFD and
        // then 'A'.
        if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (s[i + k] & 0x3F);
    }
    // Smallest value each length may encode, indexed by extra. It rejects overlong forms: 0xC0
    // 0x80 decodes to 0, below 0x80. Surrogates and values above 0x10FFFF are refused as well.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return c;
}

}  // namespace

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    // Each code point consumes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(nextCodepoint(text, i));
    return out;
}

// Gives one more entry than there are newlines: "a\n" yields "a" and an empty line, and empty text
// yields one empty line. This matches how measure counts lines.
void splitLines(const std::string& text, std::vector<std::string>& out) {
    out.clear();
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
}

// ---- fonts ----

namespace {

FT_Library lib(void* p) { return static_cast<FT_Library>(p); }
FT_Face face(void* p) { return static_cast<FT_Face>(p); }

// The same metrics for every face keeps mixed Latin and Chinese lines on one baseline.
float ascenderOf(int px) { return std::round(px * 0.95f); }

}  // namespace

FontAtlas::FontAtlas(int atlasSize) : size_(atlasSize), pixels_(static_cast<size_t>(atlasSize) * atlasSize, 0) {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) {
        log::error("FreeType did not start: text shows as boxes");
        l = nullptr;
    }
    library_ = l;
}

FontAtlas::~FontAtlas() {
    // Faces go before the library, since FT_Done_FreeType would destroy those still open and leave
    // these pointers dangling.
    for (void*& f : faces_)
        if (f) FT_Done_Face(face(f));
    if (library_) FT_Done_FreeType(lib(library_));
}

bool FontAtlas::loadFont(Slot slot, const std::string& path) {
    if (!library_) return false;
    // FreeType reads the file as glyphs are asked for: opening a face costs its header
    // only, not the megabytes of a CJK collection the run may never draw from.
    FT_Face f = nullptr;
    FT_Error e = FT_New_Face(lib(library_), path.c_str(), 0, &f);
    // Returns without a log line because loadSystemFonts probes many folders and expects most to
    // miss.
    if (e == FT_Err_Cannot_Open_Resource) return false;  // not in this folder
    if (e != 0) {
        log::warn("font file " + path + " does not load");
        return false;
    }
    void*& sl = faces_[static_cast<int>(slot)];
    // The old face is released only once the new one has opened, so a failed load leaves the slot
    // as it was.
    if (sl) FT_Done_Face(face(sl));
    sl = f;
    // Cached glyphs, boxes included, may resolve to another face now. Their pixels stay in the
    // atlas until beginFrame starts it over.
    glyphs_.clear();
    return true;
}

bool FontAtlas::hasFont(Slot slot) const { return faces_[static_cast<int>(slot)] != nullptr; }

bool FontAtlas::loadSystemFonts() {
    std::vector<std::string> dirs;
    if (const char* d = std::getenv("KR_FONT_DIR")) dirs.push_back(d);
    for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                          "/usr/share/fonts/truetype/wqy", "/usr/share/fonts/wqy-microhei", "/usr/share/fonts/truetype",
                          "/usr/local/share/fonts"})
        dirs.push_back(d);
    // The first folder that yields the file wins, so KR_FONT_DIR, pushed first, overrides the
    // system folders.
    auto find = [&](Slot slot, const char* file) {
        for (auto& d : dirs)
            if (loadFont(slot, d + "/" + file)) return true;
        return false;
    };
    bool regular = find(Slot::Regular, "DejaVuSans.ttf");
    bool bold = find(Slot::Bold, "DejaVuSans-Bold.ttf");
    bool cjk = find(Slot::Cjk, "wqy-microhei.ttc");
    if (!regular)
        log::warn(cjk ? "DejaVu Sans not found (package fonts-dejavu-core): Latin text uses WenQuanYi Micro Hei"
                      : "DejaVu Sans not found (package fonts-dejavu-core)");
    if (!bold && regular) log::info("DejaVu Sans Bold not found: bold text uses the regular face");
    if (!cjk) log::warn("WenQuanYi Micro Hei not found (package fonts-wqy-microhei): Chinese text shows as boxes");
    if (!regular && !cjk) {
        log::error(
            "no font found in the system font folders (set KR_FONT_DIR or install fonts-dejavu-core): "
            "text shows as boxes");
        return false;
    }
    return true;
}

void* FontAtlas::faceFor(char32_t c, bool bold) {
    // Bold text falls back to the regular face before the CJK one. Character index 0 means the
    // face lacks the code point.
    void* order[3] = {bold ? faces_[1] : faces_[0], faces_[0], faces_[2]};
    for (void* f : order)
        if (f && FT_Get_Char_Index(face(f), c) != 0) return f;
    return nullptr;
}

// ---- atlas packing (shelves) ----

bool FontAtlas::place(int w, int h, int* x, int* y) {
    // A glyph that cannot fit even an empty atlas with its one-pixel margins fails without setting
    // full_, as starting over would not help.
    if (w + 2 > size_ || h + 2 > size_) return false;
    // With size 512 and shelfX_ at 500, a width of 12 needs 513 and opens a new shelf below the
    // tallest glyph of this one.
    if (shelfX_ + w + 1 > size_) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > size_) {
        full_ = true;
        return false;
    }
    *x = shelfX_;
    *y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

void FontAtlas::markDirty(int top, int bottom) {
    // Equal bounds mean nothing is dirty. Otherwise one range covers both: rows 10 to 20 and 40 to
    // 50 become 10 to 50, bottom exclusive.
    if (dirtyTop_ == dirtyBottom_) {
        dirtyTop_ = top;
        dirtyBottom_ = bottom;
    } else {
        dirtyTop_ = std::min(dirtyTop_, top);
        dirtyBottom_ = std::max(dirtyBottom_, bottom);
    }
}

// Restarting waits for a frame boundary because quads already laid out still point at the old
// pixels. Clearing the cache also gives glyphs that found no room another try.
void FontAtlas::beginFrame() {
    if (!full_) return;
    log::debug("glyph atlas full: starting it over");
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = 1;
    shelfH_ = 0;
    full_ = false;
    markDirty(0, size_);
}

// A hollow box the size of a capital letter, for code points no face has.
void FontAtlas::boxGlyph(Glyph& g, int px) {
    // Size 16 gives a box 8 wide and 11 high; the minimums keep it hollow at tiny sizes. The
    // metrics are set before placing, so text keeps its spacing even when the box finds no room.
    int w = std::max(3, px / 2), h = std::max(4, static_cast<int>(px * 0.7f));
    g.w = w;
    g.h = h;
    g.bearingX = std::max(1.0f, px * 0.08f);
    g.bearingY = static_cast<float>(h);
    g.advance = w + 2 * g.bearingX;
    int x, y;
    if (!place(w, h, &x, &y)) return;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (i == 0 || j == 0 || i == w - 1 || j == h - 1) pixels_[static_cast<size_t>(y + j) * size_ + x + i] = 255;
    markDirty(y, y + h);
    g.inAtlas = true;
    g.u0 = float(x) / size_;
    g.v0 = float(y) / size_;
    g.u1 = float(x + w) / size_;
    g.v1 = float(y + h) / size_;
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t c, int px, bool bold) {
    Key key{c, px, bold};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // The entry is cached before rendering, so a glyph that finds no room is not retried until the
    // cache is cleared.
    Glyph& g = glyphs_[key];
    if (c == U' ' || c == U'\t' || c == 0x3000) {  // blanks need no pixels
        // At size 20 a space advances 6, a tab 24 and the ideographic space 20.
        g.advance = c == 0x3000 ? float(px) : std::round(px * 0.32f) * (c == U'\t' ? 4 : 1);
        return g;
    }
    void* f = library_ ? faceFor(c, bold) : nullptr;
    if (!f) {
        if (!hasFont(Slot::Regular) && !hasFont(Slot::Cjk))
            log::warnOnce("font atlas: no font", "drawing text without a font: glyphs are boxes");
        boxGlyph(g, px);
        return g;
    }
    FT_Face fc = face(f);
    // A face holds one current size shared by all requests, so it is set before each load; width 0
    // means the same as the height.
    FT_Set_Pixel_Sizes(fc, 0, static_cast<FT_UInt>(px));
    if (FT_Load_Char(fc, c, FT_LOAD_RENDER) != 0) {
        boxGlyph(g, px);
        return g;
    }
    FT_GlyphSlot s = fc->glyph;
    g.w = static_cast<int>(s->bitmap.width);
    g.h = static_cast<int>(s->bitmap.rows);
    g.bearingX = static_cast<float>(s->bitmap_left);
    g.bearingY = static_cast<float>(s->bitmap_top);
    // FreeType's advance is in 1/64 pixel: 640 is 10 pixels.
    g.advance = static_cast<float>(s->advance.x) / 64.0f;
    int x, y;
    // Without pixels or room the glyph keeps its advance but not inAtlas, so layout moves the pen
    // and emits no quad.
    if (g.w == 0 || g.h == 0 || !place(g.w, g.h, &x, &y)) return g;
    for (int j = 0; j < g.h; ++j) {
        // Rows are copied one by one because pitch, the byte step between bitmap rows, can differ
        // from the width.
        const uint8_t* row = s->bitmap.buffer + static_cast<ptrdiff_t>(j) * s->bitmap.pitch;
        std::copy(row, row + g.w, pixels_.begin() + static_cast<ptrdiff_t>(y + j) * size_ + x);
    }
    markDirty(y, y + g.h);
    g.inAtlas = true;
    g.u0 = float(x) / size_;
    g.v0 = float(y) / size_;
    g.u1 = float(x + g.w) / size_;
    g.v1 = float(y + g.h) / size_;
    return g;
}

// ---- layout ----

float FontAtlas::lineHeight(int px) { return std::ceil(px * 1.2f); }

// Uses the same clamp and advances as layout, so both agree on line widths. At size 16 a line is
// 20 high, so "a\nb" measures 40; empty text is still one line high. Measuring also renders
// missing glyphs into the atlas.
FontAtlas::Extent FontAtlas::measure(const std::string& utf8, int px, bool bold) {
    px = std::clamp(px, 4, 256);
    Extent e;
    float line = 0;
    int lines = 1;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = nextCodepoint(utf8, i);
        if (c == U'\n') {
            e.width = std::max(e.width, line);
            line = 0;
            ++lines;
            continue;
        }
        line += glyph(c, px, bold).advance;
    }
    e.width = std::max(e.width, line);
    e.height = lines * lineHeight(px);
    return e;
}

void FontAtlas::layout(const std::string& utf8, int px, bool bold, float x, float y, std::vector<GlyphQuad>& out) {
    px = std::clamp(px, 4, 256);
    float penX = std::round(x);
    // y is the top of the first line: at size 16, y 10.4 puts the baseline at 10 + 15 = 25.
    float baseline = std::round(y) + ascenderOf(px);
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = nextCodepoint(utf8, i);
        if (c == U'\n') {
            penX = std::round(x);
            baseline += lineHeight(px);
            continue;
        }
        const Glyph& g = glyph(c, px, bold);
        if (g.inAtlas) {
            // bearingY counts upwards from the baseline while y grows downwards, hence the
            // subtraction.
            float gx = penX + g.bearingX, gy = baseline - g.bearingY;
            out.push_back({gx, gy, gx + g.w, gy + g.h, g.u0, g.v0, g.u1, g.v1});
        }
        penX += g.advance;
    }
}

}  // namespace kr::backend
