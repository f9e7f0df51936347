#include "platform/render/mesh_renderer.h"

#include "platform/render/mesh_library.h"

namespace kr {

KR_REGISTER_CLASS(MeshRenderer) {
    c.field("castShadows", &MeshRenderer::castShadows);
    c.field("receiveShadows", &MeshRenderer::receiveShadows);
    c.action("setTexture", &MeshRenderer::setTexture);
    c.action("setMesh", &MeshRenderer::setMesh);
}

void MeshRenderer::setMesh(const std::string& libraryName) { mesh = meshes().mesh(libraryName); }

const std::string& MeshRenderer::meshName() const {
    static const std::string kNone;
    return mesh ? mesh->name : kNone;
}

}  // namespace kr
