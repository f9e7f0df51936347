#include "scenes/prefabs/heavy_bike.h"

#include "endless/endlessTallguyControl.h"
#include "endless/trackEndless.h"
#include "frontend/skin_catalogue.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "race/score.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/endless_sounds.h"
#include "scenes/assets/heavy_meshes.h"
#include "scenes/assets/tall_rider_clips.h"
#include "scenes/prefabs/endless_layout.h"
#include "scenes/prefabs/prefab_parts.h"
#include "state/object_names.h"
#include "world/limitation.h"
#include "world/translate.h"

namespace kr::scenes {
namespace {

using parts::draw;

const Color kJacket{0.95f, 0.95f, 0.95f, 1};  // white so the rider's skin texture shows true

// A child of the body placed and turned in the upright frame.
GameObject* upright(World& w, GameObject* parent, Quat frame, const std::string& name, Vec3 at, bool active = true) {
    GameObject* go = parts::child(w, parent, name, frame * at, active);
    go->transform().setLocalRotation(frame);
    return go;
}

GameObject* probe(World& w, GameObject* body, Quat frame, const std::string& name, Vec3 at, Vec3 size) {
    GameObject* p = upright(w, body, frame, name, at);
    p->setTag(kr::tags::kPlayerAttack);
    p->layer = kPlayerAttackLayer;
    auto* box = p->addComponent<BoxCollider>();
    box->setSize(size);
    box->setEnabled(false);
    p->addComponent<score>();  // the first probe to touch a rival pays, as on the light bike
    return p;
}

AudioClipPtr clipNamed(const char* name) {
    Audio* a = findAudio();
    return a ? a->clip(name) : nullptr;
}

GameObject* tallRider(World& w, GameObject* parent, const std::string& name, Vec3 at, Quat frame) {
    using parts::child;
    GameObject* rider = parts::child(w, parent, name, frame * at);
    rider->transform().setLocalRotation(frame);
    rider->layer = parent->layer;
    draw(rider, meshes::tallRiderBody(), kJacket);
    draw(child(w, rider, clips::kJointRightArm, {0.24f, 0.78f, 0.12f}), meshes::tallRiderArm(), kJacket);
    draw(child(w, rider, clips::kJointLeftArm, {-0.24f, 0.78f, 0.12f}), meshes::tallRiderArm(), kJacket);
    draw(child(w, rider, clips::kJointRightLeg, {0.17f, 0.05f, 0.05f}), meshes::tallRiderLeg());
    draw(child(w, rider, "rider_leg_L", {-0.17f, 0.05f, 0.05f}), meshes::tallRiderLeg());
    return rider;
}

}  // namespace

Quat heavyBodyFrame() {
    Quat body = Quat::euler(kHeavyRootAngles) * Quat::euler(0, 0, kHeavyBodyAngles.z);
    return body.inverse();
}

HeavyModel buildHeavyModel(World& w, GameObject* parent, Quat frame) {
    HeavyModel m;
    GameObject* bike = upright(w, parent, frame, kr::names::kBikeCrb, {0, 0, 0});
    bike->layer = parent->layer;
    // The first paint of each table until a skin is chosen: the garage stand and the run
    // show the same bike, white under the texture so it shows its own colours.
    draw(bike, meshes::heavyBike())->setTexture(kr::skins::kHeavyBike[0]);
    m.bike = bike;
    // Sitting on the long seat, a little back from the tank.
    m.rider = tallRider(w, parent, kr::names::kBikerV3, {0, 0.9f, -0.3f}, frame);
    m.rider->getComponent<MeshRenderer>()->setTexture(kr::skins::kHeavyRider[0]);
    return m;
}

PlayerBikeRig buildHeavyRig(World& w) {
    using namespace endless;
    const Quat frame = heavyBodyFrame();
    PlayerBikeRig out;
    out.root = w.create("HeavyRoot");
    out.root->transform().setPosition({kRiderStartX, 0, kRiderStartZ});
    out.root->transform().setRotation(Quat::euler(kHeavyRootAngles));

    GameObject* body = w.create(kr::names::kPlayer, out.root.get());
    out.bike = body;
    body->setTag(kr::tags::kPlayer);
    body->layer = kPlayerLayer;
    // Up in the root's frame is its own z.
    body->transform().setLocalPosition({0, 0, kRiderHeight});
    body->transform().setLocalEulerAngles(kHeavyBodyAngles);

    auto* rb = body->addComponent<Rigidbody>();
    rb->setMass(320);  // heavier than the cruiser; the body is moved by translation anyway
    rb->setUseGravity(false);
    rb->setConstraints(kFreezeAll);
    // In the body's own frame x is across the road, y along it and z up; the controller
    // shifts the centre's x while the rider lies beside the bike.
    auto* box = body->addComponent<BoxCollider>();
    box->setSize({0.9f, 2.3f, 1.7f});
    box->setCenter({0.02f, 0, 0.85f});

    HeavyModel model = buildHeavyModel(w, body, frame);
    auto* anim = body->addComponent<Animation>();
    anim->playAutomatically = false;  // the controller sets layers and speeds, then plays
    clips::addTallRiderClips(*anim, frame);

    // Rivals ride 1.5 to 2 m out on either side; each probe reaches 1.7-1.8 m both ways.
    GameObject* punchProbe = probe(w, body, frame, "raycastpunch", {0, 1.45f, 0.3f}, {3.4f, 0.5f, 1.0f});
    GameObject* kickProbe = probe(w, body, frame, "raycastkick", {0, 0.5f, 0.1f}, {3.6f, 0.6f, 1.4f});
    GameObject* pistol = upright(w, body, frame, "pistol", {0.45f, 1.4f, 0.9f});
    draw(pistol, meshes::pistol());
    // The pistol model faces own -z; half a turn points it down the road.
    pistol->transform().setLocalRotation(frame * Quat::euler(0, 180, 0));
    GameObject* foot = upright(w, body, frame, "foot", {0.3f, 0.32f, 0.05f});
    draw(foot, meshes::tallRiderFoot());
    GameObject* muzzle = upright(w, body, frame, "bullet_point", {0.45f, 1.4f, 1.25f});
    GameObject* aim = upright(w, body, frame, "target_rotation", {0.45f, 1.4f, 0.9f});
    // Gun view over the shoulder; the boost view further up and back.
    GameObject* camTarget = upright(w, body, frame, "camTarget", {0, 2.5f, -2.2f});
    GameObject* camTarget2 = upright(w, body, frame, "camTarget2", {0, 2.9f, -3.2f});
    GameObject* backTarget = upright(w, body, frame, "backTraget", {0, 3.0f, -8.0f});
    GameObject* leftNitro = upright(w, body, frame, "leftNitro", {-0.28f, 0.38f, -1.1f}, false);
    GameObject* rightNitro = upright(w, body, frame, "rightNitro", {0.28f, 0.38f, -1.1f}, false);
    for (GameObject* flame : {leftNitro, rightNitro}) {
        draw(flame, meshes::flame(), Color::white(), BlendMode::Additive, true);
        flame->transform().setLocalRotation(frame * Quat::euler(0, 180, 0));  // the cone points backwards
    }
    GameObject* shadow = upright(w, body, frame, "bikerShadow", {0, 0.01f, 0}, false);
    draw(shadow, meshes::shadowDisc(), Color::white(), BlendMode::Alpha, true);
    GameObject* engine = upright(w, body, frame, "raceSound", {0, 0.5f, 0}, false);
    auto* loop = engine->addComponent<AudioSource>();
    loop->clip = clipNamed(sounds::kEngineLoop);
    loop->loop = true;
    loop->playOnAwake = true;
    auto* own = body->addComponent<AudioSource>();  // the start-up sound, 0.3 s in
    own->clip = clipNamed(sounds::kStartUp);
    own->playOnAwake = false;

    // The rag doll rides hidden; the hurdle crash frees it and throws its body down the road.
    GameObject* ragdoll = upright(w, body, frame, "ragdoll", {0, 0.9f, 0}, false);
    ragdoll->layer = kPlayerAttackLayer;  // never collides with the bike it left
    tallRider(w, ragdoll, kr::names::kBikerV3, {0, 0, 0}, Quat::identity());
    auto* dollBody = ragdoll->addComponent<Rigidbody>();
    dollBody->setMass(75);
    dollBody->setDrag(0.3f);
    auto* dollShape = ragdoll->addComponent<CapsuleCollider>();
    dollShape->setRadius(0.3f);
    dollShape->setHeight(1.9f);
    dollShape->setCenter({0, 0.7f, 0});

    out.rider = model.rider;
    out.bikeBody = model.bike;
    out.punchProbe = punchProbe;
    out.kickProbe = kickProbe;
    out.pistol = pistol;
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
    out.foot = foot;
    return out;
}

PlayerBikeRig buildHeavyBike(World& w) {
    PlayerBikeRig out = buildHeavyRig(w);
    out.root->addComponent<translate>();
    out.bike->addComponent<limitation>();
    out.bike->addComponent<endlessTallguyControl>();
    out.bike->addComponent<trackEndless>();
    return out;
}

}  // namespace kr::scenes
