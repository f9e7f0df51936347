/*
 * Builders chain these two: child returns the object it has parented, placed and switched on or
 * off, and draw takes such an object and hands back its new renderer.
 */
#include "scenes/prefabs/prefab_parts.h"

namespace kr::scenes::parts {

GameObject* child(World& w, GameObject* parent, const std::string& name, Vec3 local, bool active) {
    GameObject* go = w.create(name, parent);
    go->transform().setLocalPosition(local);
    go->setActive(active);
    return go;
}

MeshRenderer* draw(GameObject* go, MeshPtr mesh, Color color, BlendMode blend, bool unlit) {
    auto* r = go->addComponent<MeshRenderer>(std::move(mesh));
    r->material.color = color;
    r->material.blend = blend;
    r->material.unlit = unlit;
    return r;
}

}  // namespace kr::scenes::parts
