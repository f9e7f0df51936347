// Faceted meshes laid out with shared corners for flat shading: the same triangles, wound
// the same way, each ending on a vertex of its own face, with far fewer vertices.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/mesh_clusters.h"
#include "platform/render/mesh_corners.h"
#include "platform/render/primitives.h"

namespace kr {
namespace {

bool same(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A car-like pile: boxes sunk into each other, one turned, one scaled flat, one painted
// per face, and lone quads, as the game's traffic, bikes and scenery are built.
Mesh pile() {
    MeshBuilder b("pile");
    Mesh cube = primitives::cube();
    b.add(cube, {0, 0.6f, 0}, {}, {1.8f, 0.6f, 4}, Color::white());
    b.add(cube, {0, 1.1f, -0.3f}, {}, {1.6f, 0.5f, 2}, Color{0.3f, 0.4f, 0.5f, 1});
    b.add(cube, {0, 0.7f, 2.1f}, Quat::euler(0, 0, 45), {0.3f, 0.1f, 0.05f}, Color::red());
    b.add(cube, {1, 0.2f, 0}, {}, {0.2f, 0.02f, 0.2f});
    b.quad({-1, 0, 3}, {1, 0, 3}, {1, 0, 2}, {-1, 0, 2}, Color::blue());
    b.triangle({0, 2, 0}, {1, 2, 0}, {0, 2, -1}, Color::green());
    return *b.build();
}

TEST(SharedCorners, KeepEveryTriangleAndItsWindingEndingOnItsOwnFaceWithFewerVertices) {
    struct Case {
        const char* name;
        Mesh mesh;
        bool clustered;        // indices from the cluster pass, as the renderer uploads them
        float maxVertexShare;  // of the mesh's own
    };
    Mesh road;
    {
        MeshBuilder b("road");
        for (float z = 0; z < 100; z += 5) {
            b.quad({-4, 0, z}, {-4, 0, z + 5}, {4, 0, z + 5}, {4, 0, z}, Color::white());
            b.add(primitives::cube(), {4.5f, 0.5f, z}, {}, {0.2f, 1, 0.2f});
        }
        road = *b.build();
    }
    for (const Case& k : {Case{"cube", primitives::cube(), false, 0.4f}, Case{"pile", pile(), false, 0.45f},
                          Case{"road", road, true, 0.45f}}) {
        SCOPED_TRACE(k.name);
        const Mesh& m = k.mesh;
        std::vector<uint32_t> triangles = m.indices;
        if (k.clustered) {
            ClusteredMesh c = clusterTriangles(m);
            ASSERT_GT(c.clusters.size(), 1u);
            for (size_t i = 0; i < triangles.size(); ++i) triangles[i] = c.vertexOrder[c.indices[i]];
        }
        SharedCorners s;
        ASSERT_TRUE(shareCorners(m, triangles, &s));
        ASSERT_EQ(s.indices.size(), triangles.size());
        EXPECT_LE(static_cast<float>(s.vertexOrder.size()), k.maxVertexShare * static_cast<float>(m.vertexCount()));
        for (uint32_t v : s.vertexOrder) ASSERT_LT(v, m.vertexCount());
        for (size_t t = 0; t < triangles.size(); t += 3) {
            SCOPED_TRACE(t / 3);
            const uint32_t* was = &triangles[t];
            uint32_t now[3];
            for (int j = 0; j < 3; ++j) {
                ASSERT_LT(s.indices[t + j], s.vertexOrder.size());
                now[j] = s.vertexOrder[s.indices[t + j]];
            }
            // The same corners, turned round but never reflected.
            int shift = -1;
            for (int r = 0; r < 3; ++r)
                if (same(m.positions[now[0]], m.positions[was[r]]) &&
                    same(m.positions[now[1]], m.positions[was[(r + 1) % 3]]) &&
                    same(m.positions[now[2]], m.positions[was[(r + 2) % 3]]))
                    shift = r;
            EXPECT_GE(shift, 0) << "the triangle's corners or winding changed";
            // Flat shading takes the last vertex: it carries this triangle's face.
            EXPECT_TRUE(same(m.normals[now[2]], m.normals[was[0]]));
            EXPECT_TRUE(same(m.colors[now[2]], m.colors[was[0]]));
        }
    }
}

TEST(SharedCorners, MeshesWithRoundOrBlendedFacesAreLeftAsTheyAre) {
    Mesh painted = primitives::cube();
    painted.colors[1] = Color::red();  // one corner of one face another colour: a gradient
    Mesh bent = primitives::cube();
    bent.normals[2] = Vec3{0.6f, 0.8f, 0};
    for (const Mesh& m : {primitives::sphere(8, 5), primitives::cylinder(10), painted, bent}) {
        SharedCorners s;
        EXPECT_FALSE(shareCorners(m, m.indices, &s)) << m.name;
    }
    Mesh cube = primitives::cube();
    SharedCorners s;
    EXPECT_FALSE(shareCorners(cube, {0, 1, 99}, &s)) << "an index out of range";
}

}  // namespace
}  // namespace kr
