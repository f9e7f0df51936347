#include "scenes/assets/ramp_meshes.h"

#include "platform/render/primitives.h"
#include "scenes/prefabs/race_ramps.h"

namespace kr::scenes::meshes {

MeshPtr flyoverRamp(float width) {
    // Built once: both sections and both heavy race levels share it (the road is as wide).
    static const MeshPtr ramp = [width] {
        MeshBuilder b("flyoverRamp");
        const Color concrete{0.72f, 0.7f, 0.66f, 1}, stripe{0.95f, 0.75f, 0.1f, 1}, side{0.45f, 0.43f, 0.4f, 1};
        b.add(primitives::wedge(), {0, kRampHeight / 2, kRampLength / 2}, {}, {width, kRampHeight, kRampLength},
              concrete);
        b.add(primitives::cube(), {0, kRampHeight / 2, kRampLength + kRampDeck / 2}, {},
              {width, kRampHeight, kRampDeck}, side);
        // Warning chevrons along the deck's lip, where the jump begins.
        for (int i = 0; i < 8; ++i) {
            const float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / 8;
            b.add(primitives::cube(), {x, kRampHeight + 0.02f, kRampLength + kRampDeck - 0.6f}, {},
                  {width / 16, 0.04f, 1.0f}, stripe);
        }
        return b.build();
    }();
    return ramp;
}

}  // namespace kr::scenes::meshes
