#include "scenes/prefabs/rival_bike.h"

#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "endless/endlessAttack.h"
#include "endless/endlessTranslate.h"
#include "endless/fatguyTranslate.h"
#include "endless/rivalStrike.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "race/attackedByOthers.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/endless_textures.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/assets/sound_levels.h"
#include "state/object_names.h"

namespace kr::scenes {
namespace {

struct Look {
    Color paint, shirt;
    float height;  // the tall rider stands 15 % taller
};
const Look kFatLook{{0.95f, 0.75f, 0.1f, 1}, {0.35f, 0.6f, 0.25f, 1}, 1.0f};
const Look kTallLook{{0.12f, 0.25f, 0.7f, 1}, {0.15f, 0.15f, 0.17f, 1}, 1.15f};

// A child of the rider at `local` metres from it, scaled back to metres.
GameObject* part(World& w, GameObject* rider, const std::string& name, Vec3 local) {
    GameObject* go = w.create(name, rider);
    go->transform().setLocalPosition(local * (1.0f / kRivalScale));
    go->transform().setLocalScale(Vec3::one() * (1.0f / kRivalScale));
    go->layer = rider->layer;
    return go;
}

MeshRenderer* draw(GameObject* go, MeshPtr mesh, Color color) {
    auto* r = go->addComponent<MeshRenderer>(std::move(mesh));
    r->material.color = color;
    return r;
}

GameObject* joint(World& w, GameObject* parent, const std::string& name, Vec3 local, MeshPtr mesh, Color c) {
    GameObject* go = w.create(name, parent);
    go->transform().setLocalPosition(local);
    draw(go, std::move(mesh), c);
    return go;
}

// The models face down the road (+z); the shared meshes reach forward along own -z.
void model(World& w, RivalBikeRig& rig, const char* riderName, const char* bikeName, const Look& look) {
    GameObject* rider = rig.rider.get();
    GameObject* body = part(w, rider, riderName, {0, 0.6f, 0.1f});
    body->transform().setLocalRotation(Quat::euler(0, 180, 0));
    body->transform().setLocalScale(Vec3{1, look.height, 1} * (1.0f / kRivalScale));
    draw(body, meshes::riderBody(), look.shirt);
    joint(w, body, clips::kJointRightArm, {-0.34f, 0.62f, -0.05f}, meshes::riderArm(), look.shirt);
    joint(w, body, clips::kJointLeftArm, {0.34f, 0.62f, -0.05f}, meshes::riderArm(), look.shirt);
    joint(w, body, clips::kJointRightLeg, {-0.22f, 0.05f, -0.05f}, meshes::riderLeg(), Color::white());
    joint(w, body, "rider_leg_L", {0.22f, 0.05f, -0.05f}, meshes::riderLeg(), Color::white());
    GameObject* bike = part(w, rider, bikeName, {0, 0.45f, 0});
    bike->transform().setLocalRotation(Quat::euler(0, 180, 0));
    draw(bike, meshes::bike(), look.paint);
    rig.riderMesh = body;
    rig.bikeMesh = bike;
}

}  // namespace

RivalBikeRig buildRivalBike(World& w, RivalKind kind, Vec3 at) {
    const bool fat = kind == RivalKind::Fat;
    RivalBikeRig rig;
    rig.kind = kind;
    GameObject* root = w.create(fat ? "fatguyRoot" : "tallguyRoot");
    root->transform().setPosition(at);
    if (!fat) root->transform().setRotation(Quat::euler(0, 90, 0));  // own -x along the road
    rig.root = root;

    GameObject* rider = w.create(fat ? kr::names::kOpponentFatguy : kr::names::kOpponentTallguys, root);
    rider->setTag(kr::tags::kOpponent);
    rider->transform().setRotation(Quat::identity());
    rider->transform().setPosition(at);
    rider->transform().setLocalScale(Vec3::one() * kRivalScale);
    rig.rider = rider;

    // Carried by its root, so kinematic: it pushes nothing and only the player's armed
    // probes and bike (dynamic bodies) report contacts with it.
    auto* rb = rider->addComponent<Rigidbody>();
    rb->setKinematic(true);
    rb->setUseGravity(false);
    auto* anim = rider->addComponent<Animation>();
    anim->playAutomatically = false;
    if (fat)
        clips::addFatRivalClips(*anim);
    else
        clips::addTallRivalClips(*anim);
    auto* voice = rider->addComponent<AudioSource>();  // the rival's swings and blows, heard from the rival
    voice->playOnAwake = false;
    voice->spatial = true;
    voice->minDistance = sounds::kHeardFullWithin;

    model(w, rig, fat ? kr::names::kBikerFat : kr::names::kBikerV3, fat ? kr::names::kBikeBody : kr::names::kBikeCrb,
          fat ? kFatLook : kTallLook);

    // Body: a heavy cruiser with its rider, a little wider than the player's so the
    // sideways rays start inside it and never see the rider's own bike.
    const Vec3 bodySize{0.9f, 1.5f, 2.2f}, bodyCentre{0, 0.75f, 0};
    if (fat) {
        GameObject* b = part(w, rider, kr::names::kOpponent, {0, 0, 0});
        b->setTag(kr::tags::kOpponent);
        auto* box = b->addComponent<BoxCollider>();
        box->setSize(bodySize);
        box->setCenter(bodyCentre);
        rig.body = b;
    } else {
        auto* box = rider->addComponent<BoxCollider>();
        box->setSize(bodySize * (1.0f / kRivalScale));
        box->setCenter(bodyCentre * (1.0f / kRivalScale));
        rig.body = rider;
    }

    // The fist or boot at the height of the player's bike body; the blow clips swing it
    // 1.7 m out to the side the model is mirrored toward.
    GameObject* strike = part(w, rider, fat ? clips::kJointFatStrike : clips::kJointTallStrike, {0, 0.9f, 0});
    strike->setTag(kr::tags::kAttack);
    strike->addComponent<BoxCollider>()->setSize({0.5f, 0.6f, 0.8f});
    strike->addComponent<rivalStrike>();
    rig.strike = strike;

    rig.leftFoot = part(w, rider, "leftFoot", {-0.3f, 0.15f, 0.3f});
    rig.rightFoot = part(w, rider, "rightFoot", {0.3f, 0.15f, 0.3f});
    rig.wheelFL = part(w, rider, "wheelFL", {0, 0.3f, 0.78f});
    rig.wheelRL = part(w, rider, "wheelRL", {0, 0.3f, -0.78f});
    for (const auto& wheel : {rig.wheelFL, rig.wheelRL}) {
        wheel->transform().setLocalRotation(Quat::euler(0, 90, 0));  // axle (own z) across the bike
        draw(wheel.get(), meshes::wheel(), Color::white());
    }

    GameObject* health = part(w, rider, "oppHealth", {0, 2.35f * (fat ? kFatLook : kTallLook).height, 0});
    MeshRenderer* card = draw(health, meshes::healthMark(), Color::white());
    card->material.unlit = true;
    card->castShadows = false;
    card->setTexture(textures::kHealthFull);
    rig.health = health;

    if (fat) {
        root->addComponent<fatguyTranslate>();
        rider->addComponent<controls>();
        rider->addComponent<attackedByOthers>();
    } else {
        root->addComponent<endlessTranslate>();
        rider->addComponent<Opponentendless>();
        rider->addComponent<endlessAttack>();
    }
    return rig;
}

RivalColumns buildRivalColumns(World& w, Vec3 start) {
    RivalColumns c;
    // Both kinds in each column, crossed over, so a fat and a tall rival ride level with
    // the rider on opposite sides.
    const RivalKind leftKinds[3] = {RivalKind::Tall, RivalKind::Fat, RivalKind::Tall};
    const RivalKind rightKinds[3] = {RivalKind::Fat, RivalKind::Tall, RivalKind::Fat};
    for (int i = 0; i < 3; ++i) {
        c.left[i] = buildRivalBike(w, leftKinds[i], {kLeftLane, 0, start.z + kColumnZ[i]});
        const float dz = i == 1 ? -kColumnZ[1] : kColumnZ[i];  // level bikes either side of the rider's z
        c.right[i] = buildRivalBike(w, rightKinds[i], {kRightLane, 0, start.z + dz});
    }
    return c;
}

}  // namespace kr::scenes
