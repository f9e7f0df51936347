#include "scenes/prefabs/heavy_race_rival.h"

#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "race/attacked.h"
#include "race/opponentControl.h"
#include "race/opponentTranslate.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/assets/sound_levels.h"
#include "scenes/prefabs/heavy_bike.h"
#include "scenes/prefabs/heavy_race_bike.h"
#include "scenes/prefabs/race_air_drag.h"
#include "scenes/prefabs/race_fist.h"
#include "scenes/prefabs/race_grip.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_parts.h"
#include "state/object_names.h"

namespace kr::scenes {

using namespace race_parts;

HeavyRaceRivalRig buildHeavyRaceRival(World& w, const std::string& name, Vec3 at, Color paint) {
    HeavyRaceRivalRig out;
    GameObject* root = w.create(name + " root");
    root->transform().setPosition({kHeavyRivalRootX, heavyRaceRootHeight(), at.z});
    root->transform().setRotation(Quat::euler(kHeavyRootAngles));
    out.root = root;

    GameObject* rival = w.create(name, root);
    rival->setTag(kr::tags::kOpponent);
    rival->transform().setLocalPosition({0, kHeavyRivalRootX - at.x, kHeavyRaceRideZ});
    rival->transform().setLocalEulerAngles(kHeavyBodyAngles);
    out.rival = rival;

    // As heavy as a loaded cruiser: the push (see the wiring) gets it going about as fast as
    // the rider; its top speed comes from the wind (raceAirDrag), not from its own drag.
    auto* rb = rival->addComponent<Rigidbody>();
    rb->setMass(400);
    rb->setUseGravity(true);
    rb->setConstraints(kFreezeRotation | kFreezePositionY);
    // In the body's frame x is across the road, y along it and z up.
    auto* shape = rival->addComponent<BoxCollider>();
    shape->setSize({0.7f, 2.2f, 1.4f});
    shape->setCenter({0, 0, 0.85f});

    // The light models face their own -z: half a turn from upright faces them down the road.
    const Quat model = heavyBodyFrame() * Quat::euler(0, 180, 0);
    auto turned = [&](GameObject* go, Quat extra = Quat::identity()) {
        go->transform().setLocalPosition(model * go->transform().localPosition());
        go->transform().setLocalRotation(model * extra);
        return go;
    };
    out.rider = turned(riderModel(w, rival, {0, 0.6f, -0.1f}, paint));
    GameObject* bike = turned(child(w, rival, kr::names::kBikeBody, {0, 0.45f, 0}));
    draw(bike, meshes::bike(), paint);
    out.bikeBody = bike;
    turned(wheel(w, rival, "wheelFL", {0, 0.33f, -0.78f}), Quat::euler(0, 90, 0));
    turned(wheel(w, rival, "wheelRL", {0, 0.33f, 0.72f}), Quat::euler(0, 90, 0));

    GameObject* back = turned(child(w, rival, kr::names::kBackPoint, {0, 0.8f, 1.25f}));
    back->layer = race::kRivalTailLayer;
    back->addComponent<BoxCollider>()->setSize({0.5f, 0.6f, 0.3f});
    out.backPoint = back;
    out.eventPoint = turned(child(w, rival, "eventPoint", {0, 0.5f, -1.3f}));

    // Out of the ramps' volumes and the rider's probes, as the rival's tail.
    GameObject* fist = turned(rivalFist(w, rival, {0, 1.1f, -0.2f}));
    fist->layer = race::kRivalTailLayer;
    out.fist = fist;

    auto* anim = rival->addComponent<Animation>();
    anim->playAutomatically = false;
    clips::addTurnedLightRiderClips(*anim, model);
    rivalVoice(*rival);

    rival->addComponent<opponentControl>();
    rival->addComponent<attacked>();
    rival->addComponent<raceRivalFist>()->fist = fist;
    rival->addComponent<raceAirDrag>()->drag = kHeavyRivalWind;
    rival->addComponent<raceTyreGrip>()->vertical = false;
    root->addComponent<opponentTranslate>();
    return out;
}

}  // namespace kr::scenes
