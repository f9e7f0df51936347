// Round GUI pictures drawn as the outline of their showing texels instead of the whole
// square: the same pixels over any background (within blending rounding), and fewer of
// them reach the rasteriser.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/backend/gl/gl_quad_batch.h"
#include "platform/backend/gl/texture_outline.h"
#include "render/render_fixture.h"

namespace kr::test {
namespace {

using backend::GlQuadBatch;
using backend::ScreenRect;

// A soft-edged disc off the centre of a 64x48 picture, with a small blob near one corner,
// so a mirrored or swapped outline would cut something that shows.
std::vector<uint8_t> roundPicture(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    // Paints one disc. Distances run from texel centres, hence the added 0.5, so a disc centred on
    // a whole number lies evenly between texels.
    auto put = [&](float cx, float cy, float r, uint8_t red, uint8_t green) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                // With radius 18, a texel centre 17.5 away gets 0.5 and is stored as alpha 127;
                // anything 17 or nearer is opaque, and anything 18 or farther is skipped.
                float a = std::clamp(r - d, 0.0f, 1.0f);  // one texel of soft edge
                if (a <= 0) continue;
                uint8_t* p = px.data() + (static_cast<size_t>(y) * w + x) * 4;
                // Taking the larger alpha means a later disc's soft edge cannot thin out an
                // earlier one where they overlap.
                p[0] = red, p[1] = green, p[2] = 40, p[3] = std::max(p[3], static_cast<uint8_t>(a * 255));
            }
    };
    put(26, 22, 18, 230, 60);
    put(54, 8, 3, 30, 220);
    return px;
}

bool inside(const std::vector<Vec2>& poly, Vec2 p) {
    // Convex, either winding: p is on the same side of every edge.
    int sign = 0;
    // The cross product's sign tells which side of the edge a to b the point lies on. The first
    // clear sign sets the side and a later opposite one puts the point outside. An empty polygon
    // would hold every point, so the caller first asserts at least three.
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point this close to an edge's line counts as on it; otherwise rounding could throw out
        // a sample lying on the outline itself.
        if (std::fabs(c) < 1e-7f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

// Shoelace formula, with the sign dropped so that either winding works. In texture coordinates the
// whole picture has area 1, so the result reads as the share of the picture covered.
float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::fabs(a) / 2;
}

TEST(TextureOutline, HoldsEveryTexelBilinearFilteringReadsAndLeavesTheEmptyCornersOut) {
    const int w = 64, h = 48;
    std::vector<uint8_t> px = roundPicture(w, h);
    std::vector<Vec2> poly = backend::textureOutline(w, h, px);
    // Fewer than three points are not a polygon: they stand for the plain quad or for nothing to
    // draw, as the flat pictures further down show.
    ASSERT_GE(poly.size(), 3u);
    // A sample less than a texel from a showing texel's centre (either axis) blends it in.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!px[(static_cast<size_t>(y) * w + x) * 4 + 3]) continue;
            // Bilinear weight falls to zero one full texel from a centre, so 0.999 tests the
            // farthest samples that still pick up some of this texel.
            for (float dx : {-0.999f, 0.0f, 0.999f})
                for (float dy : {-0.999f, 0.0f, 0.999f}) {
                    Vec2 uv{(static_cast<float>(x) + 0.5f + dx) / w, (static_cast<float>(y) + 0.5f + dy) / h};
                    // Keeps samples inside the picture. No showing texel of this picture lies at
                    // the border, so the clamp matters only if the shapes are moved there.
                    uv = {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
                    ASSERT_TRUE(inside(poly, uv)) << "texel " << x << "," << y;
                }
        }
    EXPECT_LT(area(poly), 0.8f) << "the transparent corners stay out";

    struct Case {
        const char* what;
        uint8_t alpha;
        size_t points;
    };
    // The point count doubles as a signal: 0 asks for the plain quad, while 1, which can enclose
    // nothing, says there is nothing to draw.
    for (Case k : {Case{"opaque everywhere: the plain quad", 255, 0}, Case{"transparent: nothing", 0, 1}}) {
        SCOPED_TRACE(k.what);
        std::vector<uint8_t> flat(static_cast<size_t>(w) * h * 4, 200);
        for (size_t i = 3; i < flat.size(); i += 4) flat[i] = k.alpha;
        EXPECT_EQ(backend::textureOutline(w, h, flat).size(), k.points);
    }
    // A 64x48 RGBA picture needs 12288 bytes, so 10 cannot be read as one; the answer is the empty
    // outline rather than a read past the end.
    EXPECT_TRUE(backend::textureOutline(w, h, std::vector<uint8_t>(10)).empty()) << "wrong size: the plain quad";
}

// Draws into a framebuffer of its own, so the session's target is left alone.
class GuiOutline : public RenderTest {
protected:
    static constexpr int kSize = 128;
    void SetUp() override {
        RenderTest::SetUp();
        std::string why;
        // The skip returns from SetUp at once and leaves session_ null, which TearDown checks
        // before it touches OpenGL.
        if (!backend::offscreenAvailable(&why)) GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << why;
        engine_ = makeRenderGame(1, kSize, kSize);
        session_ = backend::OffscreenSession::open(*engine_, kSize, kSize, &why);
        ASSERT_TRUE(session_) << why;
        ASSERT_TRUE(batch_.init(&why)) << why;
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        std::vector<uint8_t> px = roundPicture(64, 48);
        glGenTextures(1, &picture_);
        glBindTexture(GL_TEXTURE_2D, picture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 48, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        // Only level 0 is uploaded. The default minifying filter expects mipmaps, and without this
        // line the texture would be incomplete and would not sample as the picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // The outline comes from the same bytes as the texture, so the two cannot drift apart.
        outline_ = backend::textureOutline(64, 48, px);
        glGenQueries(1, &query_);
    }
    void TearDown() override {
        // The names are deleted while the session is still open. If SetUp stopped halfway, the
        // ones not yet made are still 0, which the delete calls ignore.
        if (session_) {
            glDeleteQueries(1, &query_);
            glDeleteTextures(1, &picture_);
            glDeleteFramebuffers(1, &fbo_);
            glDeleteTextures(1, &colour_);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        // The session was opened on the engine, so it closes first.
        session_.reset();
        engine_.reset();
        RenderTest::TearDown();
    }
    struct Drawn {
        std::vector<uint8_t> rgba;
        GLuint samples = 0;  // fragments of the picture's own draw
    };
    // A chequered background, then the picture as the whole quad or only its outline.
    Drawn draw(const ScreenRect& at, const ScreenRect& uv, const ScreenRect& clip, Color tint, bool tight) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, kSize, kSize);
        glClearColor(0.2f, 0.3f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Colour is weighted by source alpha, but alpha itself adds up as coverage: over a
        // background of alpha 1 the result is a + 1 * (1 - a) = 1, so the target stays opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const ScreenRect screen{0, 0, kSize, kSize};
        batch_.begin(kSize, kSize, picture_);
        for (int y = 0; y < kSize; y += 8)
            for (int x = 0; x < kSize; x += 8) {
                // Gives 0, 1/3 or 2/3 by diagonal. The square at x 16, y 0 has f = 2/3, so its red
                // is about 0.77 and its green about 0.17.
                float f = static_cast<float>((x / 8 + y / 8) % 3) / 3;
                batch_.solid({float(x), float(y), float(x + 8), float(y + 8)}, {0.1f + f, 0.5f - f / 2, 0.3f, 0.8f},
                             screen);
            }
        // The background's batch ends before the query begins, so its fragments are not counted
        // with the picture's.
        batch_.end();
        batch_.begin(kSize, kSize, picture_);
        static const std::vector<Vec2> whole;
        // An empty outline makes the batch draw the whole quad, which is the reference the tight
        // drawing is held against.
        batch_.image(at, uv, tint, picture_, clip, tight ? outline_ : whole);
        glBeginQuery(GL_SAMPLES_PASSED, query_);
        batch_.end();
        glEndQuery(GL_SAMPLES_PASSED);
        Drawn d;
        // Asking for the result waits until the GPU has finished counting, so no polling is
        // needed.
        glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &d.samples);
        d.rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, d.rgba.data());
        return d;
    }
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<backend::OffscreenSession> session_;
    GlQuadBatch batch_;
    GLuint fbo_ = 0, colour_ = 0, picture_ = 0, query_ = 0;
    std::vector<Vec2> outline_;
};

TEST_F(GuiOutline, DrawsThePixelsOfTheWholeQuadAndFewerFragments) {
    const ScreenRect screen{0, 0, kSize, kSize};
    struct Case {
        const char* what;
        ScreenRect at, uv, clip;
        Color tint;
        float maxFragmentShare;  // of the whole quad's
    };
    for (const Case& k : {
             // The target is 64 by 48 pixels, one pixel for each texel.
             Case{"at its own size", {10, 20, 74, 68}, {0, 0, 1, 1}, screen, Color::white(), 0.85f},
             Case{"enlarged, off the pixel grid, tinted",
                  {3.3f, 7.6f, 120.7f, 95.1f},
                  {0, 0, 1, 1},
                  screen,
                  {0.8f, 1, 0.6f, 0.7f},
                  0.85f},
             Case{"mirrored and flipped", {12, 10, 116, 88}, {1, 1, 0, 0}, screen, Color::white(), 0.85f},
             Case{"the left part of the picture", {20, 20, 84, 116}, {0, 0, 0.5f, 1}, screen, Color::white(), 0.95f},
             Case{"cut by a clip through the disc",
                  {10, 10, 118, 91},
                  {0, 0, 1, 1},
                  {30, 0, 90, 60},
                  Color::white(),
                  0.95f},
         }) {
        SCOPED_TRACE(k.what);
        Drawn whole = draw(k.at, k.uv, k.clip, k.tint, false), tight = draw(k.at, k.uv, k.clip, k.tint, true);
        int differ = 0, worst = 0;
        for (size_t i = 0; i < whole.rgba.size(); ++i) {
            int d = std::abs(whole.rgba[i] - tight.rgba[i]);
            // Counts differing colour bytes, not pixels, out of 128 * 128 * 4 = 65536.
            differ += d > 0;
            worst = std::max(worst, d);
        }
        EXPECT_LE(worst, 1) << "only blending rounding apart";
        EXPECT_LE(differ, 40);
        // A draw of no fragments at all would satisfy the share limit below, so it is ruled out
        // here.
        EXPECT_GT(tight.samples, 0u);
        EXPECT_LT(static_cast<float>(tight.samples), k.maxFragmentShare * static_cast<float>(whole.samples));
    }
}

}  // namespace
}  // namespace kr::test
