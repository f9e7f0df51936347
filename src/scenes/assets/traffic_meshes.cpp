#include "scenes/assets/traffic_meshes.h"

#include <string>

#include "platform/render/primitives.h"
#include "scenes/assets/shared_mesh.h"

namespace kr::scenes::meshes {
namespace {

const Color kTyre{0.08f, 0.08f, 0.09f, 1};
const Color kHub{0.75f, 0.76f, 0.8f, 1};
const Color kGlass{0.35f, 0.45f, 0.55f, 1};
const Color kWood{0.62f, 0.43f, 0.22f, 1};
const Color kWoodDark{0.42f, 0.28f, 0.13f, 1};

Quat deg(float x, float y, float z) { return Quat::euler(x, y, z); }

// Upright geometry laid on its back, so the spawner's turn stands it up on the ground.
// The pivot ends up 0.15 above the ground, so upright the ground is at y -0.15.
MeshPtr lying(const std::string& name, MeshBuilder& upright) {
    MeshPtr up = upright.build();
    MeshBuilder b(name);
    b.add(up, {}, deg(90, 0, 0));
    return b.build();
}

// A unit cube without the faces whose outward normals are in `dropped`.
Mesh boxWithout(std::initializer_list<Vec3> dropped) {
    Mesh cube = primitives::cube();
    MeshBuilder b("box");
    for (size_t f = 0; f + 3 < cube.positions.size(); f += 4) {  // four corners a face
        Vec3 n = cube.normals[f];
        bool drop = false;
        for (Vec3 d : dropped) drop = drop || dot(n, d) > 0.9f;
        if (!drop) b.quad(cube.positions[f], cube.positions[f + 1], cube.positions[f + 2], cube.positions[f + 3]);
    }
    return *b.build();
}

// Beyond about 150 m a car is a handful of pixels, seen from behind and a little above:
// its body, and a cabin painted but for its sides, the windows' glass (the windows sit
// behind the cabin's painted ends). The lights and the sills are then well under a pixel
// tall, and nothing else shows.
MeshPtr makeCarShellCoarse() {
    const Vec3 down = Vec3::down(), left = Vec3::left(), right = Vec3::right();
    MeshBuilder b("carShellCoarse");
    b.add(boxWithout({down}), {0, 0.62f, 0}, {}, {1.76f, 0.62f, 4.1f});                    // body: painted
    b.add(boxWithout({left, right, down}), {0, 1.17f, -0.25f}, {}, {1.58f, 0.48f, 2.1f});  // cabin: painted
    b.add(boxWithout({Vec3::up(), down, Vec3::forward(), Vec3::back()}), {0, 1.17f, -0.25f}, {}, {1.58f, 0.48f, 2.1f},
          kGlass);  // the cabin's sides: the windows
    return b.build();
}

// The body, cabin and lights are boxes sunk into each other; faces wholly inside a
// neighbour never show and are left out: the body's floor (inside the sills), the
// cabin's floor (inside the body), the backs of the lights (inside the body). Beyond
// about 60 m on a 720-line screen a stand-in drops what is thinner than a quarter of a
// pixel there: the 2 cm rims round the lights, the windows' ends and top and the sills'
// top (each a 2 cm strip), so each light is its face alone, and the underside, which a
// camera above the road never sees on a car that far.
MeshPtr makeCarShell() {
    const Color sill{0.15f, 0.15f, 0.16f, 1}, head{1, 0.97f, 0.8f, 1}, tail{0.85f, 0.08f, 0.06f, 1};
    const Vec3 up = Vec3::up(), down = Vec3::down(), fw = Vec3::forward(), back = Vec3::back();
    auto shell = [&](const char* name, bool far) {
        MeshBuilder b(name);
        Mesh cube = primitives::cube();
        b.add(boxWithout({down}), {0, 0.62f, 0}, {}, {1.76f, 0.62f, 4.1f});      // body: painted
        b.add(boxWithout({down}), {0, 1.16f, -0.25f}, {}, {1.56f, 0.5f, 2.1f});  // cabin roof: painted
        b.add(far ? boxWithout({up, down, fw, back}) : cube, {0, 1.13f, -0.25f}, {}, {1.6f, 0.38f, 2.0f},
              kGlass);  // windows round the cabin
        b.add(far ? boxWithout({up, down}) : cube, {0, 0.38f, 0}, {}, {1.8f, 0.16f, 4.16f}, sill);  // sills and bumpers
        for (float x : {-0.62f, 0.62f}) {
            b.add(boxWithout(far ? std::initializer_list<Vec3>{up, down, Vec3::left(), Vec3::right(), back}
                                 : std::initializer_list<Vec3>{back}),
                  {x, 0.7f, 2.05f}, {}, {0.32f, 0.14f, 0.04f}, head);  // headlights
            b.add(boxWithout(far ? std::initializer_list<Vec3>{up, down, Vec3::left(), Vec3::right(), fw}
                                 : std::initializer_list<Vec3>{fw}),
                  {x, 0.72f, -2.05f}, {}, {0.34f, 0.14f, 0.04f}, tail);  // tail lights
        }
        return b;
    };
    MeshBuilder near = shell("carShell", false);
    return near.lod(shell("carShellFar", true).build(), 0.1f).lod(makeCarShellCoarse(), 0.24f).build();
}

// Two wheels on an axle; `along` turns the cylinder's own y onto the axle. A car further
// off has plainer wheels: from about 37 m (6 cm a pixel on a 720-line screen, a wheel some
// 11 pixels tall and its 10 cm hub bar under two) eight sides and no hub bars; from about
// 150 m, where a wheel is under three pixels, a box.
MeshPtr makeAxle(const char* name, Quat along, Vec3 axis) {
    auto axle = [&](const std::string& n, const Mesh& wheel, Vec3 wheelScale, bool hubs) {
        MeshBuilder b(n);
        for (float s : {-0.85f, 0.85f}) {
            b.add(wheel, axis * s, along, wheelScale, kTyre);
            // A hub bar across the wheel face, so the spin shows.
            if (hubs)
                b.add(primitives::cube(), axis * (s + (s > 0 ? 0.13f : -0.13f)), along, {0.5f, 0.02f, 0.1f}, kHub);
        }
        return b;
    };
    const Vec3 round{0.66f, 0.12f, 0.66f};
    MeshBuilder near = axle(name, primitives::cylinder(14), round, true);
    return near.lod(axle(std::string(name) + "Far", primitives::cylinder(8), round, false).build(), 0.06f)
        .lod(axle(std::string(name) + "Coarse", primitives::cube(), {0.6f, 0.24f, 0.6f}, false).build(), 0.24f)
        .build();
}

MeshPtr makeBarrier() {
    MeshBuilder b("barrierUpright");
    Mesh cube = primitives::cube();
    const int blocks = 5;
    for (int i = 0; i < blocks; ++i) {
        Color c = i % 2 ? Color::white() : Color{0.85f, 0.1f, 0.08f, 1};
        b.add(cube, {-0.9f + 0.45f * static_cast<float>(i), 0.35f, 0}, {}, {0.45f, 0.9f, 0.5f}, c);
    }
    b.add(cube, {0, -0.12f, 0}, {}, {2.3f, 0.06f, 0.8f}, Color{0.3f, 0.3f, 0.32f, 1});  // feet
    return lying("roadBarrier", b);
}

MeshPtr makeCones() {
    MeshBuilder b("conesUpright");
    Mesh cone = primitives::cylinder(10);
    for (float x : {-0.7f, 0.0f, 0.7f}) {
        b.add(primitives::cube(), {x, -0.13f, 0}, {}, {0.42f, 0.04f, 0.42f}, Color{0.1f, 0.1f, 0.1f, 1});
        // Stacked discs that narrow upwards: orange with a white band.
        for (int k = 0; k < 6; ++k) {
            float w = 0.36f - 0.05f * static_cast<float>(k);
            Color c = k == 3 ? Color::white() : Color{1, 0.45f, 0.05f, 1};
            b.add(cone, {x, -0.08f + 0.12f * static_cast<float>(k), 0}, {}, {w, 0.06f, w}, c);
        }
    }
    return lying("trafficCones", b);
}

MeshPtr makeCrate() {
    MeshBuilder b("crateUpright");
    Mesh cube = primitives::cube();
    b.add(cube, {0, 0.55f, 0}, {}, {1.4f, 1.4f, 1.4f}, kWood);
    for (float s : {-1.0f, 1.0f}) {  // dark battens across the front and back faces
        b.add(cube, {0, 0.55f, s * 0.71f}, deg(0, 0, 45), {1.7f, 0.14f, 0.04f}, kWoodDark);
        b.add(cube, {0, 0.55f, s * 0.71f}, deg(0, 0, -45), {1.7f, 0.14f, 0.04f}, kWoodDark);
    }
    return lying("woodenCrate", b);
}

MeshPtr makeSplinter() {
    MeshBuilder b("crateSplinter");
    b.add(primitives::cube(), {}, {}, {0.6f, 0.12f, 0.2f}, kWood);
    b.add(primitives::cube(), {0.1f, 0.065f, 0}, {}, {0.3f, 0.02f, 0.21f}, kWoodDark);
    return b.build();
}

}  // namespace

KR_SHARED_MESH(carShell, makeCarShell)
KR_SHARED_MESH(roadBarrier, makeBarrier)
KR_SHARED_MESH(trafficCones, makeCones)
KR_SHARED_MESH(woodenCrate, makeCrate)
KR_SHARED_MESH(crateSplinter, makeSplinter)

MeshPtr carAxleZ() {
    static const MeshPtr slot = makeAxle("carAxleZ", deg(90, 0, 0), Vec3::forward());
    return slot;
}
MeshPtr carAxleY() {
    static const MeshPtr slot = makeAxle("carAxleY", Quat::identity(), Vec3::up());
    return slot;
}

}  // namespace kr::scenes::meshes
