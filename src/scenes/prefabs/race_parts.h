#pragma once
// Parts the race bikes share: plain children, painted meshes, the rider with the limbs its
// clips swing, spinning wheel spokes.
#include <string>

#include "platform/core/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/prefabs/prefab_parts.h"

namespace kr::scenes::race_parts {

using parts::child;
using parts::draw;
// "biker_fat-01" with its arms and legs (joints of the rider clips).
GameObject* riderModel(World& w, GameObject* parent, Vec3 at, Color shirt);
// Spokes whose own z is the axle (the bike's x), so a spin about own z turns the wheel.
GameObject* wheel(World& w, GameObject* parent, const std::string& name, Vec3 at);

// A race rival's striking collider "fist" (tag "attack", off until a blow arms it), 1.4 to
// each side of the rival: the rider's probes (1.7-1.8) reach further.
GameObject* rivalFist(World& w, GameObject* rival, Vec3 at);
// The rival's own source: its knock-down sound, heard from where it rides.
void rivalVoice(GameObject& rival);

}  // namespace kr::scenes::race_parts
