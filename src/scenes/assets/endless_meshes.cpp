#include "scenes/assets/endless_meshes.h"

#include <string>
#include <vector>

#include "platform/render/primitives.h"
#include "scenes/assets/shared_mesh.h"

namespace kr::scenes::meshes {
namespace {

const Color kAsphalt{0.22f, 0.23f, 0.25f, 1};
const Color kShoulder{0.45f, 0.42f, 0.36f, 1};
const Color kGrass{0.28f, 0.52f, 0.24f, 1};
const Color kPaint{0.95f, 0.93f, 0.85f, 1};
const Color kChrome{0.8f, 0.82f, 0.86f, 1};
const Color kTyre{0.08f, 0.08f, 0.09f, 1};
const Color kSkin{0.93f, 0.72f, 0.58f, 1};
const Color kJeans{0.2f, 0.28f, 0.5f, 1};
const Color kShirt{0.92f, 0.86f, 0.74f, 1};  // light, so a garage skin texture still reads true

Quat deg(float x, float y, float z) { return Quat::euler(x, y, z); }

// A flat strip on y = h spanning x0..x1, z0..z1, facing up (clockwise seen from above).
// Cut into 20 m tiles: fog is worked out per vertex, so a quad whose corners all lie far
// away would be fogged right under the camera.
void ground(MeshBuilder& b, float x0, float x1, float z0, float z1, float h, Color c) {
    for (float z = z0; z < z1; z += 20) {
        float e = z + 20 < z1 ? z + 20 : z1;
        b.quad({x0, h, z}, {x0, h, e}, {x1, h, e}, {x1, h, z}, c);
    }
}

// Rider and bike come with stand-ins for distant copies: a middle cut where a pixel spans
// 3.5 cm (beyond about 22 m on a 720-line screen at the chase camera's 60 degrees), and
// for the body and bike a far one from 12 cm (about 75 m). Each round part gets the fewest
// sides and rings that keep its outline within half a pixel of the near cut where its
// stand-in starts, and never more than 3.5 cm (a part of radius r cut into n sides strays
// r * (1 - cos(pi / n))); rings come in even numbers so the widest ring stays. The near
// cut is seen from about 6 m (the chase camera, ~1 cm a pixel) and 7 m (the garage stand,
// ~0.8 cm a pixel), where its body and wheels already stray about a pixel: it keeps its sides.
constexpr float kRiderMiddlePixel = 0.035f;
constexpr float kRiderFarPixel = 0.12f;

enum class Cut { Near, Middle, Far };

// Segments and rings of a round part in each cut.
struct Round {
    int segments, rings;
};
Round pick(Cut cut, Round near, Round middle, Round far) {
    return cut == Cut::Near ? near : cut == Cut::Middle ? middle : far;
}
int pick(Cut cut, int near, int middle, int far) { return cut == Cut::Near ? near : cut == Cut::Middle ? middle : far; }
Mesh sphere(Round r) { return primitives::sphere(r.segments, r.rings); }
Mesh capsule(Round r) { return primitives::capsule(r.segments, r.rings); }

// Spheres and capsules close each pole with a fan of zero-area triangles (two corners at
// the pole); they never cover a pixel but still cost the vertex stage and set-up.
MeshPtr withoutSlivers(MeshBuilder& b) {
    Mesh& m = b.mesh();
    std::vector<uint32_t> kept;
    kept.reserve(m.indices.size());
    auto same = [&](uint32_t i, uint32_t j) { return (m.positions[i] - m.positions[j]).sqrMagnitude() < 1e-12f; };
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        uint32_t a = m.indices[t], c = m.indices[t + 1], d = m.indices[t + 2];
        if (same(a, c) || same(c, d) || same(a, d)) continue;
        kept.insert(kept.end(), {a, c, d});
    }
    m.indices.swap(kept);
    return b.build();
}

// The near cut carrying its middle stand-in and, with `far`, the far one too.
MeshPtr withStandIns(MeshBuilder (*make)(const char*, Cut), const std::string& name, bool far) {
    MeshBuilder near = make(name.c_str(), Cut::Near), middle = make((name + "Middle").c_str(), Cut::Middle);
    near.lod(withoutSlivers(middle), kRiderMiddlePixel);
    if (far) {
        MeshBuilder farCut = make((name + "Far").c_str(), Cut::Far);
        near.lod(withoutSlivers(farCut), kRiderFarPixel);
    }
    return withoutSlivers(near);
}

MeshBuilder riderBody(const char* name, Cut cut) {
    MeshBuilder b(name);
    // Belly about 0.4 across, head and helmet 0.2, hips 0.3.
    Mesh belly = sphere(pick(cut, {14, 9}, {12, 6}, {8, 4}));
    Mesh head = sphere(pick(cut, {14, 9}, {8, 4}, {6, 4}));
    b.add(belly, {0, 0.45f, 0.05f}, {}, {0.78f, 0.85f, 0.7f}, kShirt);  // belly and chest
    b.add(primitives::cylinder(pick(cut, 10, 10, 8)), {0, 0.05f, 0.1f}, {}, {0.6f, 0.12f, 0.55f},
          kJeans);                                                                          // hips on the seat
    b.add(head, {0, 1.02f, 0}, {}, {0.36f, 0.38f, 0.38f}, kSkin);                           // head
    b.add(head, {0, 1.1f, 0.02f}, {}, {0.4f, 0.3f, 0.42f}, Color{0.12f, 0.12f, 0.14f, 1});  // helmet
    b.add(primitives::cube(), {0, 1.02f, -0.17f}, {}, {0.26f, 0.08f, 0.04f}, Color{0.1f, 0.1f, 0.1f, 1});  // visor
    return b;
}

MeshPtr makeRiderBody() { return withStandIns(riderBody, "riderBody", true); }

MeshBuilder riderArm(const char* name, Cut cut) {
    MeshBuilder b(name);
    // Sleeve and glove about 0.08 in radius.
    b.add(capsule(pick(cut, {8, 5}, {5, 4}, {5, 4})), {0, 0, -0.28f}, deg(90, 0, 0), {0.16f, 0.3f, 0.16f});
    b.add(sphere(pick(cut, {8, 6}, {5, 3}, {5, 3})), {0, 0, -0.6f}, {}, {0.15f, 0.15f, 0.15f},
          Color{0.1f, 0.1f, 0.1f, 1});  // glove
    return b;
}

MeshPtr makeRiderArm() { return withStandIns(riderArm, "riderArm", false); }

MeshBuilder riderLeg(const char* name, Cut cut) {
    MeshBuilder b(name);
    b.add(capsule(pick(cut, {8, 5}, {6, 4}, {6, 4})), {0, -0.3f, -0.1f}, deg(-20, 0, 0), {0.2f, 0.3f, 0.2f}, kJeans);
    b.add(primitives::cube(), {0, -0.6f, -0.25f}, {}, {0.16f, 0.14f, 0.3f}, Color{0.15f, 0.1f, 0.06f, 1});  // boot
    return b;
}

MeshPtr makeRiderLeg() { return withStandIns(riderLeg, "riderLeg", false); }

MeshBuilder bike(const char* name, Cut cut) {
    MeshBuilder b(name);
    // Wheels 0.33 in radius, hubs 0.15, tank up to 0.31, lamp 0.09.
    Mesh wheel = primitives::cylinder(pick(cut, 16, 12, 8)), hub = primitives::cylinder(pick(cut, 16, 8, 6));
    Mesh thin = primitives::cylinder(pick(cut, 8, 4, 4));  // forks, bars, pipes: a few cm across
    for (float z : {-0.78f, 0.72f}) {
        b.add(wheel, {0, -0.12f, z}, deg(0, 0, 90), {0.66f, 0.07f, 0.66f}, kTyre);
        b.add(hub, {0, -0.12f, z}, deg(0, 0, 90), {0.3f, 0.08f, 0.3f}, kChrome);  // hubs
    }
    b.add(primitives::cube(), {0, 0.05f, 0}, {}, {0.28f, 0.22f, 1.2f});  // frame (skin colour)
    b.add(sphere(pick(cut, {12, 8}, {12, 6}, {8, 4})), {0, 0.25f, -0.3f}, {}, {0.38f, 0.28f, 0.62f});     // tank
    b.add(primitives::cube(), {0, 0.2f, 0.35f}, {}, {0.36f, 0.1f, 0.5f}, Color{0.12f, 0.08f, 0.06f, 1});  // seat
    b.add(thin, {0, 0.2f, -0.7f}, deg(25, 0, 0), {0.06f, 0.3f, 0.06f}, kChrome);                          // forks
    b.add(thin, {0, 0.55f, -0.72f}, deg(0, 0, 90), {0.05f, 0.42f, 0.05f}, kChrome);                       // bars
    b.add(sphere(pick(cut, {8, 6}, {6, 4}, {4, 4})), {0, 0.45f, -0.86f}, {}, {0.18f, 0.18f, 0.1f},
          Color{1, 0.95f, 0.7f, 1});  // lamp
    for (float x : {-0.2f, 0.2f})
        b.add(thin, {x, -0.12f, 0.45f}, deg(90, 0, 0), {0.08f, 0.4f, 0.08f}, kChrome);  // pipes
    b.add(primitives::cube(), {0, -0.05f, -0.15f}, {}, {0.32f, 0.26f, 0.3f}, kChrome);  // engine block
    return b;
}

MeshPtr makeBike() { return withStandIns(bike, "harley", true); }

MeshPtr makePistol() {
    MeshBuilder b("pistol");
    Color gun{0.12f, 0.12f, 0.13f, 1};
    b.add(primitives::cube(), {0, 0, -0.08f}, {}, {0.05f, 0.07f, 0.25f}, gun);
    b.add(primitives::cube(), {0, -0.07f, 0.02f}, deg(15, 0, 0), {0.045f, 0.12f, 0.06f}, gun);
    return b.build();
}

MeshPtr makeFlame() {
    MeshBuilder b("flame");
    b.add(primitives::capsule(8, 4), {0, 0, 0.3f}, deg(90, 0, 0), {0.12f, 0.25f, 0.12f}, Color{1, 0.55f, 0.1f, 1});
    b.add(primitives::capsule(8, 4), {0, 0, 0.2f}, deg(90, 0, 0), {0.07f, 0.15f, 0.07f}, Color{0.4f, 0.7f, 1, 1});
    return b.build();
}

MeshPtr makeShadow() {
    MeshBuilder b("shadowDisc");
    b.add(primitives::cylinder(16), {0, 0, 0}, {}, {0.9f, 0.005f, 2.4f}, Color{0, 0, 0, 0.45f});
    return b.build();
}

MeshPtr makeHealthMark() {
    MeshBuilder b("healthMark");
    b.add(primitives::quad(), {0, 0, 0}, {}, {0.8f, 0.2f, 1}, Color::white());
    return b.build();
}

MeshPtr makeWheel() {
    MeshBuilder b("wheel");
    b.add(primitives::cylinder(12), {0, 0, 0}, deg(90, 0, 0), {0.6f, 0.06f, 0.6f}, kTyre);  // axle along own z
    return b.build();
}

constexpr float kLength = 1240.0f, kLeft = -0.6f, kRight = 6.4f;

MeshPtr makeRoadPiece() {
    MeshBuilder b("roadPiece");
    ground(b, kLeft, kRight, 0, kLength, 0, kAsphalt);
    ground(b, kLeft - 1.2f, kLeft, 0, kLength, -0.02f, kShoulder);
    ground(b, kRight, kRight + 1.2f, 0, kLength, -0.02f, kShoulder);
    ground(b, -60, kLeft - 1.2f, 0, kLength, -0.05f, kGrass);
    ground(b, kRight + 1.2f, 66, 0, kLength, -0.05f, kGrass);
    // Edge lines, and dashed lane marks between the three lanes.
    ground(b, kLeft + 0.1f, kLeft + 0.22f, 0, kLength, 0.005f, kPaint);
    ground(b, kRight - 0.22f, kRight - 0.1f, 0, kLength, 0.005f, kPaint);
    const float laneW = (kRight - kLeft) / 3;
    for (float z = 2; z < kLength; z += 12)
        for (int lane = 1; lane <= 2; ++lane) {
            float x = kLeft + laneW * static_cast<float>(lane);
            ground(b, x - 0.07f, x + 0.07f, z, z + 5, 0.005f, kPaint);
        }
    // Roadside: reflector posts every 25 m, trees every 40 m on both sides.
    Mesh cube = primitives::cube();
    Mesh cone = primitives::sphere(7, 5);
    for (float z = 10; z < kLength; z += 25)
        for (float x : {kLeft - 1.6f, kRight + 1.6f}) b.add(cube, {x, 0.5f, z}, {}, {0.1f, 1.0f, 0.1f}, kPaint);
    for (float z = 20; z < kLength; z += 40) {
        float sway = static_cast<float>(static_cast<int>(z) % 7);
        for (float x : {kLeft - 7.0f - sway, kRight + 6.0f + sway}) {
            b.add(cube, {x, 1.0f, z}, {}, {0.3f, 2.0f, 0.3f}, Color{0.35f, 0.24f, 0.14f, 1});
            b.add(cone, {x, 3.2f, z}, {}, {2.4f, 3.0f, 2.4f}, Color{0.18f, 0.42f, 0.2f, 1});
        }
    }
    return b.build();
}

MeshPtr makeTunnel() {
    MeshBuilder b("tunnel");
    Color wall{0.55f, 0.55f, 0.58f, 1}, roof{0.38f, 0.38f, 0.4f, 1};
    Mesh cube = primitives::cube();
    for (float z = 10; z < kLength; z += 20) {  // in 20 m sections, for the per-vertex fog
        b.add(cube, {kLeft - 1.6f, 3, z}, {}, {0.6f, 6, 20}, wall);
        b.add(cube, {kRight + 1.6f, 3, z}, {}, {0.6f, 6, 20}, wall);
        b.add(cube, {(kLeft + kRight) / 2, 6.2f, z}, {}, {kRight - kLeft + 4, 0.4f, 20}, roof);
    }
    for (float z = 15; z < kLength; z += 30)  // ceiling lamps
        b.add(cube, {(kLeft + kRight) / 2, 5.95f, z}, {}, {1.5f, 0.1f, 0.4f}, Color{1, 0.95f, 0.75f, 1});
    return b.build();
}

// Built in the gate's own frame: own z across the road (world +x once turned), own x along it.
MeshPtr makeTimeGate() {
    MeshBuilder b("timeGate");
    const float across0 = kLeft - 0.6f - 2.46643f, across1 = kRight + 0.6f - 2.46643f;
    Mesh cube = primitives::cube();
    Color post{0.85f, 0.1f, 0.1f, 1};
    b.add(cube, {0, 2.6f, across0}, {}, {0.35f, 5.2f, 0.35f}, post);
    b.add(cube, {0, 2.6f, across1}, {}, {0.35f, 5.2f, 0.35f}, post);
    const int squares = 16;
    const float step = (across1 - across0) / squares;
    for (int i = 0; i < squares; ++i)
        for (int row = 0; row < 2; ++row) {
            Color c = (i + row) % 2 ? Color::black() : Color::white();
            b.add(cube, {0, 4.7f + 0.4f * static_cast<float>(row), across0 + step * (static_cast<float>(i) + 0.5f)}, {},
                  {0.12f, 0.4f, step}, c);
        }
    return b.build();
}

MeshPtr makeCar() {
    MeshBuilder b("car");
    Mesh cube = primitives::cube();
    b.add(cube, {0, 0.55f, 0}, {}, {1.7f, 0.6f, 4.0f});
    b.add(cube, {0, 1.05f, -0.2f}, {}, {1.5f, 0.5f, 2.0f}, Color{0.6f, 0.75f, 0.85f, 1});
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.3f, 1.3f})
            b.add(primitives::cylinder(12), {x, 0.33f, z}, deg(0, 0, 90), {0.66f, 0.12f, 0.66f}, kTyre);
    return b.build();
}

MeshPtr makeFireball() {
    MeshBuilder b("fireball");
    b.add(primitives::sphere(10, 7), {0, 0.8f, 0}, {}, {2.2f, 1.8f, 2.2f}, Color{1, 0.5f, 0.1f, 0.85f});
    b.add(primitives::sphere(8, 6), {0, 1.0f, 0}, {}, {1.2f, 1.1f, 1.2f}, Color{1, 0.9f, 0.4f, 0.9f});
    return b.build();
}

}  // namespace

KR_SHARED_MESH(riderBody, makeRiderBody)
KR_SHARED_MESH(riderArm, makeRiderArm)
KR_SHARED_MESH(riderLeg, makeRiderLeg)
KR_SHARED_MESH(bike, makeBike)
KR_SHARED_MESH(pistol, makePistol)
KR_SHARED_MESH(flame, makeFlame)
KR_SHARED_MESH(shadowDisc, makeShadow)
KR_SHARED_MESH(roadPiece, makeRoadPiece)
KR_SHARED_MESH(tunnel, makeTunnel)
KR_SHARED_MESH(timeGate, makeTimeGate)
KR_SHARED_MESH(car, makeCar)
KR_SHARED_MESH(fireball, makeFireball)
KR_SHARED_MESH(healthMark, makeHealthMark)
KR_SHARED_MESH(wheel, makeWheel)

}  // namespace kr::scenes::meshes
