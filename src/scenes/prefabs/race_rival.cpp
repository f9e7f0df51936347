#include "scenes/prefabs/race_rival.h"

#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "race/attackedScript.h"
#include "race/opponentControls.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/assets/sound_levels.h"
#include "scenes/prefabs/race_fist.h"
#include "scenes/prefabs/race_grip.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_parts.h"
#include "state/object_names.h"

namespace kr::scenes {

using namespace race_parts;

RaceRivalRig buildRaceRival(World& w, const std::string& name, Vec3 at, Color paint, float fistReach) {
    RaceRivalRig out;
    GameObject* rival = w.create(name);
    rival->setTag(kr::tags::kOpponent);
    rival->transform().setPosition(at);
    rival->transform().setLocalEulerAngles({0, 182.1075f, 0});  // the lean the rival rides with (qBack)
    out.rival = rival;

    // 100 kg with drag 1: the push (see the wiring) settles into a top speed instead of
    // growing without end, and a knocked-down rival takes a few seconds to get going. The
    // weight also keeps the rounds' fixed bonus on the push (+200 .. +500) to a climb of
    // 2-5 m/s rather than twice that.
    auto* rb = rival->addComponent<Rigidbody>();
    rb->setMass(100);
    rb->setDrag(1.0f);
    rb->setUseGravity(false);
    rb->setConstraints(kFreezeRotation | kFreezePositionY);
    auto* shape = rival->addComponent<BoxCollider>();
    shape->setSize({0.7f, 1.4f, 2.2f});  // narrower than the side rays' origins (0.4, 0.6 out)
    shape->setCenter({0, 0.85f, 0});

    out.rider = riderModel(w, rival, {0, 0.6f, -0.1f}, paint);
    GameObject* body = child(w, rival, kr::names::kBikeBody, {0, 0.45f, 0});
    draw(body, meshes::bike(), paint);
    out.bikeBody = body;
    out.wheelFront = wheel(w, rival, "wheelFL", {0, 0.33f, -0.78f});
    out.wheelRear = wheel(w, rival, "wheelRL", {0, 0.33f, 0.72f});

    // On the rivals' tail layer: the rider's probes never touch it, so a blow on the rival is one
    // contact, not one per part it reaches.
    GameObject* back = child(w, rival, kr::names::kBackPoint, {0, 0.8f, 1.25f});
    back->layer = race::kRivalTailLayer;
    back->addComponent<BoxCollider>()->setSize({0.5f, 0.6f, 0.3f});
    out.backPoint = back;

    // 1.4 to each side unless the scene says otherwise: a blow lands on a rider who has
    // come closer than a lane (2), so riding lane to lane the rider's own longer reach
    // (1.8) wins and swerving in costs.
    GameObject* fist = rivalFist(w, rival, {0, 1.1f, -0.2f}, fistReach);
    out.fist = fist;

    auto* anim = rival->addComponent<Animation>();
    anim->playAutomatically = false;
    clips::addLightRiderClips(*anim);
    rivalVoice(*rival);

    rival->addComponent<opponentControls>();
    rival->addComponent<attackedScript>();
    rival->addComponent<raceTyreGrip>();
    rival->addComponent<raceRivalFist>()->fist = fist;
    return out;
}

}  // namespace kr::scenes
