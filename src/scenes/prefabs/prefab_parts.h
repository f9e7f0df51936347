#pragma once
// What every prefab does to build its objects: plain children at a local position, and
// painted meshes with a material of their own (so a skin on one copy changes that copy only).
#include <string>

#include "platform/core/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace kr::scenes::parts {

GameObject* child(World& w, GameObject* parent, const std::string& name, Vec3 local, bool active = true);
MeshRenderer* draw(GameObject* go, MeshPtr mesh, Color color = Color::white(), BlendMode blend = BlendMode::Opaque,
                   bool unlit = false);

}  // namespace kr::scenes::parts
