/*
 * Hands out meshes by name and builds them late: a name leads to a generator, run when the mesh is
 * first asked for, or to a finished mesh given directly. A built mesh is kept and shared as a
 * pointer to const, so callers can hold it but not alter it. Registering a name again overrides
 * what stood there and forgets that a failure was logged for it.
 */
#include "platform/render/mesh_library.h"

#include "platform/core/log.h"
#include "platform/render/primitives.h"

namespace kr {

MeshLibrary::MeshLibrary() {
    registerMesh("cube", [] { return primitives::cube(); });
    registerMesh("sphere", [] { return primitives::sphere(); });
    registerMesh("cylinder", [] { return primitives::cylinder(); });
    registerMesh("capsule", [] { return primitives::capsule(); });
    registerMesh("plane", [] { return primitives::plane(); });
    registerMesh("quad", [] { return primitives::quad(); });
    registerMesh("wedge", [] { return primitives::wedge(); });
}

MeshPtr MeshLibrary::mesh(const std::string& name) {
    if (auto it = built_.find(name); it != built_.end()) return it->second;
    auto gen = generators_.find(name);
    if (gen == generators_.end()) {
        if (reportedMissing_.insert(name).second) log::warn("no mesh named \"" + name + "\"");
        return nullptr;
    }
    // Calling an empty std::function would throw, so an empty generator gives an empty Mesh and
    // takes the failure path below.
    Mesh m = gen->second ? gen->second() : Mesh{};
    m.name = name;
    if (!m.valid() || m.indices.empty()) {
        // A failed build is not kept: the generator runs again at the next request, but the error
        // is logged once until the name is registered anew.
        if (reportedMissing_.insert(name).second)
            log::error("mesh \"" + name + "\": generator produced no valid mesh; nothing is drawn for it");
        return nullptr;
    }
    MeshPtr p = std::make_shared<const Mesh>(std::move(m));
    built_[name] = p;
    return p;
}

void MeshLibrary::registerMesh(const std::string& name, MeshGenerator generator) {
    if (name.empty()) {
        log::error("mesh registered without a name; ignored");
        return;
    }
    generators_[name] = std::move(generator);
    // Without this, mesh() would go on finding the old build first and the new generator would not
    // run.
    built_.erase(name);
    reportedMissing_.erase(name);
}

void MeshLibrary::registerMesh(const std::string& name, MeshPtr mesh) {
    if (name.empty() || !mesh) {
        log::error("mesh registered without a name or a mesh; ignored");
        return;
    }
    generators_.erase(name);
    built_[name] = std::move(mesh);
    reportedMissing_.erase(name);
}

std::vector<std::string> MeshLibrary::names() const {
    // A generated mesh that has been built has its name in both maps; the set lists it once, and
    // in sorted order.
    std::set<std::string> all;
    for (auto& [n, g] : generators_) all.insert(n);
    for (auto& [n, m] : built_) all.insert(n);
    return {all.begin(), all.end()};
}

MeshLibrary& meshes(Engine& e) {
    if (MeshLibrary* m = e.findModule<MeshLibrary>()) return *m;
    return e.addModule(std::make_unique<MeshLibrary>());
}

MeshLibrary& meshes() { return meshes(engine()); }

}  // namespace kr
