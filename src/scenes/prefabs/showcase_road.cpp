/*
 * Builds the templates a menu road is copied from, and the live volume that rides over them. The
 * background trigger, the marker and that volume all take their box from crossing(), so they share
 * one width and height and differ only in depth. Of the three, only the volume gets a Rigidbody
 * here.
 */
#include "scenes/prefabs/showcase_road.h"

#include "frontend/menuMove.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/showcase_meshes.h"
#include "scenes/prefabs/prefab_parts.h"
#include "scenes/prefabs/showcase_bike.h"
#include "state/object_names.h"

namespace kr::scenes::showcase {

using parts::child;
using parts::draw;

namespace {

constexpr float kRoadWidth = 14.0f;

// A flat volume across the road at its own z 0.
void crossing(GameObject* go, float depth) {
    auto* box = go->addComponent<BoxCollider>();
    box->setTrigger(true);
    box->setSize({kRoadWidth, 2, depth});
    // Centred so the box starts at the object's own origin: depth 0.5 fills z 0 to 0.5, and y runs
    // 0 to 2.
    box->setCenter({0, 1, depth / 2});
}

}  // namespace

GameObject* roadTemplate(World& w, const std::string& name, float length, int variant, float backgroundTriggerAt,
                         bool oncoming) {
    GameObject* t = w.createTemplate(name);
    draw(t, meshes::showcaseRoad(length, variant));
    // Zero or less leaves the volume out of the piece.
    if (backgroundTriggerAt > 0)
        crossing(child(w, t, kr::names::kBackgroundTrigger, {0, 0, backgroundTriggerAt}), 0.5f);
    // On a piece 100 long the bike starts at z 85, and x -3.5 is the middle of the left half of a
    // road 14 wide.
    if (oncoming) {
        // In the left lane, facing the viewer (the model's front is its own -z).
        ShowcaseBikeRig bike =
            buildShowcaseBike(w, t, "oncomingBike", {-3.5f, 0, length * 0.85f}, 1.5f, Color{0.15f, 0.35f, 0.8f, 1});
        // Replaces the half turn buildShowcaseBike gave the carrier.
        bike.carrier->transform().setLocalEulerAngles({0, 0, 0});
        auto* move = bike.carrier->addComponent<menuMove>();
        move->race = clips::kRace;
        move->wheelFL = bike.wheelFront;
        move->wheelRL = bike.wheelRear;
    }
    return t;
}

GameObject* markerTemplate(World& w) {
    GameObject* t = w.createTemplate("TimeFinishLine");
    draw(t, meshes::showcaseMarker());
    crossing(t, 1.0f);
    return t;
}

GameObject* backgroundTemplate(World& w, float length, float groundY) {
    GameObject* t = w.createTemplate("roadBackground");
    draw(t, meshes::showcaseBackground(length, groundY));
    return t;
}

GameObject* triggerVolume(World& w, GameObject* rider, float localZ) {
    GameObject* v = child(w, rider, "showcaseRoadTrigger", {0, 0, localZ});
    auto* body = v->addComponent<Rigidbody>();
    // Physics neither drops nor pushes it, so it keeps its place relative to the rider.
    body->setKinematic(true);
    body->setUseGravity(false);
    crossing(v, 1.0f);
    return v;
}

}  // namespace kr::scenes::showcase
