/*
 * Holds the colours, fog and light of the two race looks and builds the race's meshes from boxes,
 * cylinders, spheres and flat quads. raceStretch looks in its cache first and, on a miss, has
 * makeRaceStretch lay the ground strips, marks and rails, then the scenery that the look's city
 * flag selects, then the landmark of the kind. The smaller models depend on no look and go through
 * KR_SHARED_MESH. Scenery variation comes from positions alone, so building a piece again gives
 * the same shape.
 */
#include "scenes/assets/race_meshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/render/primitives.h"
#include "scenes/assets/shared_mesh.h"
#include "scenes/prefabs/race_layout.h"

namespace kr::scenes::race {

// The values are matched to RaceLook's fields by position alone, so a field added or moved there
// must be added or moved here and in cityLook too. The static is built on the first call and the
// reference stays good for the rest of the run.
const RaceLook& desertLook() {
    static const RaceLook look{
        "desert",
        {0.3f, 0.27f, 0.26f, 1},
        {0.62f, 0.5f, 0.36f, 1},
        {0.86f, 0.66f, 0.42f, 1},
        {0.98f, 0.86f, 0.3f, 1},
        {0.55f, 0.5f, 0.45f, 1},
        {0.98f, 0.62f, 0.38f, 1},
        {0.96f, 0.68f, 0.45f, 1},
        {0.5f, 0.4f, 0.36f, 1},
        {1.0f, 0.78f, 0.52f, 1},
        80,
        520,
        1.15f,
        {22, -40, 0},
        false,
        {{0.1f, 0.35f, 0.8f, 1},
         {0.15f, 0.6f, 0.2f, 1},
         {0.9f, 0.75f, 0.1f, 1},
         {0.55f, 0.2f, 0.7f, 1},
         {0.1f, 0.1f, 0.12f, 1}},
    };
    return look;
}

const RaceLook& cityLook() {
    static const RaceLook look{
        "city",
        {0.14f, 0.15f, 0.18f, 1},
        {0.32f, 0.33f, 0.36f, 1},
        {0.24f, 0.26f, 0.3f, 1},
        {0.9f, 0.92f, 0.98f, 1},
        {0.7f, 0.72f, 0.78f, 1},
        {0.1f, 0.13f, 0.3f, 1},
        {0.16f, 0.18f, 0.34f, 1},
        {0.3f, 0.32f, 0.45f, 1},
        {0.62f, 0.7f, 1.0f, 1},
        40,
        380,
        0.8f,
        {55, 30, 0},
        true,
        {{0.9f, 0.45f, 0.05f, 1},
         {0.05f, 0.75f, 0.75f, 1},
         {0.85f, 0.1f, 0.5f, 1},
         {0.9f, 0.9f, 0.92f, 1},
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
    // The last tile is cut short at z1: 0 to 50 gives tiles of 20, 20 and 10 m. An empty range
    // adds nothing.
    for (float z = z0; z < z1; z += 20) {
        float e = z + 20 < z1 ? z + 20 : z1;
        b.quad({x0, h, z}, {x0, h, e}, {x1, h, e}, {x1, h, z}, c);
    }
}

// A repeatable pseudo-random value in 0..1 from a position: scenery varies without a seed.
float jitter(float z, float salt) {
    // Scaling the sine up makes nearby inputs land far apart, and only the fraction is kept. floor
    // rounds downwards, so a negative v works too: -0.3 gives 0.7. The salt separates several
    // draws made at one z.
    float v = std::sin(z * 12.9898f + salt * 78.233f) * 43758.547f;
    return v - std::floor(v);
}

// `at` shifts the pseudo-random scenery, so that each stretch of road has its own.
void desertScenery(MeshBuilder& b, const RaceLook& look, float length, float at) {
    Mesh cube = primitives::cube();
    Mesh rock = primitives::sphere(7, 5);
    Mesh stem = primitives::cylinder(8);
    const Color red{0.7f, 0.32f, 0.2f, 1}, cactus{0.25f, 0.5f, 0.25f, 1};
    for (float z = 30; z < length; z += 70) {
        // j feeds only the pseudo-random draws; the models are placed by the plain z, which stays
        // relative to the stretch.
        const float j = z + at;
        for (int side = 0; side < 2; ++side) {
            // s points away from the road on either side, so one set of offsets serves both. The
            // rock ends up 8 to 22 m from the road's edge, the cactus 5.5 to 7.5 m.
            float s = side ? 1.0f : -1.0f;
            float base = side ? kRoadRight + 4 : kRoadLeft - 4;
            float x = base + s * (4 + 14 * jitter(j, static_cast<float>(side)));
            float h = 2 + 9 * jitter(j, 3.0f + static_cast<float>(side));
            b.add(cube, {x + s * 10, h / 2, z + 20}, deg(0, 30 * jitter(j, 5), 0), {8, h, 10}, red);  // mesa
            b.add(rock, {x, 0.4f, z}, {}, {2.5f, 1.4f, 2.0f}, look.shoulder);
            float cx = base + s * (1.5f + 2 * jitter(j, 7));
            b.add(stem, {cx, 1.2f, z + 35}, {}, {0.35f, 1.2f, 0.35f}, cactus);
            // The cactus arm: a short stem turned on its side, on the half away from the road.
            b.add(stem, {cx + 0.4f * s, 1.6f, z + 35}, deg(0, 0, 90), {0.22f, 0.3f, 0.22f}, cactus);
        }
    }
}

void cityScenery(MeshBuilder& b, const RaceLook& look, float length, float at) {
    Mesh cube = primitives::cube();
    const Color lamp{1.0f, 0.9f, 0.55f, 1}, window{1.0f, 0.85f, 0.45f, 1};
    int block = 0;
    // Buildings are 20 m deep at a pitch of 24 m, which leaves 4 m gaps. A length of 100 gives
    // blocks at 0, 24, 48 and 72; one at 96 would run past the end.
    for (float z = 0; z + 20 < length; z += 24, ++block) {
        const float j = z + at;
        for (int side = 0; side < 2; ++side) {
            float s = side ? 1.0f : -1.0f;
            float face = side ? kRoadRight + 7 : kRoadLeft - 7;
            float h = 12 + 40 * jitter(j, static_cast<float>(side));
            float w = 10 + 6 * jitter(j, 2.0f + static_cast<float>(side));
            float t = 0.25f + 0.2f * jitter(j, 9);
            Color wall{t, t + 0.02f, t + 0.08f, 1};
            // Centred half a width beyond the face, so a wider building grows away from the road
            // and the wall towards it stays 7 m from the edge. The windows rely on that: they
            // stand out 0.1 m from this plane.
            b.add(cube, {face + s * w / 2, h / 2, z + 11}, {}, {w, h, 20}, wall);
            // A few lit windows on the face towards the road.
            for (float y = 3; y < h - 2; y += 4)
                if (jitter(j + y, 11.0f + static_cast<float>(side)) > 0.45f)
                    b.add(cube, {face - s * 0.05f, y, z + 5 + 10 * jitter(j, y)}, {}, {0.1f, 1.6f, 2.4f}, window);
        }
        if (block % 2 == 0) {  // street lamps
            // Lamps stand at the start of every second block, 48 m apart, in the gap before the
            // wall begins at z + 1.
            for (float x : {kRoadLeft - 1.2f, kRoadRight + 1.2f}) {
                b.add(cube, {x, 3, z}, {}, {0.15f, 6, 0.15f}, look.rail);
                b.add(cube, {x, 6.05f, z}, {}, {0.7f, 0.15f, 0.45f}, lamp);
            }
        }
    }
}

// What tells the pieces apart when the builder lays them: a sign gantry over the road
// (kind 1) or a pair of hoardings beside it (kind 2); kind 0 is the plain road.
void landmark(MeshBuilder& b, const RaceLook& look, int kind, float length) {
    Mesh cube = primitives::cube();
    const float mid = length / 2;
    if (kind == 1) {
        const Color board{0.1f, 0.4f, 0.2f, 1}, text{0.92f, 0.92f, 0.9f, 1};
        for (float x : {kRoadLeft - 1.0f, kRoadRight + 1.0f})
            b.add(cube, {x, 3.5f, mid}, {}, {0.3f, 7, 0.3f}, look.rail);
        // The beam spans y 7.0 to 7.4, resting on the 7 m posts, and passes their outer sides by
        // 0.15 m at each end.
        b.add(cube, {(kRoadLeft + kRoadRight) / 2, 7.2f, mid}, {}, {kRoadRight - kRoadLeft + 2.6f, 0.4f, 0.4f},
              look.rail);
        b.add(cube, {(kRoadLeft + kRoadRight) / 2, 6.2f, mid - 0.3f}, {}, {6, 1.8f, 0.1f}, board);
        // Set in front of the board on the side towards z 0, so it is seen when driving towards
        // growing z.
        b.add(cube, {(kRoadLeft + kRoadRight) / 2, 6.2f, mid - 0.36f}, {}, {4.2f, 0.25f, 0.02f}, text);
    } else if (kind == 2) {
        const Color face[2] = {{0.95f, 0.3f, 0.2f, 1}, {0.2f, 0.55f, 0.95f, 1}};
        for (int side = 0; side < 2; ++side) {
            const float x = side ? kRoadRight + 6 : kRoadLeft - 6;
            // The hoardings stand 180 m apart around the middle, so a stretch must be longer than
            // that to hold both: at 200 m they are at 10 and 190.
            const float z = mid + (side ? 90.0f : -90.0f);
            b.add(cube, {x, 2.5f, z}, {}, {0.4f, 5, 0.4f}, look.rail);
            b.add(cube, {x, 6, z}, {}, {0.3f, 3, 8}, face[side]);
        }
    }
}

// One stretch of road in road coordinates (x across as in the world, z along from 0 to
// `length`): asphalt, lane marks, shoulders, verges, rails and the scenery of the look,
// in 20 m tiles for the fog.
MeshPtr makeRaceStretch(const RaceLook& look, float length, int kind) {
    MeshBuilder b("raceStretch_" + look.name + "_" + std::to_string(kind));
    // The strips lie at slightly different heights, paint above asphalt above shoulder above
    // verge, so that no two share a plane and flicker.
    ground(b, kRoadLeft, kRoadRight, 0, length, 0, look.asphalt);
    ground(b, kRoadLeft - 1.5f, kRoadLeft, 0, length, -0.02f, look.shoulder);
    ground(b, kRoadRight, kRoadRight + 1.5f, 0, length, -0.02f, look.shoulder);
    ground(b, -80, kRoadLeft - 1.5f, 0, length, -0.05f, look.verge);
    ground(b, kRoadRight + 1.5f, 86, 0, length, -0.05f, look.verge);
    ground(b, kRoadLeft + 0.1f, kRoadLeft + 0.25f, 0, length, 0.005f, look.paint);
    ground(b, kRoadRight - 0.25f, kRoadRight - 0.1f, 0, length, 0.005f, look.paint);
    // Marks of 5 m with 7 m gaps; one that would not fit whole is left out. At length 100 the last
    // runs from 84 to 89.
    for (float z = 0; z + 5 <= length; z += 12)
        for (int lane = 0; lane < 4; ++lane) {
            float x = kLanes[lane] + 1.0f;
            ground(b, x - 0.07f, x + 0.07f, z, z + 5, 0.005f, look.paint);
        }
    // The rails, in sections of at most 20 m that end with the stretch.
    Mesh cube = primitives::cube();
    for (float z = 0; z < length; z += 20) {
        const float e = std::min(z + 20, length);
        for (float x : {kRailLeft, kRailRight})
            b.add(cube, {x, 0.45f, (z + e) / 2}, {}, {0.2f, 0.9f, e - z}, look.rail);
    }
    // Kinds 0, 1 and 2 draw from positions 0, 1000 and 2000 on, so stretches shorter than 1000 m
    // do not repeat one another's scenery.
    const float at = 1000.0f * static_cast<float>(kind);
    if (look.city) {
        cityScenery(b, look, length, at);
    } else {
        desertScenery(b, look, length, at);
    }
    landmark(b, look, kind, length);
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
            // The half step centres each square in its share of the span, so the 22 squares run
            // exactly from post to post.
            b.add(cube, {x0 + step * (static_cast<float>(i) + 0.5f), 5.4f + 0.5f * static_cast<float>(row), 0}, {},
                  {step, 0.5f, 0.15f}, c);
        }
    // The line on the road.
    for (int i = 0; i < squares; ++i)
        for (int row = 0; row < 2; ++row) {
            Color c = (i + row) % 2 ? Color::black() : Color::white();
            float x = kRoadLeft + (kRoadRight - kRoadLeft) * static_cast<float>(i) / squares;
            float w = (kRoadRight - kRoadLeft) / squares;
            // At 0.01 the line lies above the lane paint at 0.005 and covers it where they cross.
            b.quad({x, 0.01f, 0.5f * row}, {x, 0.01f, 0.5f * row + 0.5f}, {x + w, 0.01f, 0.5f * row + 0.5f},
                   {x + w, 0.01f, 0.5f * row}, c);
        }
    return b.build();
}

// Striped barriers across the road and its shoulders at z 0: the laid road ends here.
MeshPtr makeRoadEnd() {
    MeshBuilder b("roadEnd");
    Mesh cube = primitives::cube();
    const Color red{0.85f, 0.1f, 0.08f, 1};
    const float x0 = kRoadLeft - 1.5f, x1 = kRoadRight + 1.5f;
    const int boards = 8;
    const float w = (x1 - x0) / boards;
    // Each board is 4% narrower than its share, which leaves a slit between neighbours, and the
    // colours swap from row to row.
    for (int i = 0; i < boards; ++i) {
        const float x = x0 + w * (static_cast<float>(i) + 0.5f);
        for (int row = 0; row < 2; ++row)
            b.add(cube, {x, 0.7f + 0.5f * static_cast<float>(row), 0}, {}, {w * 0.96f, 0.4f, 0.12f},
                  (i + row) % 2 ? Color::white() : red);
        b.add(cube, {x0 + w * static_cast<float>(i), 0.6f, 0.1f}, {}, {0.12f, 1.2f, 0.12f}, Color{0.3f, 0.3f, 0.3f, 1});
    }
    return b.build();
}

// Where the road meets the snow: white verges from z 0 on and a snow-capped range across
// the way 160 m on, which closes the view beyond the end of the road.
MeshPtr makeSnowRange() {
    MeshBuilder b("snowRange");
    const Color snow{0.94f, 0.96f, 1.0f, 1}, rock{0.42f, 0.44f, 0.5f, 1};
    // At -0.03 the snow lies over the stretch's own verges at -0.05 but still below the shoulders
    // at -0.02.
    ground(b, -80, kRoadLeft - 1.5f, 0, 240, -0.03f, snow);
    ground(b, kRoadRight + 1.5f, 86, 0, 240, -0.03f, snow);
    Mesh hill = primitives::sphere(12, 8);
    for (int i = 0; i < 9; ++i) {
        const float x = -170 + 42.0f * static_cast<float>(i) + 12 * jitter(static_cast<float>(i), 1);
        const float h = 50 + 45 * jitter(static_cast<float>(i), 2);
        const float z = 170 + 50 * jitter(static_cast<float>(i), 3);
        // Centred on y 0, so the lower half is underground and only a dome shows. The cap sits 4 m
        // nearer the road and high up: for h 50 its centre is at y 36.
        b.add(hill, {x, 0, z}, {}, {70, 2 * h, 60}, rock);
        b.add(hill, {x, h * 0.72f, z - 4}, {}, {40, h * 0.62f, 34}, snow);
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
    // With the car on its side the axles stand upright, as an unturned cylinder does, so the
    // wheels need no rotation.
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
    // Each bar passes through the centre, so three bars 60 degrees apart make six evenly spaced
    // spokes.
    for (float a : {0.0f, 60.0f, 120.0f}) b.add(primitives::cube(), {}, deg(0, 0, a), {0.56f, 0.04f, 0.18f}, chrome);
    return b.build();
}

MeshPtr makeSmokePuff() {
    MeshBuilder b("smokePuff");
    b.add(primitives::sphere(8, 6), {}, {}, {0.5f, 0.4f, 0.5f}, Color{0.75f, 0.75f, 0.78f, 0.55f});
    return b.build();
}

}  // namespace

MeshPtr raceStretch(const race::RaceLook& look, float length, int kind) {
    static std::map<std::string, MeshPtr> built;
    // The key joins name, kind and length, as in "desert_1_240.000000", so looks that differ must
    // have different names or the first one built is returned for both. Entries are never removed,
    // and the map has no lock, so calls must not overlap.
    MeshPtr& slot = built[look.name + "_" + std::to_string(kind) + "_" + std::to_string(length)];
    if (!slot) slot = makeRaceStretch(look, length, kind);
    return slot;
}

// These builders take no arguments; raceStretch does, and so keeps a cache of its own.
KR_SHARED_MESH(finishArch, makeFinishArch)
KR_SHARED_MESH(wreck, makeWreck)
KR_SHARED_MESH(roadEnd, makeRoadEnd)
KR_SHARED_MESH(snowRange, makeSnowRange)
KR_SHARED_MESH(wheelSpokes, makeWheelSpokes)
KR_SHARED_MESH(smokePuff, makeSmokePuff)

}  // namespace kr::scenes::meshes
