#include "scenes/assets/race_meshes.h"

#include <cmath>
#include <map>

#include "platform/render/primitives.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/assets/shared_mesh.h"

namespace kr::scenes::race {

const RaceLook& desertLook() {
    static const RaceLook look{
        "desert",
        {0.3f, 0.27f, 0.26f, 1}, {0.62f, 0.5f, 0.36f, 1}, {0.86f, 0.66f, 0.42f, 1}, {0.98f, 0.86f, 0.3f, 1},
        {0.55f, 0.5f, 0.45f, 1},
        {0.98f, 0.62f, 0.38f, 1}, {0.96f, 0.68f, 0.45f, 1}, {0.5f, 0.4f, 0.36f, 1}, {1.0f, 0.78f, 0.52f, 1},
        80, 520, 1.15f,
        {22, -40, 0},
        false,
        {{0.1f, 0.35f, 0.8f, 1}, {0.15f, 0.6f, 0.2f, 1}, {0.9f, 0.75f, 0.1f, 1}, {0.55f, 0.2f, 0.7f, 1},
         {0.1f, 0.1f, 0.12f, 1}},
    };
    return look;
}

const RaceLook& cityLook() {
    static const RaceLook look{
        "city",
        {0.14f, 0.15f, 0.18f, 1}, {0.32f, 0.33f, 0.36f, 1}, {0.24f, 0.26f, 0.3f, 1}, {0.9f, 0.92f, 0.98f, 1},
        {0.7f, 0.72f, 0.78f, 1},
        {0.1f, 0.13f, 0.3f, 1}, {0.16f, 0.18f, 0.34f, 1}, {0.3f, 0.32f, 0.45f, 1}, {0.62f, 0.7f, 1.0f, 1},
        40, 380, 0.8f,
        {55, 30, 0},
        true,
        {{0.9f, 0.45f, 0.05f, 1}, {0.05f, 0.75f, 0.75f, 1}, {0.85f, 0.1f, 0.5f, 1}, {0.9f, 0.9f, 0.92f, 1},
         {0.3f, 0.85f, 0.2f, 1}},
    };
    return look;
}

}  // namespace kr::scenes::race

namespace kr::scenes::meshes {
namespace {

using namespace race;

Quat deg(float x, float y, float z) { return Quat::euler(x, y, z); }

// Flat strip on y = h, cut into 20 m tiles: fog is worked out per vertex.
void ground(MeshBuilder& b, float x0, float x1, float z0, float z1, float h, Color c) {
    for (float z = z0; z < z1; z += 20) {
        float e = z + 20 < z1 ? z + 20 : z1;
        b.quad({x0, h, z}, {x0, h, e}, {x1, h, e}, {x1, h, z}, c);
    }
}

// A repeatable pseudo-random value in 0..1 from a position: scenery varies without a seed.
float jitter(float z, float salt) {
    float v = std::sin(z * 12.9898f + salt * 78.233f) * 43758.547f;
    return v - std::floor(v);
}

void desertScenery(MeshBuilder& b, const RaceLook& look) {
    Mesh cube = primitives::cube();
    Mesh rock = primitives::sphere(7, 5);
    Mesh stem = primitives::cylinder(8);
    const Color red{0.7f, 0.32f, 0.2f, 1}, cactus{0.25f, 0.5f, 0.25f, 1};
    for (float z = kRoadStart + 30; z < kRoadEnd; z += 70) {
        for (int side = 0; side < 2; ++side) {
            float s = side ? 1.0f : -1.0f;
            float base = side ? kRoadRight + 4 : kRoadLeft - 4;
            float x = base + s * (4 + 14 * jitter(z, static_cast<float>(side)));
            float h = 2 + 9 * jitter(z, 3.0f + static_cast<float>(side));
            b.add(cube, {x + s * 10, h / 2, z + 20}, deg(0, 30 * jitter(z, 5), 0), {8, h, 10}, red);  // mesa
            b.add(rock, {x, 0.4f, z}, {}, {2.5f, 1.4f, 2.0f}, look.shoulder);
            float cx = base + s * (1.5f + 2 * jitter(z, 7));
            b.add(stem, {cx, 1.2f, z + 35}, {}, {0.35f, 1.2f, 0.35f}, cactus);
            b.add(stem, {cx + 0.4f * s, 1.6f, z + 35}, deg(0, 0, 90), {0.22f, 0.3f, 0.22f}, cactus);
        }
    }
}

void cityScenery(MeshBuilder& b, const RaceLook& look) {
    Mesh cube = primitives::cube();
    const Color lamp{1.0f, 0.9f, 0.55f, 1}, window{1.0f, 0.85f, 0.45f, 1};
    for (float z = kRoadStart; z < kRoadEnd; z += 24) {
        for (int side = 0; side < 2; ++side) {
            float s = side ? 1.0f : -1.0f;
            float face = side ? kRoadRight + 7 : kRoadLeft - 7;
            float h = 12 + 40 * jitter(z, static_cast<float>(side));
            float w = 10 + 6 * jitter(z, 2.0f + static_cast<float>(side));
            float t = 0.25f + 0.2f * jitter(z, 9);
            Color wall{t, t + 0.02f, t + 0.08f, 1};
            b.add(cube, {face + s * w / 2, h / 2, z + 11}, {}, {w, h, 20}, wall);
            // A few lit windows on the face towards the road.
            for (float y = 3; y < h - 2; y += 4)
                if (jitter(z + y, 11.0f + static_cast<float>(side)) > 0.45f)
                    b.add(cube, {face - s * 0.05f, y, z + 5 + 10 * jitter(z, y)}, {}, {0.1f, 1.6f, 2.4f}, window);
        }
        if (static_cast<int>(z) % 48 == 0) {  // street lamps
            for (float x : {kRoadLeft - 1.2f, kRoadRight + 1.2f}) {
                b.add(cube, {x, 3, z}, {}, {0.15f, 6, 0.15f}, look.rail);
                b.add(cube, {x, 6.05f, z}, {}, {0.7f, 0.15f, 0.45f}, lamp);
            }
        }
    }
}

MeshPtr makeRaceRoad(const RaceLook& look) {
    MeshBuilder b("raceRoad_" + look.name);
    ground(b, kRoadLeft, kRoadRight, kRoadStart, kRoadEnd, 0, look.asphalt);
    ground(b, kRoadLeft - 1.5f, kRoadLeft, kRoadStart, kRoadEnd, -0.02f, look.shoulder);
    ground(b, kRoadRight, kRoadRight + 1.5f, kRoadStart, kRoadEnd, -0.02f, look.shoulder);
    ground(b, -80, kRoadLeft - 1.5f, kRoadStart, kRoadEnd, -0.05f, look.verge);
    ground(b, kRoadRight + 1.5f, 86, kRoadStart, kRoadEnd, -0.05f, look.verge);
    ground(b, kRoadLeft + 0.1f, kRoadLeft + 0.25f, kRoadStart, kRoadEnd, 0.005f, look.paint);
    ground(b, kRoadRight - 0.25f, kRoadRight - 0.1f, kRoadStart, kRoadEnd, 0.005f, look.paint);
    for (float z = kRoadStart; z < kRoadEnd; z += 12)
        for (int lane = 0; lane < 4; ++lane) {
            float x = kLanes[lane] + 1.0f;
            ground(b, x - 0.07f, x + 0.07f, z, z + 5, 0.005f, look.paint);
        }
    // The rails, in 20 m sections.
    Mesh cube = primitives::cube();
    for (float z = kRoadStart + 10; z < kRoadEnd; z += 20)
        for (float x : {kRailLeft, kRailRight}) b.add(cube, {x, 0.45f, z}, {}, {0.2f, 0.9f, 20}, look.rail);
    if (look.city) {
        cityScenery(b, look);
    } else {
        desertScenery(b, look);
    }
    return b.build();
}

MeshPtr makeFinishArch() {
    MeshBuilder b("finishArch");
    Mesh cube = primitives::cube();
    const float x0 = kRoadLeft - 0.8f, x1 = kRoadRight + 0.8f;
    Color post{0.9f, 0.12f, 0.1f, 1};
    b.add(cube, {x0, 3, 0}, {}, {0.5f, 6, 0.5f}, post);
    b.add(cube, {x1, 3, 0}, {}, {0.5f, 6, 0.5f}, post);
    const int squares = 22;
    const float step = (x1 - x0) / squares;
    for (int i = 0; i < squares; ++i)
        for (int row = 0; row < 2; ++row) {
            Color c = (i + row) % 2 ? Color::black() : Color::white();
            b.add(cube, {x0 + step * (static_cast<float>(i) + 0.5f), 5.4f + 0.5f * static_cast<float>(row), 0}, {},
                  {step, 0.5f, 0.15f}, c);
        }
    // The line on the road.
    for (int i = 0; i < squares; ++i)
        for (int row = 0; row < 2; ++row) {
            Color c = (i + row) % 2 ? Color::black() : Color::white();
            float x = kRoadLeft + (kRoadRight - kRoadLeft) * static_cast<float>(i) / squares;
            float w = (kRoadRight - kRoadLeft) / squares;
            b.quad({x, 0.01f, 0.5f * row}, {x, 0.01f, 0.5f * row + 0.5f}, {x + w, 0.01f, 0.5f * row + 0.5f},
                   {x + w, 0.01f, 0.5f * row}, c);
        }
    return b.build();
}

MeshPtr makeWreck() {
    MeshBuilder b("wreck");
    Mesh cube = primitives::cube();
    const Color burnt{0.16f, 0.12f, 0.1f, 1}, rust{0.45f, 0.22f, 0.1f, 1}, cone{1.0f, 0.45f, 0.05f, 1};
    // Lying on its side along the road: roof towards -x.
    b.add(cube, {0.1f, 0.6f, 0}, {}, {0.6f, 1.2f, 3.6f}, rust);
    b.add(cube, {-0.4f, 0.55f, -0.2f}, {}, {0.45f, 1.0f, 2.0f}, burnt);
    for (float z : {-1.2f, 1.2f})
        b.add(primitives::cylinder(10), {0.5f, 0.95f, z}, {}, {0.6f, 0.1f, 0.6f}, Color{0.06f, 0.06f, 0.06f, 1});
    for (float z : {-2.6f, 2.4f}) {
        b.add(primitives::cylinder(8), {0, 0.35f, z}, {}, {0.35f, 0.35f, 0.35f}, cone);
        b.add(cube, {0, 0.03f, z}, {}, {0.5f, 0.06f, 0.5f}, cone);
    }
    return b.build();
}

MeshPtr makeWheelSpokes() {
    MeshBuilder b("wheelSpokes");
    const Color chrome{0.85f, 0.86f, 0.9f, 1};
    for (float a : {0.0f, 60.0f, 120.0f})
        b.add(primitives::cube(), {}, deg(0, 0, a), {0.56f, 0.04f, 0.18f}, chrome);
    return b.build();
}

MeshPtr makeSmokePuff() {
    MeshBuilder b("smokePuff");
    b.add(primitives::sphere(8, 6), {}, {}, {0.5f, 0.4f, 0.5f}, Color{0.75f, 0.75f, 0.78f, 0.55f});
    return b.build();
}

}  // namespace

MeshPtr raceRoad(const race::RaceLook& look) {
    static std::map<std::string, MeshPtr> built;
    MeshPtr& slot = built[look.name];
    if (!slot) slot = makeRaceRoad(look);
    return slot;
}

KR_SHARED_MESH(finishArch, makeFinishArch)
KR_SHARED_MESH(wreck, makeWreck)
KR_SHARED_MESH(wheelSpokes, makeWheelSpokes)
KR_SHARED_MESH(smokePuff, makeSmokePuff)

}  // namespace kr::scenes::meshes
