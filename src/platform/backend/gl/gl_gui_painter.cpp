/*
 * Turns lists of GUI entries, and loose overlay rectangles and text, into clipped quads for one
 * batch. A frame runs begin, then any number of paint, fill and text calls, then end; later quads
 * cover earlier ones because the batch keeps their order and end draws without a depth test.
 * Laying out text may rasterise new glyphs into the shared atlas, so the changed rows are uploaded
 * in end, just before the batch draws. The scratch vectors for lines and glyph quads are
 * overwritten by each text entry.
 */
#include "platform/backend/gl/gl_gui_painter.h"

#include <algorithm>

namespace kr::backend {

// ---- word wrap ----

namespace {

// Characters in these ranges may be broken between without a space. Hangul syllables (U+AC00 to
// U+D7A3) fall outside them, so Korean text wraps at spaces as Latin does.
bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F);
}

// The lead byte's high bits give the sequence length, and each following byte carries six bits
// behind a 10 prefix. U+4E2D takes the three-byte branch and becomes E4 B8 AD.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) appendUtf8(out, c);
    return out;
}

}  // namespace

// Greedy fill: a word goes on the current line unless that would pass maxWidth. With maxWidth 100,
// a word of 60, a space of 5 and a word of 40 make 105, so the second word starts a new line.
std::vector<std::string> wrapText(FontAtlas& atlas, const std::string& utf8, int px, bool bold, float maxWidth) {
    std::vector<std::string> lines;
    std::vector<char32_t> cps = decodeUtf8(utf8);
    // Words: runs of non-space Latin characters, or one wide character each.
    std::u32string line;
    // Running sum of separately measured pieces, which saves measuring the whole line again for
    // each word.
    float lineWidth = 0;
    auto width = [&](const std::u32string& s) { return atlas.measure(encode(s), px, bold).width; };
    // Spaces at the end are dropped, so a break at a space leaves no invisible width to shift
    // centred or right-aligned text.
    auto flush = [&] {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        lines.push_back(encode(line));
        line.clear();
        lineWidth = 0;
    };
    size_t i = 0;
    while (i < cps.size()) {
        char32_t c = cps[i];
        if (c == U'\n') {
            flush();
            ++i;
            continue;
        }
        // A space is kept only after something on the line, so a line never begins with one, even
        // when the source text does.
        if (c == U' ') {
            if (!line.empty()) {
                line.push_back(U' ');
                lineWidth += width(std::u32string(1, U' '));
            }
            ++i;
            continue;
        }
        // Neither branch can leave the word empty: c is not a space or a newline here, so i moves
        // on each time round.
        std::u32string word;
        if (isWide(c)) {
            word.push_back(c);
            ++i;
        } else {
            while (i < cps.size() && cps[i] != U' ' && cps[i] != U'\n' && !isWide(cps[i])) word.push_back(cps[i++]);
        }
        float w = width(word);
        // The check for an empty line lets an overlong word stand alone instead of flushing an
        // empty line before it.
        if (!line.empty() && lineWidth + w > maxWidth) flush();
        line += word;
        lineWidth += w;
    }
    // Empty input still gives one empty line, so the result is never an empty vector.
    if (!line.empty() || lines.empty()) flush();
    return lines;
}

// ---- painter ----

GlGuiPainter::~GlGuiPainter() {
    if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
}

bool GlGuiPainter::init(std::string* error) {
    if (!batch_.init(error)) return false;
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows are one byte per texel and tightly packed; the GL default of 4 would assume padding
    // whenever the width is not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.size(), atlas_.size(), 0, GL_RED, GL_UNSIGNED_BYTE, atlas_.pixels());
    // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The whole bitmap has just gone up, so later uploads need only rows changed from here on.
    atlas_.clearDirty();
    return true;
}

void GlGuiPainter::begin(int width, int height, Resources* resources) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    resources_ = resources;
    batch_.begin(width_, height_, atlasTexture_);
}

int GlGuiPainter::paint(const DrawList& list, Source source) {
    int drawn = 0;
    for (const DrawEntry& e : list)
        if (paintEntry(e, source)) ++drawn;
    return drawn;
}

// Whether anything was drawn is read from the batch's quad count, which covers panel, image and
// text alike and leaves out quads the clip removed.
bool GlGuiPainter::paintEntry(const DrawEntry& e, Source source) {
    ScreenRect screen{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    // Both GUIs always give a clip (the screen at least); an empty one is a group that
    // lies outside its parent, and hides everything in it.
    if (e.clip.width <= 0 || e.clip.height <= 0) return false;
    ScreenRect clip{std::max(0.0f, e.clip.x), std::max(0.0f, e.clip.y), std::min(screen.x1, e.clip.xMax()),
                    std::min(screen.y1, e.clip.yMax())};
    ScreenRect r{e.rect.x, e.rect.y, e.rect.xMax(), e.rect.yMax()};
    int before = batch_.quadCount();
    if (!e.texture.empty()) {
        // A texture the cache does not know skips the image, but the entry's text is still
        // painted.
        bool known = false;
        const std::vector<Vec2>* outline = nullptr;
        GLuint tex = textures_.get(resources_, e.texture, &known, &outline);
        if (known) {
            ScreenRect uv{e.uv.x, e.uv.y, e.uv.xMax(), e.uv.yMax()};
            // Round buttons and plates: only their showing part reaches the rasteriser.
            batch_.image(r, uv, e.color, tex, clip, *outline);
        }
    } else if (source == Source::RetainedUi && (e.kind == DrawKind::Box || e.kind == DrawKind::Button)) {
        batch_.solid(r, e.color, clip);
    } else if (e.kind == DrawKind::Box || e.kind == DrawKind::Button) {
        // The plain look of untextured boxes and buttons: a dark translucent panel with a
        // light rim, so they read over any scene.
        Color fillC = e.kind == DrawKind::Button
                          ? (e.pressed ? Color{0.12f, 0.12f, 0.15f, 0.9f} : Color{0.25f, 0.26f, 0.3f, 0.85f})
                          : Color{0.08f, 0.08f, 0.1f, 0.7f};
        Color rim{0.85f, 0.85f, 0.9f, 0.6f};
        // The entry's colour multiplies the panel and rim colours, so white leaves them as they
        // are and a low alpha fades both.
        batch_.solid(r, fillC * e.color, clip);
        Color rc = rim * e.color;
        batch_.solid({r.x0, r.y0, r.x1, r.y0 + 1}, rc, clip);
        batch_.solid({r.x0, r.y1 - 1, r.x1, r.y1}, rc, clip);
        batch_.solid({r.x0, r.y0, r.x0 + 1, r.y1}, rc, clip);
        batch_.solid({r.x1 - 1, r.y0, r.x1, r.y1}, rc, clip);
    }
    if (!e.text.empty()) paintText(e, clip);
    return batch_.quadCount() > before;
}

bool GlGuiPainter::paintText(const DrawEntry& e, const ScreenRect& clip) {
    int px = e.fontSize > 0 ? e.fontSize : kDefaultFontSize;
    float pad = (e.kind == DrawKind::Label) ? 0.0f : 4.0f;
    float innerW = std::max(1.0f, e.rect.width - 2 * pad);
    std::vector<std::string>& lines = lines_;
    if (e.wordWrap)
        lines = wrapText(atlas_, e.text, px, e.bold, innerW);
    else
        splitLines(e.text, lines);
    // The alignment value counts row by row through a 3 by 3 grid: 5 gives column 2 and row 1,
    // right-aligned at middle height.
    int a = static_cast<int>(e.alignment);
    int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre, 2 right/lower
    float lh = atlas_.lineHeight(px);
    float blockH = lh * static_cast<float>(lines.size());
    // The block of lines is placed as a whole. Three lines of 20 in a rectangle at y 10 with
    // height 100 start at 10 + (100 - 60) / 2 = 30.
    float top = row == 0   ? e.rect.y + pad
                : row == 1 ? e.rect.y + (e.rect.height - blockH) * 0.5f
                           : e.rect.yMax() - pad - blockH;
    bool any = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but keeps its height, since the offset below uses the index
        // i.
        if (lines[i].empty()) continue;
        float w = atlas_.measure(lines[i], px, e.bold).width;
        float x = col == 0 ? e.rect.x + pad : col == 1 ? e.rect.x + (e.rect.width - w) * 0.5f : e.rect.xMax() - pad - w;
        // layout appends, so without this the previous line's glyphs would be queued again.
        glyphs_.clear();
        atlas_.layout(lines[i], px, e.bold, x, top + lh * static_cast<float>(i), glyphs_);
        for (const GlyphQuad& g : glyphs_) {
            batch_.quad({g.x0, g.y0, g.x1, g.y1}, {g.u0, g.v0, g.u1, g.v1}, e.textColor, GlQuadBatch::Glyph, 0, clip);
            any = true;
        }
    }
    return any;
}

void GlGuiPainter::fill(const Rect& r, const Color& c) {
    batch_.solid({r.x, r.y, r.xMax(), r.yMax()}, c, {0, 0, float(width_), float(height_)});
}

void GlGuiPainter::text(float x, float y, const std::string& utf8, int px, const Color& c) {
    glyphs_.clear();
    atlas_.layout(utf8, px, false, x, y, glyphs_);
    for (const GlyphQuad& g : glyphs_)
        batch_.quad({g.x0, g.y0, g.x1, g.y1}, {g.u0, g.v0, g.u1, g.v1}, c, GlQuadBatch::Glyph, 0,
                    {0, 0, float(width_), float(height_)});
}

// Sends full-width rows: a dirty range of 10 to 14 in a 1024 atlas uploads 4 rows from byte 10240.
// The range is cleared afterwards, so one atlas should feed one texture; a second would miss these
// rows.
void uploadAtlasRows(FontAtlas& atlas, GLuint texture) {
    int top = atlas.dirtyTop(), bottom = atlas.dirtyBottom();
    if (top >= bottom) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, atlas.size(), bottom - top, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.pixels() + static_cast<size_t>(top) * atlas.size());
    atlas.clearDirty();
}

// Starts a new batch, dropping anything queued, and leaves the viewport set to the given size.
// Null resources are fine here because no draw list is painted.
void GlGuiPainter::warmUp(int fbWidth, int fbHeight) {
    begin(fbWidth, fbHeight, nullptr);
    float y = static_cast<float>(height_) - 1;  // GUI y runs down: the bottom row
    ScreenRect px{0, y, 1, y + 1};
    // Opaque white matters, since the batch discards quads with zero alpha.
    batch_.solid(px, {1, 1, 1, 1}, px);
    batch_.quad(px, {0, 0, 1, 1}, {1, 1, 1, 1}, GlQuadBatch::Glyph, 0, px);
    for (GLuint tex : textures_.samples()) batch_.quad(px, {0, 0, 1, 1}, {1, 1, 1, 1}, GlQuadBatch::Image, tex, px);
    glViewport(0, 0, fbWidth, fbHeight);
    end();
}

int GlGuiPainter::end() {
    // Must come before the draw: glyphs first laid out this frame are so far only in the CPU
    // bitmap.
    uploadAtlasRows(atlas_, atlasTexture_);
    glDisable(GL_DEPTH_TEST);
    // With y running down, the batch's triangles come out clockwise, which GL's default winding
    // treats as back faces.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage accumulates: 0.5 over an empty target stores
    // 0.5, where the colour factors would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    int calls = batch_.end();
    // Depth clears obey this mask, so leaving it off would stop the next one. Blending stays on,
    // and depth test and culling stay off, for whoever draws next.
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace kr::backend
