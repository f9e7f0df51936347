#pragma once
// The part of a GUI picture that can show: a convex polygon (in uv, 0..1 across the
// texture) holding every texel that is not fully transparent together with the reach of
// bilinear filtering around it. Round buttons and plates are mostly drawn as square quads
// whose corners blend nothing; drawn as this polygon instead the rasteriser never visits
// those corners, and the picture is the same.
#include "platform/backend/backend_only.h"

#include <cstdint>
#include <vector>

#include "platform/math/vec.h"

namespace kr::backend {

// Empty when the polygon would save little over the whole rectangle (or the pixels are
// not width * height RGBA): draw the plain quad then. A fully transparent picture gives
// a single point, which draws nothing.
std::vector<Vec2> textureOutline(int width, int height, const std::vector<uint8_t>& rgba);

// Cuts a convex polygon to the axis-aligned box [x0, x1] x [y0, y1] (in place).
void clipToBox(std::vector<Vec2>& polygon, float x0, float y0, float x1, float y1);

}  // namespace kr::backend
