/*
 * Builds the two pickup templates and the live object that carries their spawners. Sounds are
 * registered first, then each template gets its mesh, trigger volume and collision component,
 * which refers to its sound by clip name. Spawners and templates are not linked to each other
 * here; the rig hands back both.
 */
#include "scenes/prefabs/pickups.h"

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "race/booster.h"
#include "race/boostercollision.h"
#include "race/pickupcollision.h"
#include "race/playerHealthPick.h"
#include "scenes/assets/sound_levels.h"

namespace kr::scenes {
namespace {

// These names are used twice, to register the clips and to set them on the collision components,
// so both sides must use the same constants.
constexpr const char* kBoostCollect = "boostCollect";
constexpr const char* kHealthCollect = "healthCollect";

// May run again for another scene: a clip that is already registered is kept. Without audio it
// does nothing, and the pickups are built all the same.
void registerSounds() {
    Audio* a = findAudio();
    if (!a) return;
    using namespace synth;
    if (!a->hasClip(kBoostCollect))  // a rising whoosh
        sounds::registerLevelled(*a, mix(kBoostCollect, {chirp("rise", 300, 1200, 0.35f, 0.35f, Wave::Saw),
                                                         noiseBurst("air", 0.35f, 0.3f, 0.2f, 0.5f, 23)}));
    if (!a->hasClip(kHealthCollect))  // two bright notes
        sounds::registerLevelled(*a,
                                 concat(kHealthCollect, {tone("h1", 784, 0.1f, 0.4f), tone("h2", 1175, 0.2f, 0.4f)}));
}

MeshPtr canister() {
    // Built on the first call and kept for the program's life, so later builds share the same
    // mesh.
    static const MeshPtr m = [] {
        MeshBuilder b("nitroCanister");
        b.add(primitives::cylinder(12), {0, 0, 0}, {}, {0.55f, 0.45f, 0.55f}, Color{0.15f, 0.45f, 1, 1});
        b.add(primitives::cylinder(12), {0, 0.5f, 0}, {}, {0.3f, 0.08f, 0.3f}, Color{0.85f, 0.85f, 0.9f, 1});
        b.add(primitives::cube(), {0, 0, 0.28f}, {}, {0.3f, 0.5f, 0.02f}, Color{1, 0.85f, 0.1f, 1});
        return b.build();
    }();
    return m;
}

MeshPtr cross() {
    static const MeshPtr m = [] {
        MeshBuilder b("healthCross");
        // Two bars with one centre, 0.8 by 0.26 and 0.26 by 0.8. Their front faces coincide in the
        // middle square, so they need the same depth and colour for the overlap not to show.
        b.add(primitives::cube(), {}, {}, {0.8f, 0.26f, 0.26f}, Color{0.2f, 0.9f, 0.3f, 1});
        b.add(primitives::cube(), {}, {}, {0.26f, 0.8f, 0.26f}, Color{0.2f, 0.9f, 0.3f, 1});
        return b.build();
    }();
    return m;
}

// A pickup floats a metre up over a lane; its volume spans the lane so a rider in it
// collects it without steering exactly onto it.
GameObject* pickupTemplate(World& w, const char* name, MeshPtr mesh) {
    GameObject* t = w.createTemplate(name);
    auto* r = t->addComponent<MeshRenderer>(std::move(mesh));
    r->material.unlit = true;  // bright in any light, so it reads as something to grab
    auto* trigger = t->addComponent<BoxCollider>();
    trigger->setTrigger(true);
    // Around a centre one metre up, 2.4 m of height reaches from -0.2 m to 2.2 m, so the volume
    // meets the bike as well as its rider.
    trigger->setSize({1.6f, 2.4f, 1.6f});
    return t;
}

}  // namespace

PickupsRig buildPickups(World& w) {
    registerSounds();
    PickupsRig out;
    GameObject* boost = pickupTemplate(w, "boostPickup", canister());
    // Set on the template itself, before the spawners exist, so no copy can be taken without it.
    boost->addComponent<boostercollision>()->boostercollectsound = kBoostCollect;
    GameObject* health = pickupTemplate(w, "healthPickup", cross());
    health->addComponent<pickupcollision>()->collectsound = kHealthCollect;
    out.boostTemplate = boost;
    out.healthTemplate = health;

    // An ordinary object, not a template, since the spawners have to run in the scene.
    GameObject* spawners = w.create("pickups");
    out.boosts = spawners->addComponent<booster>();
    out.health = spawners->addComponent<playerHealthPick>();
    return out;
}

}  // namespace kr::scenes
