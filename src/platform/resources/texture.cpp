/*
 * Keeps colours as RGBA bytes in one row-major array and converts between float and byte on the
 * way in and out. resize() sets dimensions and buffer together, which the pixel accessors rely on
 * for their offsets. resize() and fill() raise the revision; setPixel() does not.
 */
#include "platform/resources/texture.h"

#include <cmath>
#include <utility>

namespace kr {

namespace {
// Clamps, then rounds to the nearest step: 0.5 gives 127.5, which becomes 128.
uint8_t toByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

Texture::Texture(std::string name, int width, int height) : name_(std::move(name)) { resize(width, height); }

void Texture::resize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    // The cast comes first so that the product is computed in size_t, not int.
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    ++revision_;
}

void Texture::fill(const Color& c) {
    const uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4)
        for (int k = 0; k < 4; ++k) pixels_[i + k] = px[k];
    ++revision_;
}

void Texture::setPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In a texture 4 wide, pixel (1, 2) is number 2 * 4 + 1 = 9 and starts at byte 36.
    size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    if (i + 3 >= pixels_.size()) return;
    pixels_[i] = toByte(c.r);
    pixels_[i + 1] = toByte(c.g);
    pixels_[i + 2] = toByte(c.b);
    pixels_[i + 3] = toByte(c.a);
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    if (i + 3 >= pixels_.size()) return Color::clear();
    return Color::rgba8(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

bool Texture::valid() const {
    return width_ > 0 && height_ > 0 && pixels_.size() == static_cast<size_t>(width_) * height_ * 4;
}

}  // namespace kr
