#pragma once
// Long meshes (a road piece runs 1240 m with its verges, posts and trees) cut into runs of
// triangles by where they lie along their longest side, each run with its own bounds, so
// the renderer draws only the stretch of one that is in view: the rest would cost vertex
// work and, past the fog, a crowd of tiny triangles for no visible pixel.
#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace kr {

// Triangles [firstIndex, firstIndex + indexCount) of ClusteredMesh::indices.
struct MeshCluster {
    uint32_t firstIndex = 0, indexCount = 0;
    Bounds bounds;  // of this run's vertices
};

struct ClusteredMesh {
    // The mesh's vertices in their new order: vertexOrder[i] is the old index of new
    // vertex i. Each cluster's vertices come together, in the order its triangles use them.
    std::vector<uint32_t> vertexOrder;
    std::vector<uint32_t> indices;  // into the new order, cluster after cluster
    std::vector<MeshCluster> clusters;
};

// Cells of this length along the longest side; a mesh no longer than one cell stays whole.
constexpr float kClusterCellLength = 20.0f;

// Triangles go to the cell of their centroid, cells in order along the axis; inside a cell
// the triangles keep the mesh's own order, so surfaces laid over each other (lane paint on
// asphalt) still draw in the order they were built. A small mesh gives one cluster with
// the mesh's own vertices and indices unchanged. Empty cells give no cluster.
ClusteredMesh clusterTriangles(const Mesh& mesh, float cellLength = kClusterCellLength);

}  // namespace kr
