#include "scenes/wiring/MissionSet_wiring.h"

#include "displays/MissionSet.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "scenes/assets/mission_textures.h"
#include "scenes/assets/race_meshes.h"
#include "scenes/prefabs/endless_layout.h"
#include "state/object_names.h"

namespace kr::scenes {

MissionGateRig buildMissionGate(World& w) {
    using namespace endless;
    MissionGateRig r;
    // Parked 2 km behind the start, where the forward-only rider never comes, until the
    // mission is met and it is put 20 ahead of the rider.
    const Vec3 parked{2.458419f, -0.83f, kRiderStartZ - 2000};
    GameObject* gate = w.create(kr::names::kLapComplete);
    gate->transform().setPosition(parked);
    gate->addComponent<MeshRenderer>(meshes::finishArch());
    // The trigger spans the road at rider height, as deep as the time gates so that a
    // boosting bike always overlaps it in some physics step.
    auto* trigger = gate->addComponent<BoxCollider>();
    trigger->setTrigger(true);
    trigger->setSize({kRoadRight - kRoadLeft, 4.0f, kGateDepth});
    trigger->setCenter({(kRoadLeft + kRoadRight) / 2 - parked.x, 2.5f, 0});
    r.gate = gate;
    // The knockout road has no snow scenery; the marker stays so that the mission moves
    // the same two objects on every road.
    GameObject* snow = w.create("snowEnterance");
    snow->transform().setPosition({24.14043f, 15.27667f, parked.z + 50});
    r.snowEntrance = snow;
    return r;
}

void wire(MissionSet& m, const PlayerBikeRig& bike, const MissionGateRig& gate) {
    textures::registerMissionTextures(resources());
    m.player = bike.bike;  // carries endlessmodeControl, and its collider meets the gate
    m.lapComplete = gate.gate;
    m.snowEnterance = gate.snowEntrance;
    std::string* bars[7] = {&m.cashBar,  &m.carHitBar, &m.bikeCrashBar, &m.carCrossBar,
                            &m.stuntBar, &m.boostBar,  &m.distBar};
    for (int i = 0; i < 7; ++i) *bars[i] = textures::kMissionBadges[i];
    std::string* steps[10] = {&m.text1, &m.text2, &m.text3, &m.text4, &m.text5,
                              &m.text6, &m.text7, &m.text8, &m.text9, &m.text10};
    for (int i = 0; i < 10; ++i) *steps[i] = textures::kMissionSteps[i];
}

}  // namespace kr::scenes
