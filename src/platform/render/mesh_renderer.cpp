/*
 * Looks a mesh up when setMesh() is called and keeps the pointer, so a later registration under
 * that name does not change this renderer.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/mesh_library.h"

namespace kr {

KR_REGISTER_CLASS(MeshRenderer) {
    KR_FIELDS(castShadows, receiveShadows);
    KR_ACTIONS(setTexture, setMesh);
}

void MeshRenderer::setMesh(const std::string& libraryName) { mesh = meshes().mesh(libraryName); }

const std::string& MeshRenderer::meshName() const {
    // Static, so the reference returned without a mesh outlives the call.
    static const std::string kNone;
    return mesh ? mesh->name : kNone;
}

}  // namespace kr
