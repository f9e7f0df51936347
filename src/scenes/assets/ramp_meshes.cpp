#include "scenes/assets/ramp_meshes.h"

#include <cmath>

#include "platform/render/primitives.h"
#include "scenes/prefabs/race_ramps.h"

namespace kr::scenes::meshes {

MeshPtr flyoverRamp(float width) {
    // Built once: both sections and both heavy race levels share it (the road is as wide).
    static const MeshPtr ramp = [width] {
        MeshBuilder b("flyoverRamp");
        const Color concrete{0.62f, 0.6f, 0.58f, 1}, red{0.85f, 0.12f, 0.1f, 1}, white{0.95f, 0.95f, 0.95f, 1},
            stripe{0.95f, 0.75f, 0.1f, 1}, side{0.35f, 0.34f, 0.33f, 1};
        b.add(primitives::wedge(), {0, kRampHeight / 2, kRampLength / 2}, {}, {width, kRampHeight, kRampLength},
              concrete);
        // Red and white bands up the slope, so the ramp stands out of the haze well ahead.
        const float pitch = std::atan2(kRampHeight, kRampLength);
        const float slope = std::sqrt(kRampLength * kRampLength + kRampHeight * kRampHeight);
        const int bands = 6;
        const Quat tilt = Quat::euler(-pitch * 180.0f / 3.14159265f, 0, 0);
        for (int i = 0; i < bands; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) / bands;
            b.add(primitives::cube(), {0, kRampHeight * t + 0.03f, kRampLength * t}, tilt,
                  {width, 0.04f, slope / bands}, i % 2 ? white : red);
        }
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
