// Long meshes cut into stretches the renderer can leave out, and the far stand-ins a mesh
// may carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/render/mesh_clusters.h"
#include "platform/render/primitives.h"

namespace kr {
namespace {

using Tri = std::array<float, 9>;

// The triangles of a mesh as corner positions, to compare meshes whatever their indices.
Tri corners(const std::vector<Vec3>& positions, const uint32_t* idx) {
    Tri t{};
    for (int k = 0; k < 3; ++k) {
        const Vec3& p = positions[idx[k]];
        t[k * 3] = p.x, t[k * 3 + 1] = p.y, t[k * 3 + 2] = p.z;
    }
    return t;
}

// A strip of ground quads `length` long along `axis` (0 x, 2 z), 5 m each, and over each
// one a thin paint quad laid after it, as a road piece is built.
Mesh strip(int axis, float length) {
    MeshBuilder b("strip");
    auto at = [axis](float along, float across, float h) {
        return axis == 0 ? Vec3{along, h, across} : Vec3{across, h, along};
    };
    for (float s = 0; s < length; s += 5) {
        b.quad(at(s, 0, 0), at(s + 5, 0, 0), at(s + 5, 4, 0), at(s, 4, 0), Color::white());
        b.quad(at(s + 1, 1.9f, 0.01f), at(s + 2, 1.9f, 0.01f), at(s + 2, 2.1f, 0.01f), at(s + 1, 2.1f, 0.01f),
               Color::red());
    }
    return *b.build();
}

TEST(MeshClusters, AShortMeshStaysWholeInItsOwnOrder) {
    for (const Mesh& m : {primitives::cube(), primitives::sphere(8, 5), strip(2, 20)}) {
        ClusteredMesh c = clusterTriangles(m);
        ASSERT_EQ(c.clusters.size(), 1u) << m.name;
        EXPECT_EQ(c.indices, m.indices);
        ASSERT_EQ(c.vertexOrder.size(), m.vertexCount());
        for (size_t i = 0; i < c.vertexOrder.size(); ++i) EXPECT_EQ(c.vertexOrder[i], i);
        EXPECT_EQ(c.clusters[0].indexCount, m.indices.size());
    }
}

TEST(MeshClusters, ALongMeshIsCutInOrderAlongItsLongestSideKeepingEveryTriangleOnce) {
    struct Case {
        int axis;
        float length;
        size_t clusters;  // 20 m cells
    };
    for (Case k : {Case{2, 400, 20}, Case{0, 400, 20}, Case{2, 45, 3}}) {
        SCOPED_TRACE("axis " + std::to_string(k.axis) + ", " + std::to_string(k.length) + " m");
        Mesh m = strip(k.axis, k.length);
        ClusteredMesh c = clusterTriangles(m);
        ASSERT_EQ(c.clusters.size(), k.clusters);
        ASSERT_EQ(c.indices.size(), m.indices.size());

        // The same triangles, each once, with the same corners (so the same winding).
        std::map<Tri, size_t> original;
        for (size_t t = 0; t < m.indices.size(); t += 3) original[corners(m.positions, &m.indices[t])] = t / 3;
        ASSERT_EQ(original.size(), m.triangleCount());
        std::vector<Vec3> moved;
        for (uint32_t old : c.vertexOrder) moved.push_back(m.positions[old]);
        std::vector<int> seen(m.triangleCount(), 0);

        uint32_t next = 0;
        float lastStart = -1e9f;
        auto along = [&](const Vec3& v) { return k.axis == 0 ? v.x : v.z; };
        for (const MeshCluster& cl : c.clusters) {
            EXPECT_EQ(cl.firstIndex, next) << "clusters follow each other in the index list";
            next += cl.indexCount;
            EXPECT_GT(along(cl.bounds.min), lastStart) << "in order along the mesh";
            lastStart = along(cl.bounds.min);
            EXPECT_LE(along(cl.bounds.max) - along(cl.bounds.min), kClusterCellLength + 5.01f);
            // Its bounds hold its triangles, which keep the mesh's own order (paint after
            // the ground it lies on).
            long previous = -1;
            for (uint32_t i = cl.firstIndex; i < cl.firstIndex + cl.indexCount; i += 3) {
                auto it = original.find(corners(moved, &c.indices[i]));
                ASSERT_NE(it, original.end()) << "a triangle that was not in the mesh";
                ++seen[it->second];
                EXPECT_GT(static_cast<long>(it->second), previous);
                previous = static_cast<long>(it->second);
                for (int v = 0; v < 3; ++v) {
                    const Vec3& p = moved[c.indices[i + v]];
                    EXPECT_TRUE(p.x >= cl.bounds.min.x && p.x <= cl.bounds.max.x && p.y >= cl.bounds.min.y &&
                                p.y <= cl.bounds.max.y && p.z >= cl.bounds.min.z && p.z <= cl.bounds.max.z);
                }
            }
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; })) << "every triangle once";
        EXPECT_EQ(next, c.indices.size());
    }
}

TEST(MeshLods, StandInsAreKeptByRisingPixelSizeAndBadOnesIgnored) {
    auto far = [](const char* name) {
        MeshBuilder b(name);
        b.add(primitives::cube());
        return b.build();
    };
    MeshBuilder b("near");
    b.add(primitives::sphere());
    b.lod(far("far"), 0.3f).lod(far("middle"), 0.1f).lod(nullptr, 0.2f).lod(far("never"), 0).lod(far("nan"), NAN);
    MeshPtr m = b.build();
    ASSERT_EQ(m->lods.size(), 2u);
    EXPECT_EQ(m->lods[0].mesh->name, "middle");
    EXPECT_FLOAT_EQ(m->lods[0].fromPixelSize, 0.1f);
    EXPECT_EQ(m->lods[1].mesh->name, "far");
}

}  // namespace
}  // namespace kr
