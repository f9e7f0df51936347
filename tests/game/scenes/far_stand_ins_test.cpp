// The riders', bikes' and traffic cars' far stand-ins: much lighter, and no part of the
// outline more than a few centimetres off the mesh they stand in for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/traffic_meshes.h"

namespace kr::scenes {
namespace {

TEST(FarStandIns, AreLighterValidAndHugTheOutlineOfTheNearMesh) {
    struct Case {
        MeshPtr mesh;
        std::vector<float> maxTriangleShare;  // of the near mesh, one a stand-in, nearest first
    };
    for (const Case& k : {Case{meshes::riderBody(), {0.45f}}, Case{meshes::riderArm(), {0.6f}},
                          Case{meshes::riderLeg(), {0.7f}}, Case{meshes::bike(), {0.5f}},
                          Case{meshes::carShell(), {0.6f, 0.3f}}}) {
        SCOPED_TRACE(k.mesh->name);
        ASSERT_EQ(k.mesh->lods.size(), k.maxTriangleShare.size());
        float lastFrom = 0;
        for (size_t i = 0; i < k.mesh->lods.size(); ++i) {
            SCOPED_TRACE(i);
            const Mesh& far = *k.mesh->lods[i].mesh;
            EXPECT_TRUE(far.valid());
            EXPECT_GT(k.mesh->lods[i].fromPixelSize, std::max(lastFrom, 0.05f)) << "only where the difference is under a pixel";
            lastFrom = k.mesh->lods[i].fromPixelSize;
            EXPECT_LE(static_cast<float>(far.triangleCount()),
                      k.maxTriangleShare[i] * static_cast<float>(k.mesh->triangleCount()));
            Bounds a = k.mesh->bounds(), b = far.bounds();
            for (float d : {a.min.x - b.min.x, a.min.y - b.min.y, a.min.z - b.min.z, a.max.x - b.max.x,
                            a.max.y - b.max.y, a.max.z - b.max.z})
                EXPECT_LT(std::fabs(d), 0.035f);
        }
    }
}

}  // namespace
}  // namespace kr::scenes
