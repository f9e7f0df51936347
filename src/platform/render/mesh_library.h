#pragma once
// Meshes by name (module `MeshLibrary`, kr::meshes()). The primitives are built in under
// "cube", "sphere", "cylinder", "capsule", "plane", "quad" and "wedge"; content code
// registers the game's models (rider, bike, cars, road pieces) under their own names.
// An unknown name gives null and one log line per name.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/mesh.h"

namespace kr {

using MeshGenerator = std::function<Mesh()>;

class MeshLibrary : public EngineModule {
public:
    MeshLibrary();

    // Built on first use and kept; null (logged once) for an unknown name.
    MeshPtr mesh(const std::string& name);
    bool has(const std::string& name) const { return generators_.count(name) || built_.count(name); }
    // Replaces an earlier registration; meshes already handed out stay as they were.
    void registerMesh(const std::string& name, MeshGenerator generator);
    void registerMesh(const std::string& name, MeshPtr mesh);
    std::vector<std::string> names() const;

private:
    std::map<std::string, MeshGenerator> generators_;
    std::map<std::string, MeshPtr> built_;
    std::set<std::string> reportedMissing_;
};

// The engine's MeshLibrary; installed on first use if missing (prefer installMediaModules).
MeshLibrary& meshes();
MeshLibrary& meshes(Engine& e);

}  // namespace kr
