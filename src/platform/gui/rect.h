#pragma once
// Screen rectangle in pixels, origin top-left, y downwards (the GUI's coordinates).
// Touches arrive bottom-left; Input::toGui turns them into this frame.
#include <algorithm>
#include <string>

#include "platform/math/vec.h"

namespace kr {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open on the far edges, so two rectangles that share an edge never both hold a point.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr Rect offset(Vec2 d) const { return {x + d.x, y + d.y, width, height}; }
    constexpr bool operator==(const Rect&) const = default;
};

// Overlap of two rectangles; zero-sized (at a's corner) when they do not overlap.
inline Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {a.x, a.y, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::string toString(const Rect& r);

}  // namespace kr
