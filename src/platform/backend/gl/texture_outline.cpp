#include "platform/backend/gl/texture_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kr::backend {

namespace {

// Keeps the part of `poly` where dot(d, p) <= h (one Sutherland-Hodgman step).
void clipHalfPlane(std::vector<Vec2>& poly, Vec2 d, float h, std::vector<Vec2>& scratch) {
    scratch.clear();
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % n];
        float da = d.x * a.x + d.y * a.y - h, db = d.x * b.x + d.y * b.y - h;
        if (da <= 0) scratch.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            float t = da / (da - db);
            scratch.push_back(a + (b - a) * t);
        }
    }
    poly.swap(scratch);
}

float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::abs(a) * 0.5f;
}

}  // namespace

void clipToBox(std::vector<Vec2>& polygon, float x0, float y0, float x1, float y1) {
    std::vector<Vec2> scratch;
    clipHalfPlane(polygon, {-1, 0}, -x0, scratch);
    clipHalfPlane(polygon, {1, 0}, x1, scratch);
    clipHalfPlane(polygon, {0, -1}, -y0, scratch);
    clipHalfPlane(polygon, {0, 1}, y1, scratch);
}

std::vector<Vec2> textureOutline(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return {};
    // Sixteen directions: a circle's bounding 16-gon is 1.3 % larger than the circle, the
    // square 27 %. Only the first and last showing texel of each row can bound it.
    constexpr int kDirections = 16;
    Vec2 dirs[kDirections];
    float reach[kDirections];
    for (int k = 0; k < kDirections; ++k) {
        float a = static_cast<float>(k) * std::numbers::pi_v<float> * 2 / kDirections;
        dirs[k] = {std::cos(a), std::sin(a)};
        reach[k] = -1e30f;
    }
    // A texel is read by bilinear filtering for samples less than one texel from its centre
    // on each axis; a little more covers the rasteriser's fixed-point texel coordinates.
    constexpr float kFootprint = 1.0f + 1.0f / 32;
    bool any = false;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + static_cast<size_t>(y) * width * 4;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3]) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        any = true;
        float cy = static_cast<float>(y) + 0.5f;
        for (int x : {first, last}) {
            float cx = static_cast<float>(x) + 0.5f;
            for (int k = 0; k < kDirections; ++k) {
                // The support of a square of half-side f around the centre, along dirs[k].
                float s = dirs[k].x * cx + dirs[k].y * cy + kFootprint * (std::abs(dirs[k].x) + std::abs(dirs[k].y));
                reach[k] = std::max(reach[k], s);
            }
        }
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (!any) return {Vec2{0.5f, 0.5f}};
    std::vector<Vec2> poly{{0, 0}, {w, 0}, {w, h}, {0, h}}, scratch;
    for (int k = 0; k < kDirections && !poly.empty(); ++k) clipHalfPlane(poly, dirs[k], reach[k], scratch);
    // Under a tenth saved is not worth the extra triangles and their edges.
    if (poly.size() < 3 || area(poly) > 0.9f * w * h) return {};
    for (Vec2& p : poly) p = {p.x / w, p.y / h};
    return poly;
}

}  // namespace kr::backend
