#pragma once
// A texture: RGBA8 pixels generated procedurally under a name. A texture knows its
// name (skins are chosen by comparing it). Rows run top to bottom, 4 bytes a pixel.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/color.h"

namespace kr {

class Texture {
public:
    Texture() = default;
    Texture(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Bumped whenever the pixels are replaced, so a renderer knows to upload again.
    uint32_t revision() const { return revision_; }

    // ---- for generators ----
    // Resizes and clears to transparent black; non-positive sizes become 1.
    void resize(int width, int height);
    void fill(const Color& c);
    // Out-of-range coordinates are ignored (generators may draw past the edges).
    void setPixel(int x, int y, const Color& c);
    Color pixel(int x, int y) const;  // transparent black outside
    bool valid() const;               // a size and exactly width * height * 4 bytes
    void touch() { ++revision_; }

private:
    friend class Resources;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    uint32_t revision_ = 0;
};

}  // namespace kr
