/*
 * Builds the sounds and meshes of the endless gun from simple parts. Each sound is a recipe in a
 * table keyed by clip name: mix lays its parts over each other, concat plays them one after
 * another, and only recipes whose name is still missing are run. The meshes are put together from
 * primitives by private makers, which the macros at the end turn into the public functions.
 */
#include "scenes/assets/gun_assets.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "platform/render/primitives.h"
#include "scenes/assets/shared_mesh.h"
#include "scenes/assets/sound_levels.h"

namespace kr::scenes::gun {

void registerGunSounds(Audio& audio) {
    using namespace synth;
    // A recipe receives its own key as n and gives it to the finished clip, so the clip's name and
    // the name tested in the loop below cannot drift apart. Names such as "crack" or "g" belong to
    // the parts only.
    const std::vector<std::pair<std::string, std::function<AudioClipPtr(const std::string&)>>> table = {
        // A sharp crack over a short low thump: a pistol, not a cannon.
        {kShot,
         [](const std::string& n) {
             return mix(n, {noiseBurst("crack", 0.16f, 0.9f, 0.025f, 0.1f, 29), chirp("thump", 160, 60, 0.09f, 0.7f)});
         }},
        {kReload,
         [](const std::string& n) {
             // Two bursts and a closing click, with silences of 0.45 and 0.2 between them to space
             // the steps of the reload.
             return concat(n, {noiseBurst("out", 0.06f, 0.6f, 0.015f, 0.2f, 31), silence("g", 0.45f),
                               noiseBurst("in", 0.08f, 0.8f, 0.02f, 0.1f, 37), silence("g2", 0.2f),
                               tone("slide", 1800, 0.04f, 0.4f, Wave::Square)});
         }},
        {kReloadLast,
         [](const std::string& n) {
             // One burst and a click with a shorter gap of 0.15, so it is over sooner than the
             // full reload.
             return concat(n, {noiseBurst("in", 0.08f, 0.8f, 0.02f, 0.1f, 41), silence("g", 0.15f),
                               tone("slide", 1600, 0.05f, 0.4f, Wave::Square)});
         }},
        {kEmpty,
         [](const std::string& n) {
             return mix(
                 n, {tone("click", 2200, 0.03f, 0.5f, Wave::Square), noiseBurst("tail", 0.06f, 0.3f, 0.01f, 0.3f, 59)});
         }},
        {kReady,
         [](const std::string& n) {
             return concat(n, {tone("a", 1400, 0.03f, 0.4f, Wave::Square), silence("g", 0.06f),
                               tone("b", 1100, 0.04f, 0.4f, Wave::Square)});
         }},
        {kHits[0],
         [](const std::string& n) {
             return mix(n, {noiseBurst("tick", 0.12f, 0.7f, 0.02f, 0.0f, 43), tone("ring", 2400, 0.12f, 0.25f)});
         }},
        {kHits[1], [](const std::string& n) { return noiseBurst(n, 0.1f, 0.8f, 0.02f, 0.5f, 47); }},
        {kHits[2],
         [](const std::string& n) {
             return mix(n,
                        {noiseBurst("tick", 0.06f, 0.6f, 0.015f, 0.0f, 53), chirp("whine", 3200, 1400, 0.25f, 0.3f)});
         }},
    };
    // The test comes before make, so a clip that is already there costs no synthesis.
    for (const auto& [name, make] : table)
        if (!audio.hasClip(name)) sounds::registerLevelled(audio, make(name));
}

namespace {

// Angles are in degrees, one for each axis.
Quat deg(float x, float y, float z) { return Quat::euler(x, y, z); }

MeshPtr makeMuzzleFlash() {
    MeshBuilder b("muzzleFlash");
    const Color ray{1, 0.8f, 0.35f, 1}, core{1, 0.97f, 0.8f, 1};
    // A star of thin rays round a hot core, facing the camera behind the gun (both
    // windings), and two crossed fins along the barrel for the side view.
    for (float yaw : {0.0f, 180.0f}) {
        // Each strip runs through the centre and so gives two rays: four strips 45 degrees apart
        // make an eight-pointed star 0.42 across.
        for (float roll : {0.0f, 45.0f, 90.0f, 135.0f})
            b.add(primitives::quad(), {}, deg(0, yaw, roll), {0.42f, 0.06f, 1}, ray);
        b.add(primitives::quad(), {}, deg(0, yaw, 0), {0.14f, 0.14f, 1}, core);
    }
    // Yaws of 90 and 270 turn the quads to face opposite sides, so they can be seen from either
    // flank. Their centre lies 0.15 ahead of the origin, which pushes the flash forward out of the
    // muzzle.
    for (float yaw : {90.0f, 270.0f}) {
        b.add(primitives::quad(), {0, 0, 0.15f}, deg(0, yaw, 0), {0.36f, 0.07f, 1}, ray);
        b.add(primitives::quad(), {0, 0, 0.15f}, deg(0, yaw, 90), {0.07f, 0.36f, 1}, ray);
    }
    return b.build();
}

MeshPtr makeBulletMark() {
    MeshBuilder b("bulletMark");
    b.add(primitives::cylinder(10), {}, {}, {0.12f, 0.002f, 0.12f}, Color{0.08f, 0.07f, 0.06f, 1});
    // The darker centre is raised by 0.001 so that its top face does not coincide with the wider
    // disc's and flicker against it.
    b.add(primitives::cylinder(8), {0, 0.001f, 0}, {}, {0.05f, 0.002f, 0.05f}, Color{0.02f, 0.02f, 0.02f, 1});
    return b.build();
}

MeshPtr makeShellCase() {
    MeshBuilder b("shellCase");
    // The cylinder stands along y; the quarter turn about z lays it along x.
    b.add(primitives::cylinder(6), {}, deg(0, 0, 90), {0.012f, 0.011f, 0.012f}, Color{0.85f, 0.65f, 0.2f, 1});
    return b.build();
}

}  // namespace

// Each mesh is built once and then shared, so a change made to it through one holder would show
// for all the others.
KR_SHARED_MESH(muzzleFlash, makeMuzzleFlash)
KR_SHARED_MESH(bulletMark, makeBulletMark)
KR_SHARED_MESH(shellCase, makeShellCase)

}  // namespace kr::scenes::gun
