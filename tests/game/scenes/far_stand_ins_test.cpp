// The riders', bikes' and traffic cars' (shells', wheels') stand-ins for distant copies: each much lighter
// than the cut before it, and no part of the outline off the near mesh by more than half
// a pixel where it starts to be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/traffic_meshes.h"

namespace kr::scenes {
namespace {

int zeroAreaTriangles(const Mesh& m) {
    int n = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        n += cross(b - a, c - a).sqrMagnitude() < 1e-14f;
    }
    return n;
}

TEST(FarStandIns, AreLighterValidAndHugTheOutlineOfTheNearMesh) {
    struct Case {
        MeshPtr mesh;
        size_t standIns;
        float maxTriangleShare;  // of the cut before
    };
    for (const Case& k :
         {Case{meshes::riderBody(), 2, 0.7f}, Case{meshes::riderArm(), 1, 0.6f}, Case{meshes::riderLeg(), 1, 0.7f},
          Case{meshes::bike(), 2, 0.8f}, Case{meshes::carShell(), 2, 0.6f}, Case{meshes::carAxleZ(), 2, 0.6f},
          Case{meshes::carAxleY(), 2, 0.6f}}) {
        SCOPED_TRACE(k.mesh->name);
        ASSERT_EQ(k.mesh->lods.size(), k.standIns);
        const Mesh* before = k.mesh.get();
        float pixelBefore = 0;
        for (const MeshLod& lod : k.mesh->lods) {
            SCOPED_TRACE(lod.mesh->name);
            const Mesh& cut = *lod.mesh;
            EXPECT_TRUE(cut.valid());
            EXPECT_GT(lod.fromPixelSize, std::max(pixelBefore, 0.02f)) << "only well past the nearest views";
            EXPECT_LE(static_cast<float>(cut.triangleCount()),
                      k.maxTriangleShare * static_cast<float>(before->triangleCount()));
            Bounds a = k.mesh->bounds(), b = cut.bounds();
            const float stray = std::min(0.035f, lod.fromPixelSize / 2);
            for (float d : {a.min.x - b.min.x, a.min.y - b.min.y, a.min.z - b.min.z, a.max.x - b.max.x,
                            a.max.y - b.max.y, a.max.z - b.max.z})
                EXPECT_LT(std::fabs(d), stray);
            before = &cut;
            pixelBefore = lod.fromPixelSize;
        }
    }
}

TEST(FarStandIns, RidersAndBikesSendNoZeroAreaTriangles) {
    for (const MeshPtr& mesh : {meshes::riderBody(), meshes::riderArm(), meshes::riderLeg(), meshes::bike()}) {
        SCOPED_TRACE(mesh->name);
        EXPECT_EQ(zeroAreaTriangles(*mesh), 0);
        for (const MeshLod& lod : mesh->lods) EXPECT_EQ(zeroAreaTriangles(*lod.mesh), 0) << lod.mesh->name;
    }
}

}  // namespace
}  // namespace kr::scenes
