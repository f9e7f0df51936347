/*
 * Builds the static scenery shown behind the menus out of flat quads and scaled cubes, plus
 * spheres for the hills. The public functions at the end keep finished meshes in static storage
 * and run the matching make function only when none is stored for the arguments. Flat parts are
 * layered by height, verges at -0.05, asphalt at 0, paint at 0.005 and chequers at 0.01, so
 * overlapping faces don't flicker.
 */
#include "scenes/assets/showcase_meshes.h"

#include <map>
#include <tuple>

#include "platform/render/primitives.h"

namespace kr::scenes::meshes {
namespace {

constexpr float kHalfWidth = 7.0f;
const Color kAsphalt{0.2f, 0.21f, 0.23f, 1};
const Color kPaint{0.95f, 0.93f, 0.85f, 1};
const Color kDash{0.95f, 0.8f, 0.2f, 1};
const Color kVerges[3] = {{0.26f, 0.46f, 0.22f, 1}, {0.45f, 0.4f, 0.26f, 1}, {0.3f, 0.38f, 0.3f, 1}};

// Flat strips cut into 20 m tiles: fog is worked out per vertex.
void strip(MeshBuilder& b, float x0, float x1, float length, float h, Color c) {
    // The last tile is cut at `length`: 50 gives 0 to 20, 20 to 40 and 40 to 50.
    for (float z = 0; z < length; z += 20) {
        const float e = z + 20 < length ? z + 20 : length;
        b.quad({x0, h, z}, {x0, h, e}, {x1, h, e}, {x1, h, z}, c);
    }
}

// `variant` must not be negative, because it indexes kVerges through % 3.
MeshPtr makeRoad(float length, int variant) {
    MeshBuilder b("showcaseRoad" + std::to_string(variant));
    strip(b, -kHalfWidth, kHalfWidth, length, 0, kAsphalt);
    strip(b, -80, -kHalfWidth, length, -0.05f, kVerges[variant % 3]);
    strip(b, kHalfWidth, 80, length, -0.05f, kVerges[variant % 3]);
    strip(b, -kHalfWidth + 0.2f, -kHalfWidth + 0.35f, length, 0.005f, kPaint);
    strip(b, kHalfWidth - 0.35f, kHalfWidth - 0.2f, length, 0.005f, kPaint);
    for (float z = 3; z + 5 < length; z += 12)
        b.quad({-0.1f, 0.005f, z}, {-0.1f, 0.005f, z + 5}, {0.1f, 0.005f, z + 5}, {0.1f, 0.005f, z}, kDash);
    Mesh cube = primitives::cube();
    const float side = variant == 1 ? -1.0f : 1.0f;
    // Starting at half the spacing keeps lamps 50 m apart across joins: a 100 m piece has them at
    // 25 and 75, the next at 125.
    for (float z = 25; z < length; z += 50) {
        const float x = side * (kHalfWidth + 1.0f);
        b.add(cube, {x, 3.5f, z}, {}, {0.15f, 7, 0.15f}, Color{0.3f, 0.3f, 0.33f, 1});
        b.add(cube, {x - side * 1.2f, 7, z}, {}, {2.4f, 0.15f, 0.3f}, Color{0.3f, 0.3f, 0.33f, 1});
        b.add(cube, {x - side * 2.2f, 6.85f, z}, {}, {0.6f, 0.1f, 0.3f}, Color{1, 0.92f, 0.6f, 1});
    }
    return b.build();
}

MeshPtr makeMarker() {
    MeshBuilder b("showcaseMarker");
    for (int i = 0; i < 14; ++i) {
        // Fourteen columns of 1 m span exactly twice kHalfWidth, so the two numbers must change
        // together.
        const float x = -kHalfWidth + static_cast<float>(i);
        for (int row = 0; row < 2; ++row) {
            const Color c = (i + row) % 2 ? Color{0.1f, 0.1f, 0.1f, 1} : kPaint;
            const float z = static_cast<float>(row) * 0.5f;
            b.quad({x, 0.01f, z}, {x, 0.01f, z + 0.5f}, {x + 1, 0.01f, z + 0.5f}, {x + 1, 0.01f, z}, c);
        }
    }
    return b.build();
}

MeshPtr makeBackground(float length, float groundY) {
    MeshBuilder b("showcaseBackground");
    Mesh cube = primitives::cube();
    Mesh hill = primitives::sphere(8, 5);
    int n = 0;
    // Sizes and colours depend only on n and the side, so a rebuild gives the same street. For n =
    // 1 the house at negative x is 4 + 2 * 2.5 = 9 m high, the other 4 m.
    for (float z = 10; z < length; z += 30, ++n) {
        for (float side : {-1.0f, 1.0f}) {
            // Low and set back: the garage sees them past its stand, and every pixel they
            // cover is drawn over the verge (llvmpipe pays for fill).
            const float h = 4.0f + static_cast<float>((n * 7 + (side > 0 ? 3 : 0)) % 5) * 2.5f;
            const float x = side * (30.0f + static_cast<float>(n % 3) * 5.0f);
            const Color wall = n % 2 ? Color{0.55f, 0.5f, 0.45f, 1} : Color{0.42f, 0.45f, 0.52f, 1};
            b.add(cube, {x, groundY + h / 2, z}, {}, {10, h, 14}, wall);
            b.add(cube, {x, groundY + h + 0.3f, z}, {}, {10.6f, 0.6f, 14.6f}, Color{0.35f, 0.18f, 0.14f, 1});
        }
        if (n % 2 == 0) b.add(hill, {-70, groundY, z}, {}, {40, 30, 40}, Color{0.2f, 0.32f, 0.2f, 1});
    }
    return b.build();
}

}  // namespace

// Shared per shape, built on first use.
MeshPtr showcaseRoad(float length, int variant) {
    static std::map<std::tuple<float, int>, MeshPtr> made;
    // A new key gets a null pointer here, and the reference lets the next line fill that entry in
    // place.
    MeshPtr& m = made[{length, variant}];
    if (!m) m = makeRoad(length, variant);
    return m;
}

MeshPtr showcaseMarker() {
    static const MeshPtr m = makeMarker();
    return m;
}

MeshPtr showcaseBackground(float length, float groundY) {
    static std::map<std::tuple<float, float>, MeshPtr> made;
    MeshPtr& m = made[{length, groundY}];
    if (!m) m = makeBackground(length, groundY);
    return m;
}

}  // namespace kr::scenes::meshes
