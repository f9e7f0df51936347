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

// How far to each side of its centre a rival's fist reaches unless its scene says
// otherwise. A lane is 2 and the rider's body 0.45 half-wide, so 1.4 lands only on a rider
// who has come closer than a lane, and anything past 1.55 also on a rider a lane over.
inline constexpr float kFistReach = 1.4f;
// A race rival's striking collider "fist" (tag "attack", off until a blow arms it), `reach`
// to each side of the rival: by default the rider's probes (1.7-1.8) reach further.
GameObject* rivalFist(World& w, GameObject* rival, Vec3 at, float reach = kFistReach);
// The rival's own source: its knock-down sound, heard from where it rides.
void rivalVoice(GameObject& rival);

}  // namespace kr::scenes::race_parts
