// The riders', bikes' and traffic cars' far stand-ins: much lighter, and no part of the
// outline more than a few centimetres off the mesh they stand in for.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/traffic_meshes.h"

namespace kr::scenes {
namespace {

TEST(FarStandIns, AreLighterValidAndHugTheOutlineOfTheNearMesh) {
    struct Case {
        MeshPtr mesh;
        float maxTriangleShare;  // of the near mesh
    };
    for (const Case& k : {Case{meshes::riderBody(), 0.45f}, Case{meshes::riderArm(), 0.6f},
                          Case{meshes::riderLeg(), 0.7f}, Case{meshes::bike(), 0.5f},
                          Case{meshes::carShell(), 0.6f}}) {
        SCOPED_TRACE(k.mesh->name);
        ASSERT_EQ(k.mesh->lods.size(), 1u);
        const Mesh& far = *k.mesh->lods[0].mesh;
        EXPECT_TRUE(far.valid());
        EXPECT_GT(k.mesh->lods[0].fromPixelSize, 0.05f) << "only where the difference is under a pixel";
        EXPECT_LE(static_cast<float>(far.triangleCount()), k.maxTriangleShare * static_cast<float>(k.mesh->triangleCount()));
        Bounds a = k.mesh->bounds(), b = far.bounds();
        for (float d : {a.min.x - b.min.x, a.min.y - b.min.y, a.min.z - b.min.z, a.max.x - b.max.x,
                        a.max.y - b.max.y, a.max.z - b.max.z})
            EXPECT_LT(std::fabs(d), 0.035f);
    }
}

}  // namespace
}  // namespace kr::scenes
