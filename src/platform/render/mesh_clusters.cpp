/*
 * Sorts a mesh's triangles into equal cells along its longest side, then renumbers vertices in the
 * order the sorted triangles first use them. Each filled cell becomes one index range with its own
 * box. The indices must be in range, as Mesh::valid checks, because they are used here to look up
 * positions directly.
 */
#include "platform/render/mesh_clusters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr {

namespace {

float axisOf(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Bounds grow(Bounds b, const Vec3& p) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    return b;
}

}  // namespace

ClusteredMesh clusterTriangles(const Mesh& mesh, float cellLength) {
    ClusteredMesh out;
    const size_t triangles = mesh.triangleCount();
    Bounds all = mesh.bounds();
    Vec3 size = all.size();
    // Ties go to x, then y.
    int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    float length = axisOf(size, axis);
    // A length of 50 with cells of 20 gives 3 cells. A non-finite length must not reach the
    // integer cast, so it counts as one cell.
    size_t cells = cellLength > 0 && std::isfinite(length) ? static_cast<size_t>(std::ceil(length / cellLength)) : 1;
    if (cells < 2 || triangles == 0) {
        out.vertexOrder.resize(mesh.vertexCount());
        for (size_t i = 0; i < out.vertexOrder.size(); ++i) out.vertexOrder[i] = static_cast<uint32_t>(i);
        out.indices = mesh.indices;
        out.clusters.push_back({0, static_cast<uint32_t>(mesh.indices.size()), all});
        return out;
    }
    const float lo = axisOf(all.min, axis);
    std::vector<uint32_t> cellOf(triangles);
    std::vector<uint32_t> perCell(cells, 0);
    for (size_t t = 0; t < triangles; ++t) {
        float c = 0;
        for (int k = 0; k < 3; ++k) c += axisOf(mesh.positions[mesh.indices[t * 3 + k]], axis);
        // Rounding can put a centroid just below lo, and a negative value must not be cast to an
        // unsigned type.
        auto cell = static_cast<size_t>(std::max(0.0f, (c / 3 - lo) / cellLength));
        // A centroid right at the far end would fall one past the last cell: offset 60 in a mesh
        // of length 60 gives 3, clamped to 2.
        cellOf[t] = static_cast<uint32_t>(std::min(cell, cells - 1));
        ++perCell[cellOf[t]];
    }
    // A counting sort keeps the mesh's order inside each cell.
    std::vector<uint32_t> start(cells + 1, 0);
    // Running totals: cells holding 2, 0 and 3 triangles start at 0, 2 and 2, with 5 as the end.
    for (size_t c = 0; c < cells; ++c) start[c + 1] = start[c] + perCell[c];
    std::vector<uint32_t> sorted(triangles);
    // A moving write position per cell; start itself must stay intact for the loop below.
    std::vector<uint32_t> next(start.begin(), start.end() - 1);
    for (size_t t = 0; t < triangles; ++t) sorted[next[cellOf[t]]++] = static_cast<uint32_t>(t);

    constexpr uint32_t kUnset = std::numeric_limits<uint32_t>::max();
    // Shared by all clusters, so a vertex used in two cells is stored once, with the first.
    // Vertices that no triangle uses get no new index and are left out.
    std::vector<uint32_t> newIndex(mesh.vertexCount(), kUnset);
    out.indices.reserve(mesh.indices.size());
    for (size_t c = 0; c < cells; ++c) {
        if (perCell[c] == 0) continue;
        MeshCluster cluster;
        cluster.firstIndex = static_cast<uint32_t>(out.indices.size());
        // The empty-cell check above guarantees that this triangle exists and belongs to the cell.
        const Vec3& first = mesh.positions[mesh.indices[sorted[start[c]] * 3]];
        cluster.bounds = {first, first};
        for (uint32_t s = start[c]; s < start[c + 1]; ++s)
            for (int k = 0; k < 3; ++k) {
                uint32_t old = mesh.indices[sorted[s] * 3 + k];
                if (newIndex[old] == kUnset) {
                    newIndex[old] = static_cast<uint32_t>(out.vertexOrder.size());
                    out.vertexOrder.push_back(old);
                }
                out.indices.push_back(newIndex[old]);
                // The box covers whole triangles, not just the cell, so boxes of neighbouring
                // clusters may overlap.
                cluster.bounds = grow(cluster.bounds, mesh.positions[old]);
            }
        cluster.indexCount = static_cast<uint32_t>(out.indices.size()) - cluster.firstIndex;
        out.clusters.push_back(cluster);
    }
    return out;
}

}  // namespace kr
