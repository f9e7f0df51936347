/*
 * Checks the mesh library, the primitives and MeshBuilder by measuring geometry instead of
 * comparing stored vertices. Two helpers do the measuring: signedVolume needs a closed surface and
 * notices holes and faces turned inward, while inwardTriangles compares winding with the normals
 * and so works on open surfaces too. The fixture installs the media modules after the engine's own
 * set-up, and the library tests then ask for meshes by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/media_modules.h"
#include "platform/render/mesh_library.h"
#include "platform/render/primitives.h"
#include "support/harness.h"

namespace kr {
namespace {

// Volume enclosed by a closed mesh, positive when every face winds clockwise seen from
// outside (front faces outward); an inward face or a hole shows up as a wrong volume.
float signedVolume(const Mesh& m) {
    // Each triangle spans a tetrahedron with the origin, and the signed volumes add up to the
    // enclosed one. Parts outside the mesh cancel, so the origin may lie outside it, as with the
    // builder's cube at x = 3.
    double v = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        v += dot(a, cross(c, b)) / 6.0;  // clockwise front: cross(b - a, c - a) points out
    }
    // Undoes the sign of the swapped cross product above, so that outward faces count as positive.
    return static_cast<float>(-v);
}

// Triangles whose winding disagrees with the normals of their vertices.
int inwardTriangles(const Mesh& m) {
    int bad = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        Vec3 face = cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        // Only the sign matters, so neither vector is normalised. Zero counts as bad, which also
        // catches triangles without area.
        if (dot(face, m.normals[a] + m.normals[b] + m.normals[c]) <= 0) ++bad;
    }
    return bad;
}

class MeshTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installMediaModules(eng());
    }
};

TEST_F(MeshTest, LibraryBuildsEveryPrimitiveValid) {
    struct Case {
        const char* name;
        Vec3 size;
        float volume;  // 0: an open surface
    };
    const float pi = kPi;
    // The cylinder has radius 0.5 and height 2, so pi / 4 * 2. The capsule is a cylinder of height
    // 1 (pi / 4) with two half spheres that make one ball of diameter 1 (pi / 6).
    for (const Case& c : {Case{"cube", {1, 1, 1}, 1.0f}, Case{"sphere", {1, 1, 1}, pi / 6},
                          Case{"cylinder", {1, 2, 1}, pi / 4 * 2}, Case{"capsule", {1, 2, 1}, pi / 4 + pi / 6},
                          Case{"plane", {10, 0, 10}, 0}, Case{"quad", {1, 1, 0}, 0}, Case{"wedge", {1, 1, 1}, 0.5f}}) {
        SCOPED_TRACE(c.name);
        MeshPtr m = meshes().mesh(c.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->name, c.name);
        EXPECT_TRUE(m->valid());
        EXPECT_GT(m->triangleCount(), 0u);
        for (uint32_t i : m->indices) ASSERT_LT(i, m->vertexCount());
        for (const Vec3& n : m->normals) ASSERT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        EXPECT_EQ(inwardTriangles(*m), 0);
        Vec3 size = m->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f);
        EXPECT_TRUE(m->bounds().center() == Vec3::zero());
        // Facets only approximate a curved surface, hence the 5 percent. An open surface encloses
        // nothing, so its sum would mean nothing.
        if (c.volume > 0) {
            EXPECT_NEAR(signedVolume(*m), c.volume, c.volume * 0.05f);
        }
        EXPECT_EQ(meshes().mesh(c.name), m);  // built once, shared
    }
}

TEST_F(MeshTest, UnknownOrBrokenMeshesGiveNoneWithOneLogLine) {
    EXPECT_EQ(meshes().mesh("hovercraft"), nullptr);
    EXPECT_EQ(meshes().mesh("hovercraft"), nullptr);
    EXPECT_EQ(logCount("no mesh named \"hovercraft\""), 1);

    meshes().registerMesh("broken", [] {
        Mesh m = primitives::cube();
        // Three indices go in, so the count still makes whole triangles and the range alone is at
        // fault.
        m.indices.push_back(999);  // out of range
        m.indices.push_back(0);
        m.indices.push_back(1);
        return m;
    });
    EXPECT_EQ(meshes().mesh("broken"), nullptr);
    EXPECT_EQ(meshes().mesh("broken"), nullptr);
    EXPECT_EQ(logCount("mesh \"broken\": generator produced no valid mesh"), 1);
}

TEST_F(MeshTest, BuilderKeepsFacesOutwardUnderMirroringAndTints) {
    struct Case {
        Vec3 scale;
        float volume;
    };
    // The volume is the absolute product of the scales: 2 * 1 * 0.5 = 1 and 1 * 1 * 2 = 2. One or
    // three negative axes mirror the cube; if the builder kept the index order then, the signed
    // volume would come out negative.
    for (const Case& c : {Case{{1, 1, 1}, 1}, Case{{-1, 1, 1}, 1}, Case{{2, -1, 0.5f}, 1}, Case{{-1, -1, -2}, 2}}) {
        SCOPED_TRACE(toString(c.scale));
        MeshBuilder b("rig");
        b.add(primitives::cube(), {3, 0, 0}, Quat::euler(0, 30, 0), c.scale, Color(1, 0, 0, 1));
        MeshPtr m = b.build();
        EXPECT_TRUE(m->valid());
        EXPECT_NEAR(signedVolume(*m), c.volume, 1e-4f);
        EXPECT_EQ(inwardTriangles(*m), 0);
        EXPECT_EQ(m->colors[0], Color(1, 0, 0, 1));
        EXPECT_NEAR(m->bounds().center().x, 3.0f, 1e-4f);
    }
    MeshBuilder b;
    b.triangle({0, 1, 0}, {1, 0, 0}, {-1, 0, 0});  // clockwise seen from -z
    b.triangle({0, 0, 0}, {0, 0, 0}, {1, 0, 0});   // degenerate: dropped
    MeshPtr t = b.build();
    ASSERT_EQ(t->triangleCount(), 1u);
    // The edges (1, -1, 0) and (-1, -1, 0) have the cross product (0, 0, -2), so the computed
    // normal is -z.
    EXPECT_TRUE(t->normals[0] == Vec3::back());
}

}  // namespace
}  // namespace kr
