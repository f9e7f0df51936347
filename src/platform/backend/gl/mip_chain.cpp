/*
 * Builds a picture's smaller levels by repeated bilinear halving. mipChain feeds each finished
 * level back in as the source of the next, and nextMipLevel works out the sample positions for
 * columns and rows once through taps, then blends four source texels per channel. The source must
 * hold width * height * 4 bytes, since only the texel indices are clamped.
 */
#include "platform/backend/gl/mip_chain.h"

#include <algorithm>
#include <cmath>

namespace kr::backend {

namespace {

// Where a texel centre of the smaller side falls on the larger one: the two texels to
// blend and the weight of the second.
struct Tap {
    int first = 0, second = 0;
    float weight = 0;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> out(static_cast<size_t>(to));
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        // Maps the output texel's centre into source index space. From 5 to 2 the scale is 2.5, so
        // the positions are 0.75 (texels 0 and 1, weight 0.75) and 3.25 (texels 3 and 4, weight
        // 0.25).
        float at = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
        float base = std::floor(at);
        int k = static_cast<int>(base);
        // With a one-texel side both indices clamp to 0, so the blend returns that texel.
        out[static_cast<size_t>(i)] = {std::clamp(k, 0, from - 1), std::clamp(k + 1, 0, from - 1), at - base};
    }
    return out;
}

}  // namespace

MipLevel nextMipLevel(const uint8_t* rgba, int width, int height) {
    MipLevel m;
    m.width = std::max(1, width / 2);
    m.height = std::max(1, height / 2);
    m.rgba.resize(static_cast<size_t>(m.width) * m.height * 4);
    const std::vector<Tap> across = taps(width, m.width), down = taps(height, m.height);
    auto texel = [&](int x, int y, int c) {
        return static_cast<float>(rgba[(static_cast<size_t>(y) * width + x) * 4 + c]);
    };
    for (int y = 0; y < m.height; ++y) {
        const Tap& v = down[static_cast<size_t>(y)];
        for (int x = 0; x < m.width; ++x) {
            const Tap& u = across[static_cast<size_t>(x)];
            uint8_t* out = m.rgba.data() + (static_cast<size_t>(y) * m.width + x) * 4;
            for (int c = 0; c < 4; ++c) {
                float top = texel(u.first, v.first, c) * (1 - u.weight) + texel(u.second, v.first, c) * u.weight;
                float bottom = texel(u.first, v.second, c) * (1 - u.weight) + texel(u.second, v.second, c) * u.weight;
                float value = top * (1 - v.weight) + bottom * v.weight;
                out[c] = static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
    return m;
}

std::vector<MipLevel> mipChain(const uint8_t* rgba, int width, int height) {
    std::vector<MipLevel> chain;
    const uint8_t* above = rgba;
    int w = width, h = height;
    // Goes on until both sides are 1, so a side that gets there first stays at 1: 8x2 gives 4x1,
    // 2x1, 1x1.
    while (w > 1 || h > 1) {
        chain.push_back(nextMipLevel(above, w, h));
        above = chain.back().rgba.data();
        w = chain.back().width;
        h = chain.back().height;
    }
    return chain;
}

}  // namespace kr::backend
