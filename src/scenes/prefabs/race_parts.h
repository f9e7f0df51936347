#pragma once
// Parts the race bikes share: plain children, painted meshes, the rider with the limbs its
// clips swing, spinning wheel spokes.
#include <string>

#include "platform/core/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace kr::scenes::race_parts {

GameObject* child(World& w, GameObject* parent, const std::string& name, Vec3 local, bool active = true);
// Each visible part has its own material, so a skin on one rider changes that rider only.
MeshRenderer* draw(GameObject* go, MeshPtr mesh, Color color = Color::white(), BlendMode blend = BlendMode::Opaque,
                   bool unlit = false);
// "biker_fat-01" with its arms and legs (joints of the rider clips).
GameObject* riderModel(World& w, GameObject* parent, Vec3 at, Color shirt);
// Spokes whose own z is the axle (the bike's x), so a spin about own z turns the wheel.
GameObject* wheel(World& w, GameObject* parent, const std::string& name, Vec3 at);

}  // namespace kr::scenes::race_parts
