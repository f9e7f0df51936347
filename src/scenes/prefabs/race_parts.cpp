/*
 * Builds the pieces that the bike builders hang on a race bike: the rider, the wheels, a rival's
 * fist and a rival's audio source. The objects are made with child and painted with draw, and the
 * pointers go back to the builder. The audio source is added to the rival itself.
 */
#include "scenes/prefabs/race_parts.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "scenes/assets/sound_levels.h"

#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/race_meshes.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/prefabs/prefab_parts.h"
#include "state/object_names.h"

namespace kr::scenes::race_parts {

GameObject* riderModel(World& w, GameObject* parent, Vec3 at, Color shirt) {
    GameObject* rider = child(w, parent, kr::names::kBikerFat, at);
    // Copied once, so the parent's layer must be set before the rider is built.
    rider->layer = parent->layer;
    draw(rider, meshes::riderBody(), shirt);
    // The limbs hang under the rider by their joint names, which the clips use to find them, so a
    // renamed limb would stop swinging. Right is at negative x.
    draw(child(w, rider, clips::kJointRightArm, {-0.34f, 0.62f, -0.05f}), meshes::riderArm(), shirt);
    draw(child(w, rider, clips::kJointLeftArm, {0.34f, 0.62f, -0.05f}), meshes::riderArm(), shirt);
    // Legs keep draw's default white; the shirt colour tints only the body and arms.
    draw(child(w, rider, clips::kJointRightLeg, {-0.22f, 0.05f, -0.05f}), meshes::riderLeg());
    draw(child(w, rider, "rider_leg_L", {0.22f, 0.05f, -0.05f}), meshes::riderLeg());
    return rider;
}

GameObject* wheel(World& w, GameObject* parent, const std::string& name, Vec3 at) {
    GameObject* go = child(w, parent, name, at);
    go->transform().setLocalEulerAngles({0, 90, 0});
    draw(go, meshes::wheelSpokes());
    return go;
}

GameObject* rivalFist(World& w, GameObject* rival, Vec3 at, float reach) {
    GameObject* fist = child(w, rival, "fist", at);
    fist->setTag(kr::tags::kAttack);
    auto* box = fist->addComponent<BoxCollider>();
    // The reach counts to one side, so the box is twice as wide: the default 1.4 gives 2.8.
    box->setSize({2 * reach, 0.6f, 1.0f});
    box->setEnabled(false);
    return fist;
}

void rivalVoice(GameObject& rival) {
    auto* voice = rival.addComponent<AudioSource>();
    voice->playOnAwake = false;
    voice->spatial = true;
    voice->minDistance = sounds::kHeardFullWithin;
}

}  // namespace kr::scenes::race_parts
