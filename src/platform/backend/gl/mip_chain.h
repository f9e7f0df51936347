#pragma once
// Mipmap levels made on the CPU. The driver's own mipmap generation draws each level
// from the one above, and a software rasteriser builds (and does not keep in its shader
// cache) a sampling program for every kind of level it meets: about 30 ms each at start-
// up, and again in the middle of play for the first texture of a new shape. These levels
// are made the way that draw makes them, each texel the level above sampled bilinearly
// at the texel's centre, edges clamped, so the textures look as they did.
#include "platform/backend/backend_only.h"

#include <cstdint>
#include <vector>

namespace kr::backend {

struct MipLevel {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top-down as given, 4 bytes a texel
};

// The level below a `width` x `height` RGBA8 picture: sides halved, rounded down, at least 1.
MipLevel nextMipLevel(const uint8_t* rgba, int width, int height);

// Every level below the picture, down to 1x1 (none for a 1x1 picture).
std::vector<MipLevel> mipChain(const uint8_t* rgba, int width, int height);

}  // namespace kr::backend
