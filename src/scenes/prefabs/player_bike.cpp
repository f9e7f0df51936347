#include "scenes/prefabs/player_bike.h"

#include "endless/endlessmodeControl.h"
#include "endless/playerTranslate.h"
#include "endless/trackEndless.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "race/scoreOnAttack.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/endless_sounds.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/prefabs/endless_layout.h"
#include "scenes/prefabs/prefab_parts.h"
#include "state/object_names.h"
#include "world/turn.h"

namespace kr::scenes {
namespace {

using parts::child;
using parts::draw;

const Color kBikePaint{0.75f, 0.08f, 0.08f, 1};   // the stock cruiser; a garage skin textures it
const Color kRiderShirt{0.95f, 0.95f, 0.95f, 1};  // white so the rider's skin texture shows true

// A probe in front of the rider at fist or boot height; its collider stays off until a
// blow arms it (the controller gives it a body for the blow's length).
GameObject* probe(World& w, GameObject* bike, const std::string& name, Vec3 local, Vec3 size) {
    GameObject* p = child(w, bike, name, local);
    p->setTag(kr::tags::kPlayerAttack);
    p->layer = kPlayerAttackLayer;
    auto* box = p->addComponent<BoxCollider>();
    box->setSize(size);
    box->setEnabled(false);
    return p;
}

// The rider and the limbs its clips swing: fists for the punch, the right boot for the kick.
GameObject* riderModel(World& w, GameObject* parent, Vec3 at) {
    GameObject* rider = child(w, parent, kr::names::kBikerFat, at);
    rider->layer = parent->layer;
    draw(rider, meshes::riderBody(), kRiderShirt);
    draw(child(w, rider, clips::kJointRightArm, {-0.34f, 0.62f, -0.05f}), meshes::riderArm(), kRiderShirt);
    draw(child(w, rider, clips::kJointLeftArm, {0.34f, 0.62f, -0.05f}), meshes::riderArm(), kRiderShirt);
    draw(child(w, rider, clips::kJointRightLeg, {-0.22f, 0.05f, -0.05f}), meshes::riderLeg());
    draw(child(w, rider, "rider_leg_L", {0.22f, 0.05f, -0.05f}), meshes::riderLeg());
    return rider;
}

AudioClipPtr clipNamed(const char* name) {
    Audio* a = findAudio();
    return a ? a->clip(name) : nullptr;
}

// The rider's own source: the start-up sound that soundOn plays 0.8 s in.
void startUpSound(GameObject& bike) {
    auto* src = bike.addComponent<AudioSource>();
    src->clip = clipNamed(sounds::kStartUp);
    src->playOnAwake = false;
}

// The engine loop: plays as soon as driveSound activates its object.
void engineSound(GameObject& go) {
    auto* src = go.addComponent<AudioSource>();
    src->clip = clipNamed(sounds::kEngineLoop);
    src->loop = true;
    src->playOnAwake = true;
}

}  // namespace

PlayerBikeRig buildPlayerBike(World& w) {
    using namespace endless;
    PlayerBikeRig out;
    out.root = w.create("PlayerRoot");
    out.root->transform().setPosition({kRiderStartX, 0, kRiderStartZ});

    GameObject* bike = child(w, out.root.get(), kr::names::kPlayerBike, {0, kRiderHeight, 0});
    out.bike = bike;
    bike->setTag(kr::tags::kPlayer);
    bike->layer = kPlayerLayer;
    bike->transform().setLocalEulerAngles({0, 177.5f, 0});

    // The controller freezes the body every step anyway; frozen from the start, it never
    // drifts before the countdown ends.
    auto* rb = bike->addComponent<Rigidbody>();
    rb->setMass(250);
    rb->setUseGravity(false);
    rb->setConstraints(kFreezeAll);
    auto* body = bike->addComponent<BoxCollider>();
    body->setSize({0.8f, 1.5f, 2.2f});  // a heavy cruiser with its rider
    body->setCenter({0, 0.75f, 0});

    GameObject* rider = riderModel(w, bike, {0, 0.6f, -0.1f});
    GameObject* bikeBody = child(w, bike, kr::names::kBikeBody, {0, 0.45f, 0});
    draw(bikeBody, meshes::bike(), kBikePaint);

    // Nothing plays until the controller starts: it sets layers and speeds, then plays
    // "startBike" while the countdown runs.
    auto* anim = bike->addComponent<Animation>();
    anim->playAutomatically = false;
    clips::addLightRiderClips(*anim);
    // Own -z of the bike is world +z (it is turned about 180): "in front" is negative z.
    // Rivals ride alongside 1.5 m out (their anchors' lanes) to 2 m (the outer lanes,
    // with the bike at a road edge); with their bodies 0.45 m in, each probe reaches
    // 1.7-1.8 m to both sides.
    GameObject* punchProbe = probe(w, bike, "raycastpunch", {0, 1.3f, -0.3f}, {3.4f, 0.5f, 1.0f});
    GameObject* kickProbe = probe(w, bike, "raycastkick", {0, 0.5f, -0.1f}, {3.6f, 0.6f, 1.4f});
    // The probes hear their own contacts with rivals (each has its body while armed), so
    // the hit scorer sits on both: the first to touch pays, the other finds it paid.
    punchProbe->addComponent<scoreOnAttack>();
    kickProbe->addComponent<scoreOnAttack>();
    GameObject* pistol = child(w, bike, "pistol", {0.45f, 1.3f, -0.9f});
    GameObject* pistol2 = child(w, bike, "pistol2", {-0.45f, 1.3f, -0.9f});
    draw(pistol, meshes::pistol());
    draw(pistol2, meshes::pistol());
    GameObject* muzzle = child(w, bike, "bullet_point", {0, 1.3f, -1.2f});
    GameObject* aim = child(w, bike, "target_rotation", {0, 1.3f, -0.9f});
    // Gun view over the shoulder; the boost view further up (the bike is faster then).
    // Over the helmet (it is 1.7 m up) so the road ahead and the pistols show.
    GameObject* camTarget = child(w, bike, "camTarget", {0, 2.4f, 2.2f});
    GameObject* camTarget2 = child(w, bike, "camTarget2", {0, 2.8f, 3.0f});
    GameObject* backTarget = child(w, bike, "backTraget", {0, 3.0f, 8.0f});
    GameObject* leftNitro = child(w, bike, "leftNitro", {0.25f, 0.4f, 1.2f}, false);
    GameObject* rightNitro = child(w, bike, "rightNitro", {-0.25f, 0.4f, 1.2f}, false);
    for (GameObject* flame : {leftNitro, rightNitro})
        draw(flame, meshes::flame(), Color::white(), BlendMode::Additive, true);
    GameObject* shadow = child(w, bike, "bikerShadow", {0, 0.01f, 0}, false);
    draw(shadow, meshes::shadowDisc(), Color::white(), BlendMode::Alpha, true);
    GameObject* engine = child(w, bike, "raceSound", {0, 0.5f, 0}, false);
    engineSound(*engine);
    startUpSound(*bike);

    // The rag doll rides hidden with the bike; the hurdle crash frees it and throws its
    // body (the root itself) down the road.
    GameObject* ragdoll = child(w, bike, "ragdoll", {0, 0.6f, 0}, false);
    ragdoll->layer = kPlayerAttackLayer;  // the doll never collides with the bike it left
    riderModel(w, ragdoll, {0, 0, 0});
    auto* dollBody = ragdoll->addComponent<Rigidbody>();
    dollBody->setMass(80);
    dollBody->setDrag(0.3f);  // it tumbles a few seconds down the road, not for ever
    auto* dollShape = ragdoll->addComponent<CapsuleCollider>();
    dollShape->setRadius(0.35f);
    dollShape->setHeight(1.7f);
    dollShape->setCenter({0, 0.6f, 0});

    out.root->addComponent<playerTranslate>();
    bike->addComponent<turn>();
    bike->addComponent<endlessmodeControl>();
    bike->addComponent<trackEndless>();

    out.rider = rider;
    out.bikeBody = bikeBody;
    out.punchProbe = punchProbe;
    out.kickProbe = kickProbe;
    out.pistol = pistol;
    out.pistol2 = pistol2;
    out.muzzle = muzzle;
    out.aim = aim;
    out.camTarget = camTarget;
    out.camTarget2 = camTarget2;
    out.backTarget = backTarget;
    out.leftNitro = leftNitro;
    out.rightNitro = rightNitro;
    out.shadow = shadow;
    out.engineSound = engine;
    out.ragdoll = ragdoll;
    return out;
}

}  // namespace kr::scenes
