// Text decoding, glyph layout and word wrap of the renderer's text (no GL needed).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/freetype/font_atlas.h"
#include "platform/backend/gl/gl_gui_painter.h"
#include "platform/core/log.h"

namespace kr::backend {
namespace {

// The table expects one U+FFFD for each bad byte, not one for each broken sequence. In ED A0 80,
// ED may be followed only by 80 to 9F, so it fails at A0, and A0 and 80 then count as lone
// continuations: three marks. F4 allows at most 8F next, so F4 90 80 80 gives four. The literal
// after \x80 is split because b is a hex digit and would be read into the escape.
TEST(Utf8, DecodesValidTextAndReplacesEachMalformedByte) {
    struct Case {
        const char* name;
        std::string in;
        std::u32string out;
    } cases[] = {
        {"ascii", "Ab 1", U"Ab 1"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"chinese", "\xE9\xAA\x91\xE8\xBD\xA6", U"\u9A91\u8F66"},
        {"four bytes", "\xF0\x9F\x8F\x8D", U"\U0001F3CD"},
        {"lone continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"truncated at the end", "a\xE9\xAA", U"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"empty", "", U""},
    };
    for (auto& c : cases) {
        auto got = decodeUtf8(c.in);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.out) << c.name;
    }
}

class Fonts : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        // A skip in SetUp keeps the test body from running, but TearDown still runs and turns the
        // log back on.
        if (!atlas.loadSystemFonts()) GTEST_SKIP() << "no system fonts";
    }
    void TearDown() override { log::setQuiet(false); }
    FontAtlas atlas{1024};
};

TEST_F(Fonts, MeasureGrowsWithSizeAndLines) {
    auto small = atlas.measure("Knuckle Road", 16, false);
    auto big = atlas.measure("Knuckle Road", 32, false);
    EXPECT_GT(small.width, 40);
    // Rounding at each size keeps the ratio from being exact: a small width of 100 lets the big
    // one be 185 to 215.
    EXPECT_NEAR(big.width, 2 * small.width, small.width * 0.15f);
    EXPECT_FLOAT_EQ(atlas.measure("a\nb", 16, false).height, 2 * atlas.measure("a", 16, false).height);
    EXPECT_GE(atlas.measure("Road", 20, true).width, atlas.measure("Road", 20, false).width);
}

TEST_F(Fonts, LayoutGivesOneQuadPerVisibleGlyphInsideTheAtlas) {
    std::vector<GlyphQuad> q;
    atlas.layout("ab c\nd", 24, false, 10, 20, q);
    // The space and the newline give no quad, so q[2] is the c and q[3] is the d that starts the
    // second line.
    ASSERT_EQ(q.size(), 4u);
    for (auto& g : q) {
        EXPECT_GE(g.u0, 0);
        EXPECT_LE(g.u1, 1);
        EXPECT_LT(g.u0, g.u1);
        EXPECT_LT(g.v0, g.v1);
    }
    EXPECT_GE(q[0].x0, 10);
    EXPECT_LT(q[0].x0, q[1].x0);
    EXPECT_GT(q[3].y0, q[0].y0 + 20) << "the glyph after the newline sits a line lower";
    EXPECT_LT(q[3].x0, q[2].x0);
}

TEST_F(Fonts, ChineseGlyphsComeFromTheChineseFace) {
    if (!atlas.hasFont(FontAtlas::Slot::Cjk)) GTEST_SKIP() << "fonts-wqy-microhei not installed";
    // A real glyph of 车 has a shape; the missing-glyph box would be as wide as half the size.
    std::vector<GlyphQuad> q;
    atlas.layout("车", 40, false, 0, 0, q);
    ASSERT_EQ(q.size(), 1u);
    // At size 40 the missing-glyph box would be about 20 wide, so 25 tells the two apart.
    EXPECT_GT(q[0].x1 - q[0].x0, 25);
}

TEST(FontAtlasFallback, WithoutFontsGlyphsAreBoxesAndTheAtlasStartsOverWhenFull) {
    FontAtlas atlas(64);
    std::vector<GlyphQuad> q;
    log::setQuiet(true);
    atlas.layout("AB", 12, false, 0, 0, q);
    log::setQuiet(false);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_GT(atlas.glyphCount(), 0);
    // Fill the tiny atlas with big boxes until it overflows.
    for (int px = 20; px < 60; ++px) atlas.measure("W", px, false);
    int before = atlas.glyphCount();
    // The start over happens here, between frames: the count taken just before still holds the old
    // glyphs. Afterwards the dirty rows span 0 to 64, the atlas's whole height.
    atlas.beginFrame();
    EXPECT_LT(atlas.glyphCount(), before);
    EXPECT_EQ(atlas.dirtyTop(), 0);
    EXPECT_EQ(atlas.dirtyBottom(), 64);
    q.clear();
    atlas.layout("A", 12, false, 0, 0, q);
    EXPECT_EQ(q.size(), 1u) << "glyphs fit again after the reset";
}

TEST_F(Fonts, WrapBreaksAtSpacesBetweenChineseCharactersAndKeepsNewlines) {
    // One pixel of slack lets "alpha beta" fit on a line while "gamma" has to move to the next.
    float w = atlas.measure("alpha beta", 16, false).width + 1;
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"fits", "alpha beta", w, {"alpha beta"}},
        {"two per line", "alpha beta gamma", w, {"alpha beta", "gamma"}},
        {"newline kept", "alpha\nbeta", 1000, {"alpha", "beta"}},
        {"long word alone", "a unbreakablewordhere b", 30, {"a", "unbreakablewordhere", "b"}},
        {"spaces dropped at the break", "alpha   beta", atlas.measure("alpha", 16, false).width + 2, {"alpha", "beta"}},
        {"empty", "", 100, {""}},
    };
    // A word wider than the limit gets a line of its own and is not split, and empty text still
    // gives one empty line.
    for (auto& c : cases) EXPECT_EQ(wrapText(atlas, c.text, 16, false, c.width), c.lines) << c.name;
    if (atlas.hasFont(FontAtlas::Slot::Cjk)) {
        // Room for two characters and no spaces to break at: five characters come out as 2, 2 and
        // 1.
        float two = atlas.measure("骑车", 16, false).width + 1;
        EXPECT_EQ(wrapText(atlas, "骑车骑车骑", 16, false, two), (std::vector<std::string>{"骑车", "骑车", "骑"}));
    }
}

}  // namespace
}  // namespace kr::backend
