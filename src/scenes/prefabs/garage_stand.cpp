#include "scenes/prefabs/garage_stand.h"

#include "platform/anim/animation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/assets/tall_rider_clips.h"
#include "scenes/prefabs/heavy_bike.h"
#include "scenes/prefabs/prefab_parts.h"
#include "scenes/wiring/showcase_loop_wiring.h"
#include "state/object_names.h"
#include "world/animate.h"
#include "world/animateHeavy.h"

namespace kr::scenes {
namespace {

using parts::child;
using parts::draw;

// Three stacked discs, each narrower than the one below. The gold one is scaled to 3.0 and the
// dark one over it to 2.8, so the gold shows only as a ring around the edge.
MeshPtr turntable() {
    MeshBuilder b("garageStand");
    b.add(primitives::cylinder(40), {0, -0.08f, 0}, {}, {3.4f, 0.08f, 3.4f}, Color{0.22f, 0.23f, 0.26f, 1});
    b.add(primitives::cylinder(40), {0, 0.0f, 0}, {}, {3.0f, 0.02f, 3.0f}, Color{0.85f, 0.65f, 0.15f, 1});  // gold rim
    b.add(primitives::cylinder(40), {0, 0.03f, 0}, {}, {2.8f, 0.02f, 2.8f}, Color{0.12f, 0.12f, 0.14f, 1});
    return b.build();
}

MeshPtr floorAndWall() {
    MeshBuilder b("garageRoom");
    b.add(primitives::plane(4), {0, -0.17f, 0}, {}, {3, 1, 3}, Color{0.35f, 0.36f, 0.4f, 1});  // concrete floor
    b.add(primitives::cube(), {0, 4, 9}, {}, {30, 10, 0.2f}, Color{0.18f, 0.2f, 0.28f, 1});    // back wall
    for (float x : {-6.0f, -2.0f, 2.0f, 6.0f})                                                 // light strips
        b.add(primitives::cube(), {x, 5.5f, 8.8f}, {}, {2.4f, 0.15f, 0.1f}, Color{1, 0.95f, 0.8f, 1});
    return b.build();
}

// The rider with the limbs the light clips pose.
GameObject* riderModel(World& w, GameObject* parent, const std::string& name, Vec3 at) {
    GameObject* rider = child(w, parent, name, at);
    draw(rider, meshes::riderBody());
    // Limb offsets are relative to the rider, so placing the rider moves them all. These child
    // names tie the limbs to the clips' joint constants and must change together with them.
    draw(child(w, rider, clips::kJointRightArm, {-0.34f, 0.62f, -0.05f}), meshes::riderArm());
    draw(child(w, rider, clips::kJointLeftArm, {0.34f, 0.62f, -0.05f}), meshes::riderArm());
    draw(child(w, rider, clips::kJointRightLeg, {-0.22f, 0.05f, -0.05f}), meshes::riderLeg());
    draw(child(w, rider, "rider_leg_L", {0.22f, 0.05f, -0.05f}), meshes::riderLeg());
    return rider;
}

}  // namespace

GarageStandRig buildGarageStand(World& w) {
    GarageStandRig out;
    GameObject* room = w.create("garageRoom");
    draw(room, floorAndWall());

    GameObject* stand = w.create("showcaseStand");
    draw(stand, turntable());
    out.stand = stand;
    out.room = room;

    // Light model: the endless bike's meshes, front wheel toward the camera's left.
    GameObject* harley = child(w, stand, "harleyBike", {0, 0.08f, 0});  // tyres on the turntable
    harley->transform().setLocalEulerAngles({0, 120, 0});
    GameObject* body = child(w, harley, kr::names::kBikeBody, {0, 0.45f, 0});
    draw(body, meshes::bike());
    GameObject* rider = riderModel(w, harley, kr::names::kBikerFat, {0, 0.6f, -0.1f});
    auto* anim = harley->addComponent<Animation>();
    clips::addLightRiderClips(*anim);
    anim->playAutomatically = true;
    anim->defaultClip = clips::kIdle;  // the rider sits ready; animate takes over once started
    wire(*harley->addComponent<animate>(), Ref<GameObject>(harley));

    // Heavy model: the endless heavy bike and its tall rider, facing the same way (its
    // models face their own +z, the cruiser's its -z), looping its rider's show.
    GameObject* heavy = child(w, stand, "heavyBike", {0, 0.08f, 0});
    heavy->transform().setLocalEulerAngles({0, 300, 0});
    HeavyModel heavyModel = buildHeavyModel(w, heavy, Quat::identity());
    GameObject* heavyBody = heavyModel.bike.get();
    GameObject* heavyRider = heavyModel.rider.get();
    auto* heavyAnim = heavy->addComponent<Animation>();
    clips::addUprightTallRiderClips(*heavyAnim);
    heavyAnim->defaultClip = clips::kIdle;
    wire(*heavy->addComponent<animateHeavy>(), Ref<GameObject>(heavy));
    heavy->setActive(false);

    out.harleyBike = harley;
    out.heavyBike = heavy;
    out.bikeBody = body;
    out.rider = rider;
    out.heavyBody = heavyBody;
    out.heavyRider = heavyRider;
    return out;
}

}  // namespace kr::scenes
