#include "scenes/prefabs/heavy_race_bike.h"

#include "displays/Common.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "race/attackingRival.h"
#include "race/collision.h"
#include "race/tallguyButtons.h"
#include "race/tallguyControls.h"
#include "scenes/prefabs/heavy_bike.h"
#include "scenes/prefabs/prefab_parts.h"
#include "scenes/prefabs/race_grip.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_probe.h"
#include "state/object_names.h"
#include "world/limitation.h"
#include "world/translate.h"

namespace kr::scenes {

float heavyRaceRootHeight() { return race::kRideHeight - kHeavyRaceRideZ; }

HeavyRaceBikeRig buildHeavyRaceBike(World& w, Vec3 at) {
    HeavyRaceBikeRig out;
    out.bike = buildHeavyRig(w);
    const PlayerBikeRig& rig = out.bike;
    rig.root->transform().setPosition({at.x, heavyRaceRootHeight(), at.z});
    GameObject* body = rig.bike.get();
    body->transform().setLocalPosition({0, 0, kHeavyRaceRideZ});
    rig.pistol->setActive(false);

    // Pushed along the road by translate's impulses, so free to move, but held at ride
    // height (and out of the road's friction) except on a ramp, where gravity brings it down.
    auto* rb = body->getComponent<Rigidbody>();
    rb->setUseGravity(true);
    rb->setConstraints(kFreezeRotation | kFreezePositionY);

    const Quat frame = heavyBodyFrame();
    auto upright = [&](const char* name, Vec3 local) {
        GameObject* go = parts::child(w, body, name, frame * local);
        go->transform().setLocalRotation(frame);
        return go;
    };
    GameObject* tail = upright(kr::names::kBackPoint, {0, 0.7f, -1.25f});
    tail->layer = race::kTailLayer;
    tail->addComponent<BoxCollider>()->setSize({0.29f, 0.5f, 0.3f});
    out.backPoint = tail;
    out.eventPoint = upright("eventPoint", {0, 0.5f, 1.3f});

    // As on the light race bike: an armed probe's own body would stay where the blow began.
    for (const auto& p : {rig.punchProbe, rig.kickProbe}) {
        auto* mount = p->addComponent<raceProbe>();
        mount->restPosition = p->transform().localPosition();
        mount->restRotation = p->transform().localRotation();
    }

    rig.root->addComponent<translate>();
    body->addComponent<limitation>();
    body->addComponent<tallguyControls>();
    body->addComponent<collision>();
    body->addComponent<attackingRival>();
    body->addComponent<Common>();
    body->addComponent<tallguyButtons>();
    // A shove sideways dies out as on tyres (the body glides without friction); its fall
    // off a ramp is left to gravity.
    body->addComponent<raceTyreGrip>()->vertical = false;
    return out;
}

}  // namespace kr::scenes
