#include "scenes/prefabs/race_ramps.h"

#include <cmath>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/assets/ramp_meshes.h"
#include "scenes/prefabs/prefab_parts.h"
#include "scenes/prefabs/race_layout.h"
#include "state/object_names.h"

namespace kr::scenes {
namespace {

using namespace race;

constexpr float kMidX = (kRoadLeft + kRoadRight) / 2, kWidth = kRoadRight - kRoadLeft;
constexpr float kSlab = 1.0f;  // thickness of the colliders under the surfaces

// A static box whose top face is `top` (y) over z from `z0` to `z1`.
void ground(World& w, GameObject* parent, const char* name, float z0, float z1, float top) {
    GameObject* g = parts::child(w, parent, name, {kMidX, top - kSlab / 2, (z0 + z1) / 2});
    g->addComponent<BoxCollider>()->setSize({kWidth, kSlab, z1 - z0});
}

// A trigger across the road, deep enough that a bike at 160 m/s cannot step over it.
GameObject* volume(World& w, GameObject* parent, const char* name, float z, int layer) {
    GameObject* v = parts::child(w, parent, name, {kMidX, 2, z});
    v->layer = layer;
    auto* box = v->addComponent<BoxCollider>();
    box->setTrigger(true);
    box->setSize({kWidth, 4, 8});
    return v;
}

RampSection section(World& w, int n, float footZ, int layer) {
    GameObject* root = w.create("flyover" + std::to_string(n));
    RampSection out;
    out.footZ = footZ;
    out.start = volume(w, root, kr::names::kFlyoverStart, footZ - 6, layer);
    // The slope: a slab turned nose up, its top face from the road at the foot to the deck.
    const float slope = std::sqrt(kRampLength * kRampLength + kRampHeight * kRampHeight);
    const float pitch = std::atan2(kRampHeight, kRampLength);
    const Vec3 topMid{kMidX, kRampHeight / 2, footZ + kRampLength / 2};
    const Vec3 normal{0, std::cos(pitch), -std::sin(pitch)};
    GameObject* ramp = parts::child(w, root, "ramp", topMid - normal * (kSlab / 2));
    ramp->transform().setLocalEulerAngles({-pitch * 180.0f / 3.14159265f, 0, 0});
    ramp->addComponent<BoxCollider>()->setSize({kWidth, kSlab, slope});
    const float deckEnd = footZ + kRampLength + kRampDeck;
    ground(w, root, "deck", footZ + kRampLength, deckEnd, kRampHeight);
    ground(w, root, "landing", footZ - 12, deckEnd + kRampLanding, 0);
    out.end = volume(w, root, kr::names::kFlyoverEnd, deckEnd + kRampLanding - 6, layer);
    // One mesh for the slope and deck, drawn in the world's frame of the section.
    GameObject* look = parts::child(w, root, "rampLook", {kMidX, 0, footZ});
    parts::draw(look, meshes::flyoverRamp(kWidth));
    return out;
}

}  // namespace

std::vector<RampSection> buildRaceRamps(World& w, float finishZ, int layer) {
    std::vector<RampSection> out;
    for (int k = 1; k <= 2; ++k) out.push_back(section(w, k, finishZ * static_cast<float>(k) / 3.0f, layer));
    return out;
}

}  // namespace kr::scenes
