#pragma once
// The build list: every scene with its index and builder. Index 0 is the start-up scene;
// the rest follow the order the team fixed. Reloads use the loaded scene's own index, so
// the order matters only to the start-up scene coming first.
//
// To give a scene its real content, write its builder in the file that declares it
// (front_end_scenes, endless_scenes, heavy_endless_scenes, race_scenes); the table below
// calls the builders by name, so the linker always keeps them.
#include <array>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace kr {
class Engine;
}

namespace kr::scenes {

struct CatalogueEntry {
    const char* name;
    void (*build)(Engine&);
};

const std::array<CatalogueEntry, 11>& catalogue();

// The catalogue in the scene manager's form.
std::vector<SceneEntry> buildList();

// Gives the engine the build list (and registers every class-wide value for the global
// reset), and has every scene start with the stored options applied. Loads nothing: the
// caller loads index 0 or a scene of its choice.
void installSceneCatalogue(Engine& engine);

}  // namespace kr::scenes
