/*
 * Paints simple shapes for texture generators. solid(), checker() and verticalGradient() resize
 * first and so discard the old image; border(), rect() and disc() draw over the current one, which
 * must already have its size. Colours replace the old pixel, alpha included, without blending.
 */
#include "platform/resources/texture_painter.h"

#include <algorithm>

namespace kr::paint {

void solid(Texture& t, int w, int h, const Color& c) {
    t.resize(w, h);
    t.fill(c);
}

void checker(Texture& t, int w, int h, int cell, const Color& a, const Color& b) {
    t.resize(w, h);
    // A cell of 0 would divide by zero below.
    cell = std::max(cell, 1);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) t.setPixel(x, y, ((x / cell + y / cell) % 2) ? b : a);
}

void verticalGradient(Texture& t, int w, int h, const Color& top, const Color& bottom) {
    t.resize(w, h);
    for (int y = 0; y < t.height(); ++y) {
        // Dividing by height - 1 makes the last row exactly bottom: with 5 rows, f runs 0, 0.25,
        // 0.5, 0.75, 1.
        float f = t.height() > 1 ? static_cast<float>(y) / (t.height() - 1) : 0.0f;
        Color c = lerp(top, bottom, f);
        for (int x = 0; x < t.width(); ++x) t.setPixel(x, y, c);
    }
}

void border(Texture& t, int thickness, const Color& c) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (x < thickness || y < thickness || x >= t.width() - thickness || y >= t.height() - thickness)
                t.setPixel(x, y, c);
}

void rect(Texture& t, int x, int y, int w, int h, const Color& c) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, t.width()), y1 = std::min(y + h, t.height());
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) t.setPixel(px, py, c);
}

void disc(Texture& t, float cx, float cy, float radius, const Color& c) {
    float r2 = radius * radius;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // Distance is measured from the pixel's centre, so cx = 2 is the exact middle of a
            // 4-wide texture.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= r2) t.setPixel(x, y, c);
        }
}

}  // namespace kr::paint
