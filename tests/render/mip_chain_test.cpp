// Mipmaps made on the CPU against the driver's own glGenerateMipmap, level by level, for
// pictures of every kind of side (a power of two, even, odd, one texel): the textures look
// as they did when the driver made them.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/backend/gl/mip_chain.h"
#include "platform/core/random.h"
#include "render/render_fixture.h"

namespace kr::test {
namespace {

using backend::mipChain;
using backend::MipLevel;

TEST(MipChain, LevelsHalveEachSideDownToOneTexelAndBlendTheTexelsUnderEachCentre) {
    struct Case {
        int w, h;
        std::vector<uint8_t> rgba;
        std::vector<std::pair<int, int>> sizes;
        std::vector<uint8_t> firstLevel;
    };
    const Case cases[] = {
        // 2x2 to 1x1: the centre lies between all four.
        {2,
         2,
         {0, 0, 0, 0, 100, 100, 100, 100, 200, 200, 200, 200, 101, 101, 101, 101},
         {{1, 1}},
         {100, 100, 100, 100}},
        // 3 across to 1: the centre falls on the middle texel, the edges count for nothing.
        {3, 1, {9, 9, 9, 9, 50, 60, 70, 80, 255, 255, 255, 255}, {{1, 1}}, {50, 60, 70, 80}},
        // 4x1 to 2x1 to 1x1: pairs averaged, halves rounded to the nearest.
        {4,
         1,
         {0, 0, 0, 0, 3, 3, 3, 3, 10, 10, 10, 10, 20, 20, 20, 20},
         {{2, 1}, {1, 1}},
         {2, 2, 2, 2, 15, 15, 15, 15}},
        // 5x3: sides rounded down, a 1-texel side stays 1.
        {5, 3, std::vector<uint8_t>(5 * 3 * 4, 7), {{2, 1}, {1, 1}}, {7, 7, 7, 7, 7, 7, 7, 7}},
        {1, 1, {1, 2, 3, 4}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        std::vector<MipLevel> chain = mipChain(c.rgba.data(), c.w, c.h);
        ASSERT_EQ(chain.size(), c.sizes.size());
        for (size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].width, c.sizes[i].first);
            EXPECT_EQ(chain[i].height, c.sizes[i].second);
            EXPECT_EQ(chain[i].rgba.size(), static_cast<size_t>(chain[i].width) * chain[i].height * 4);
        }
        if (!chain.empty()) {
            EXPECT_EQ(chain[0].rgba, c.firstLevel);
        }
    }
}

// Every level of the driver's chain for the same picture, read back.
std::vector<std::vector<uint8_t>> driverChain(const std::vector<uint8_t>& rgba, int w, int h) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    std::vector<std::vector<uint8_t>> levels;
    for (int level = 1; w > 1 || h > 1; ++level) {
        w = std::max(1, w / 2), h = std::max(1, h / 2);
        levels.emplace_back(static_cast<size_t>(w) * h * 4);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, levels.back().data());
    }
    glDeleteTextures(1, &tex);
    return levels;
}

// Each level made from the driver's level above it (one step's rule, within rounding),
// and the whole chain made from the picture alone. Noise is the hardest picture for it.
TEST(MipChainAgainstDriver, EveryLevelMatchesTheDriversWithinRounding) {
    KR_REQUIRE_GL();
    Random random(7);
    auto worstDifference = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int worst = a.size() == b.size() ? 0 : 256;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        return worst;
    };
    for (auto [w, h] : {std::pair{64, 64}, {192, 48}, {72, 96}, {12, 4}, {37, 21}, {1, 9}, {5, 1}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (uint8_t& b : px) b = static_cast<uint8_t>(random.range(0, 256));
        std::vector<MipLevel> ours = mipChain(px.data(), w, h);
        std::vector<std::vector<uint8_t>> theirs = driverChain(px, w, h);
        ASSERT_EQ(ours.size(), theirs.size());
        const uint8_t* above = px.data();
        int aw = w, ah = h;
        for (size_t level = 0; level < ours.size(); ++level) {
            MipLevel step = backend::nextMipLevel(above, aw, ah);
            EXPECT_LE(worstDifference(step.rgba, theirs[level]), 1) << "level " << level + 1 << " from the driver's";
            // Made from our own levels, each step's rounding may carry down: one a level at most.
            EXPECT_LE(worstDifference(ours[level].rgba, theirs[level]), int(level) + 1) << "level " << level + 1;
            above = theirs[level].data();
            aw = step.width, ah = step.height;
        }
    }
}

}  // namespace
}  // namespace kr::test
