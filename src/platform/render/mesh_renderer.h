#pragma once
// Draws a mesh at its object's transform with a material. Switching the component off
// (setEnabled(false)) hides it; so does deactivating the object. Templates are never drawn.
#include <string>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kr {

class MeshRenderer : public Component {
    KR_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr m, Material mat = {}) : mesh(std::move(m)), material(std::move(mat)) {}

    MeshPtr mesh;  // null draws nothing
    Material material;
    bool castShadows = true;
    bool receiveShadows = true;

    // From the MeshLibrary; an unknown name leaves no mesh (logged by the library).
    void setMesh(const std::string& libraryName);
    const std::string& meshName() const;  // "" without a mesh
    // Short forms used by gameplay.
    void setTexture(const std::string& name) { material.texture = name; }
    void setColor(const Color& c) { material.color = c; }
};

}  // namespace kr
