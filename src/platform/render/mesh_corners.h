#pragma once
// Most of the game's meshes are faceted: boxes and flat panels, each triangle's corners
// with one normal and one colour. Drawn with flat shading, where a triangle takes its
// colour from its last corner, the corners at one place can be one vertex for every face
// that meets there, as long as each triangle ends on a vertex carrying its own face: the
// vertex stage, the costly part of many copies on a software rasteriser, then runs about
// a third as often (a box: 24 vertices become 9).
#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace kr {

struct SharedCorners {
    // Each new vertex takes the position, normal and colour of this vertex of the mesh.
    std::vector<uint32_t> vertexOrder;
    // The triangles in the order given, each wound as before and rotated so that its last
    // corner carries the triangle's own normal and colour.
    std::vector<uint32_t> indices;
};

// True when every triangle's corners share one normal and one colour; then `out` gets
// the shared-corner layout of `triangles` (three indices into `mesh` each).
bool shareCorners(const Mesh& mesh, const std::vector<uint32_t>& triangles, SharedCorners* out);

}  // namespace kr
