/*
 * Models the heavy bike and the separate parts of its tall rider out of scaled, turned and
 * coloured primitives. Each private maker collects its pieces in a MeshBuilder and returns the
 * built mesh, and the macros at the end publish them under their public names as shared meshes.
 * Pieces added without a colour keep the builder's default, which leaves them to the texture put
 * on the model.
 */
#include "scenes/assets/heavy_meshes.h"

#include "platform/render/primitives.h"
#include "scenes/assets/shared_mesh.h"

namespace kr::scenes::meshes {
namespace {

const Color kTyre{0.07f, 0.07f, 0.08f, 1};
const Color kChrome{0.78f, 0.8f, 0.84f, 1};
const Color kDark{0.14f, 0.14f, 0.16f, 1};
const Color kScreen{0.55f, 0.7f, 0.85f, 1};
const Color kLamp{1, 0.95f, 0.75f, 1};
const Color kTail{0.9f, 0.1f, 0.08f, 1};
const Color kSkin{0.9f, 0.7f, 0.56f, 1};
const Color kLeather{0.16f, 0.13f, 0.12f, 1};
const Color kTrousers{0.18f, 0.18f, 0.22f, 1};

// Angles are in degrees. Cylinders and capsules stand along y, so 90 about z lays one across the
// bike and 90 about x lays it lengthways.
Quat deg(float x, float y, float z) { return Quat::euler(x, y, z); }

MeshPtr makeHeavyBike() {
    MeshBuilder b("heavyBike");
    // Wheels 0.36 in radius and wide, 1.7 apart: longer and lower than the cruiser.
    for (float z : {0.85f, -0.85f}) {
        // The centre's height equals the radius, 0.36, so the tyres touch the ground at y = 0.
        b.add(primitives::cylinder(16), {0, 0.36f, z}, deg(0, 0, 90), {0.72f, 0.11f, 0.72f}, kTyre);
        // The hub is slightly wider than the tyre, 0.12 against 0.11, so it stands out on both
        // sides instead of being hidden inside.
        b.add(primitives::cylinder(10), {0, 0.36f, z}, deg(0, 0, 90), {0.34f, 0.12f, 0.34f}, kChrome);
    }
    b.add(primitives::cube(), {0, 0.62f, 0}, {}, {0.34f, 0.3f, 1.3f}, kDark);                   // frame and engine
    // At 0.46 the block is wider than the 0.34 frame and shows 0.06 on each side.
    b.add(primitives::cube(), {0, 0.55f, 0.15f}, {}, {0.46f, 0.26f, 0.42f}, kChrome);           // engine block
    // No colour is passed here, nor for the fairing and panniers: a vertex colour would tint the
    // paint texture.
    b.add(primitives::sphere(12, 8), {0, 0.9f, 0.3f}, {}, {0.46f, 0.3f, 0.75f});                // tank (paint)
    b.add(primitives::cube(), {0, 0.92f, 0.78f}, deg(-20, 0, 0), {0.62f, 0.42f, 0.42f});        // fairing (paint)
    b.add(primitives::cube(), {0, 1.2f, 0.9f}, deg(-35, 0, 0), {0.5f, 0.32f, 0.03f}, kScreen);  // wind screen
    b.add(primitives::sphere(8, 6), {0, 0.86f, 1.02f}, {}, {0.26f, 0.14f, 0.08f}, kLamp);       // headlamp
    b.add(primitives::cube(), {0, 0.86f, -0.35f}, {}, {0.4f, 0.12f, 0.7f}, kLeather);           // long seat
    // Mirrored pairs: the pipes scale the same x by 0.75, which puts them at 0.255 either side,
    // inboard of the panniers' centres.
    for (float x : {-0.34f, 0.34f}) {
        b.add(primitives::cube(), {x, 0.72f, -0.7f}, {}, {0.2f, 0.34f, 0.5f});  // panniers (paint)
        b.add(primitives::cylinder(8), {x * 0.75f, 0.36f, -0.55f}, deg(90, 0, 0), {0.1f, 0.5f, 0.1f},
              kChrome);  // pipes
    }
    // Far enough back to clear the panniers, which end at z = -0.7 - 0.25 = -0.95.
    b.add(primitives::cube(), {0, 0.86f, -1.0f}, {}, {0.5f, 0.08f, 0.06f}, kTail);                     // tail light bar
    b.add(primitives::cylinder(8), {0, 1.12f, 0.62f}, deg(0, 0, 90), {0.05f, 0.45f, 0.05f}, kChrome);  // bars
    return b.build();
}

// The origin is at the hips, with the rider upright and facing +z. The jacket takes no vertex
// colour, so its texture shows as it is.
MeshPtr makeTallRiderBody() {
    MeshBuilder b("tallRiderBody");
    // Lean and tall: torso 0.34 across, 0.65 high, head 1.15 over the hips.
    b.add(primitives::capsule(10, 6), {0, 0.5f, 0.08f}, deg(12, 0, 0), {0.38f, 0.42f, 0.28f});  // jacket (skin texture)
    b.add(primitives::cylinder(10), {0, 0.05f, 0}, {}, {0.36f, 0.12f, 0.34f}, kTrousers);       // hips on the seat
    b.add(primitives::sphere(12, 8), {0, 1.08f, 0.12f}, {}, {0.3f, 0.32f, 0.3f}, kSkin);        // head
    // Larger than the head in every direction, it covers nearly all of it.
    b.add(primitives::sphere(12, 8), {0, 1.12f, 0.1f}, {}, {0.36f, 0.36f, 0.4f}, kDark);        // full-face helmet
    // The visor's front, at z = 0.28 + 0.02, comes level with the foremost point of the helmet,
    // 0.1 + 0.2. Moved further back it would sink into the helmet.
    b.add(primitives::cube(), {0, 1.1f, 0.28f}, {}, {0.24f, 0.1f, 0.04f}, kScreen);             // visor
    return b.build();
}

// The shoulder is the origin, so turning the mesh swings the whole arm from there. Nothing is
// offset in x, which lets one model fit either side.
MeshPtr makeTallRiderArm() {
    MeshBuilder b("tallRiderArm");
    b.add(primitives::capsule(8, 4), {0, 0, 0.3f}, deg(90, 0, 0), {0.12f, 0.34f, 0.12f});  // sleeve
    b.add(primitives::sphere(6, 4), {0, 0, 0.66f}, {}, {0.12f, 0.12f, 0.12f}, kLeather);   // glove
    return b.build();
}

MeshPtr makeTallRiderLeg() {
    MeshBuilder b("tallRiderLeg");
    // The origin is the hip: the capsule's centre hangs 0.36 below it and a little ahead, tilted
    // by 25 degrees.
    b.add(primitives::capsule(8, 4), {0, -0.36f, 0.12f}, deg(25, 0, 0), {0.16f, 0.4f, 0.16f}, kTrousers);
    return b.build();
}

MeshPtr makeTallRiderFoot() {
    MeshBuilder b("tallRiderFoot");
    // Moved 0.06 forward, the boot reaches from z = -0.10 at the heel to 0.22 at the toe.
    b.add(primitives::cube(), {0, 0, 0.06f}, {}, {0.14f, 0.14f, 0.32f}, kLeather);
    return b.build();
}

}  // namespace

// The first name is the public function, the second the maker behind it. Callers share one mesh,
// so it must not be altered for a single rider or bike.
KR_SHARED_MESH(heavyBike, makeHeavyBike)
KR_SHARED_MESH(tallRiderBody, makeTallRiderBody)
KR_SHARED_MESH(tallRiderArm, makeTallRiderArm)
KR_SHARED_MESH(tallRiderLeg, makeTallRiderLeg)
KR_SHARED_MESH(tallRiderFoot, makeTallRiderFoot)

}  // namespace kr::scenes::meshes
