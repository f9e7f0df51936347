#include "scenes/prefabs/race_bike.h"

#include "displays/Common.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "race/PlayerControl.h"
#include "race/attackRivals.h"
#include "race/controlsofPlayer.h"
#include "race/scoreOnAttack.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/endless_sounds.h"
#include "scenes/assets/race_meshes.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/prefabs/race_grip.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_parts.h"
#include "scenes/prefabs/race_probe.h"
#include "state/object_names.h"
#include "world/MotorAnimation.h"

namespace kr::scenes {
namespace {

using namespace race_parts;

const Color kBikePaint{0.75f, 0.08f, 0.08f, 1};  // the stock cruiser; a garage skin textures it

// A probe beside the rider at fist or boot height. Rivals ride a lane (2) out, so each
// reaches 2.3 to both sides (well into a rival's body one lane over, not just its edge), and
// 2.5 ahead: a rival riding half a length ahead, whose side rays then miss the rider and
// who is therefore not striking itself, can be hit. Its collider stays off until a blow
// arms it.
GameObject* probe(World& w, GameObject* bike, const std::string& name, Vec3 local, Vec3 size) {
    GameObject* p = child(w, bike, name, local);
    p->setTag(kr::tags::kPlayerAttack);
    p->layer = kRaceProbeLayer;
    auto* box = p->addComponent<BoxCollider>();
    box->setSize(size);
    box->setEnabled(false);
    p->addComponent<raceProbe>()->restPosition = local;
    return p;
}

AudioClipPtr clipNamed(const char* name) {
    Audio* a = findAudio();
    return a ? a->clip(name) : nullptr;
}

}  // namespace

RaceBikeRig buildRaceBike(World& w, Vec3 at) {
    RaceBikeRig out;
    GameObject* bike = w.create(kr::names::kPlayerBike);
    out.bike = bike;
    bike->setTag(kr::tags::kPlayer);
    bike->layer = kRaceRiderLayer;
    bike->transform().setPosition(at);
    bike->transform().setLocalEulerAngles({0, PlayerControl::kCruiseYaw, 0});

    // 30 kg against the band's impulses (700 a second pushing, 1200 braking): from rest to
    // the band in about 5 s. A little drag lets the winner coast to a stop after the line.
    // No gravity and the vertical frozen: the bike glides at ride height, free of the
    // road's friction; a rival contact freezes it again, as the contact rule does.
    auto* rb = bike->addComponent<Rigidbody>();
    rb->setMass(30);
    rb->setDrag(0.2f);
    rb->setUseGravity(false);
    rb->setConstraints(kFreezeRotation | kFreezePositionY);
    auto* shape = bike->addComponent<BoxCollider>();
    shape->setSize({0.9f, 1.4f, 2.2f});  // clear of the road: the bottom rides 0.15 up
    shape->setCenter({0, 0.85f, 0});

    out.rider = riderModel(w, bike, {0, 0.6f, -0.1f}, Color{0.95f, 0.95f, 0.95f, 1});
    GameObject* body = child(w, bike, kr::names::kBikeBody, {0, 0.45f, 0});
    draw(body, meshes::bike(), kBikePaint);
    out.bikeBody = body;
    out.wheelFront = wheel(w, bike, "wheelFL", {0, 0.33f, -0.78f});
    out.wheelRear = wheel(w, bike, "wheelRL", {0, 0.33f, 0.72f});

    // The tail: own +z is behind. Its box starts narrow (the recovery's size) and widens
    // while the rider is down.
    GameObject* back = child(w, bike, kr::names::kBackPoint, {0, 0.8f, 1.25f});  // sticks out 0.3 behind the body
    back->layer = race::kTailLayer;
    auto* tail = back->addComponent<BoxCollider>();
    tail->setCenter({0.16f, 0, 0});
    tail->setSize({0.29f, 0.6f, 0.3f});
    out.backPoint = back;

    auto* anim = bike->addComponent<Animation>();
    anim->playAutomatically = false;
    clips::addLightRiderClips(*anim);
    auto* own = bike->addComponent<AudioSource>();  // idles before the start; one-shots
    own->clip = clipNamed(sounds::kStartUp);
    own->playOnAwake = false;

    out.punchProbe = probe(w, bike, "raycastpunch", {0, 1.3f, -1.2f}, {4.6f, 0.5f, 2.6f});
    out.kickProbe = probe(w, bike, "raycastkick", {0, 0.5f, -1.0f}, {4.6f, 0.6f, 3.0f});
    // The probes pay for the blows they land, as the endless bike's do.
    out.punchProbe->addComponent<scoreOnAttack>();
    out.kickProbe->addComponent<scoreOnAttack>();

    // The look-ahead probes of MotorAnimation: from just past the front, high enough that
    // the ray (tipped down a quarter) still meets a rival's body 5 m on; its forward is
    // the road ahead.
    out.eventPoint = child(w, bike, kr::names::kEventPoint, {0, 1.45f, -1.15f});
    out.eventPoint->transform().setLocalEulerAngles({0, 180, 0});
    out.backHit = child(w, bike, "backHit", {0, 1.45f, 1.15f});
    bike->addComponent<MotorAnimation>();

    out.smokePosition = child(w, bike, "smokePosition", {0, 0.35f, 1.35f});
    GameObject* puff = w.createTemplate("smoke");
    draw(puff, meshes::smokePuff(), Color::white(), BlendMode::Alpha, true);
    out.smoke = puff;

    GameObject* engine = child(w, bike, "raceSound", {0, 0.5f, 0}, false);
    auto* loop = engine->addComponent<AudioSource>();
    loop->clip = clipNamed(sounds::kEngineLoop);
    loop->loop = true;
    loop->playOnAwake = true;
    out.engineSound = engine;

    out.flameLeft = child(w, bike, "shiftParticle", {0.2f, 0.4f, 1.2f}, false);
    out.flameRight = child(w, bike, "shiftParticle2", {-0.2f, 0.4f, 1.2f}, false);
    for (const auto& f : {out.flameLeft, out.flameRight})
        draw(f.get(), meshes::flame(), Color::white(), BlendMode::Additive, true);

    bike->addComponent<PlayerControl>();
    bike->addComponent<controlsofPlayer>();
    bike->addComponent<Common>();
    bike->addComponent<attackRivals>();
    bike->addComponent<raceTyreGrip>();
    return out;
}

}  // namespace kr::scenes
