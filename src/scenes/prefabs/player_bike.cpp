#include "scenes/prefabs/player_bike.h"

#include "endless/endlessmodeControl.h"
#include "endless/trackEndless.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/anim/animation.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/prefabs/endless_layout.h"
#include "world/turn.h"

namespace kr::scenes {
namespace {

GameObject* child(World& w, GameObject* parent, const std::string& name, Vec3 local, bool active = true) {
    GameObject* go = w.create(name, parent);
    go->transform().setLocalPosition(local);
    go->setActive(active);
    return go;
}

// A probe in front of the rider at fist or boot height; its collider stays off until a
// blow arms it (the controller gives it a body for the blow's length).
GameObject* probe(World& w, GameObject* bike, const std::string& name, Vec3 local, Vec3 size) {
    GameObject* p = child(w, bike, name, local);
    p->tag = "PlayerAttack";
    p->layer = kPlayerAttackLayer;
    auto* box = p->addComponent<BoxCollider>();
    box->setSize(size);
    box->setEnabled(false);
    return p;
}

}  // namespace

PlayerBike buildPlayerBike(World& w, GameObject* camera) {
    using namespace endless;
    PlayerBike out;
    out.root = w.create("PlayerRoot");
    out.root->transform().setPosition({kRiderStartX, 0, kRiderStartZ});

    GameObject* bike = child(w, out.root, "Fatguy-on-harley_animated-FBX 1", {0, kRiderHeight, 0});
    out.bike = bike;
    bike->tag = "Player";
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

    GameObject* rider = child(w, bike, "biker_fat-01", {0, 0.6f, -0.1f});
    GameObject* bikeBody = child(w, bike, "bike_body", {0, 0.45f, 0});
    // Limbs the clips swing: fists for the punch, the right boot for the kick.
    child(w, rider, clips::kJointRightArm, {-0.3f, 0.55f, -0.1f});
    child(w, rider, clips::kJointLeftArm, {0.3f, 0.55f, -0.1f});
    child(w, rider, clips::kJointRightLeg, {-0.2f, -0.1f, -0.1f});

    // Nothing plays until the controller starts: it sets layers and speeds, then plays
    // "startBike" while the countdown runs.
    auto* anim = bike->addComponent<Animation>();
    anim->playAutomatically = false;
    clips::addLightRiderClips(*anim);
    // Own -z of the bike is world +z (it is turned about 180): "in front" is negative z.
    // Rivals ride alongside about 1.5 m out, so each probe reaches 1.3-1.4 m to both sides.
    GameObject* punchProbe = probe(w, bike, "raycastpunch", {0, 1.3f, -0.3f}, {2.6f, 0.5f, 1.0f});
    GameObject* kickProbe = probe(w, bike, "raycastkick", {0, 0.5f, -0.1f}, {2.8f, 0.6f, 1.4f});
    GameObject* pistol = child(w, bike, "pistol", {0.35f, 1.25f, -0.7f});
    GameObject* pistol2 = child(w, bike, "pistol2", {-0.35f, 1.25f, -0.7f});
    GameObject* muzzle = child(w, bike, "bullet_point", {0, 1.3f, -1.2f});
    GameObject* aim = child(w, bike, "target_rotation", {0, 1.3f, -0.9f});
    // Gun view over the shoulder; the boost view further up (the bike is faster then).
    GameObject* camTarget = child(w, bike, "camTarget", {0, 1.9f, 1.6f});
    GameObject* camTarget2 = child(w, bike, "camTarget2", {0, 2.4f, 2.4f});
    GameObject* backTarget = child(w, bike, "backTraget", {0, 3.0f, 8.0f});
    GameObject* leftNitro = child(w, bike, "leftNitro", {0.25f, 0.4f, 1.2f}, false);
    GameObject* rightNitro = child(w, bike, "rightNitro", {-0.25f, 0.4f, 1.2f}, false);
    GameObject* shadow = child(w, bike, "bikerShadow", {0, 0.01f, 0}, false);
    GameObject* engine = child(w, bike, "raceSound", {0, 0.5f, 0}, false);

    // The rag doll rides hidden with the bike; the hurdle crash frees and throws it.
    GameObject* ragdoll = child(w, bike, "ragdoll", {0, 0.6f, 0}, false);
    child(w, ragdoll, "biker_fat-01", {0, 0, 0});
    GameObject* pelvis = child(w, ragdoll, "ragdoll_pelvis", {0, 0.4f, 0});
    auto* dollBody = pelvis->addComponent<Rigidbody>();
    dollBody->setMass(80);
    dollBody->setDrag(0.3f);  // it tumbles a few seconds down the road, not for ever
    auto* dollShape = pelvis->addComponent<CapsuleCollider>();
    dollShape->setRadius(0.3f);
    dollShape->setHeight(1.7f);
    pelvis->layer = kPlayerAttackLayer;  // the doll never collides with the bike it left

    auto* tr = bike->addComponent<turn>();
    tr->player = bike;  // the whole bike leans into the turn

    auto* ctl = bike->addComponent<endlessmodeControl>();
    out.control = ctl;
    ctl->player = bike;
    ctl->Biker = rider;
    ctl->bikeBody = bikeBody;
    ctl->raycastpunch = punchProbe;
    ctl->raycastkick = kickProbe;
    ctl->pistol = pistol;
    ctl->pistol2 = pistol2;
    ctl->cam = camera;
    ctl->maincam = camera;
    ctl->camTarget = camTarget;
    ctl->camTarget2 = camTarget2;
    ctl->backTraget = backTarget;
    ctl->bullet_point = muzzle;
    ctl->target_rotation = aim;
    ctl->bikerShadow = shadow;
    ctl->raceSound = engine;
    ctl->leftNitro = leftNitro;
    ctl->rightNitro = rightNitro;
    ctl->ragdoll = ragdoll;
    ctl->rg_doll_rigid = pelvis;
    ctl->idle = clips::kIdle;
    ctl->race = clips::kRace;
    ctl->oneWheeling = clips::kOneWheeling;
    ctl->death = clips::kDeath;
    ctl->survive = clips::kSurvive;
    ctl->punch = clips::kPunch;
    ctl->boostanim = clips::kBoostAnim;
    ctl->attack = clips::kAttack;
    ctl->unstable = clips::kUnstable;
    ctl->stunt1 = clips::kStunt1;
    ctl->surviveSound = "surviveSound";
    ctl->hitgrunt = "hitgrunt";
    ctl->deathSound = "deathSound";
    ctl->hurdleSound = "hurdleSound";
    ctl->punchSound = "punchSound";
    ctl->kickSound = "kickSound";
    ctl->kickAttack = "kickAttack";
    ctl->punchAttack = "punchAttack";
    ctl->expoSound = "expoSound";
    ctl->stuntSound = "stuntSound";

    bike->addComponent<trackEndless>();
    return out;
}

}  // namespace kr::scenes
