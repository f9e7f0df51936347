#pragma once
// Unit-sized primitive meshes (centred at the origin unless said otherwise). Segment
// counts are clamped to sensible minimums.
#include "platform/render/mesh.h"

namespace kr::primitives {

Mesh cube();                                     // 1 x 1 x 1, 24 vertices (flat faces)
Mesh sphere(int segments = 16, int rings = 10);  // diameter 1
Mesh cylinder(int segments = 16);                // diameter 1, height 2 along y (caps included)
Mesh capsule(int segments = 16, int rings = 8);  // diameter 1, height 2 along y
Mesh plane(int divisions = 10);                  // 10 x 10 in x/z, facing +y
Mesh quad();                                     // 1 x 1 in x/y, facing -z (towards a camera looking +z)
// A ramp: 1 x 1 x 1 box cut diagonally; the slope rises from y = -0.5 at z = -0.5 to
// y = 0.5 at z = 0.5.
Mesh wedge();

}  // namespace kr::primitives
