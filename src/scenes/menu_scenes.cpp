#include "scenes/front_end_scenes.h"

#include "scenes/placeholder_scene.h"

namespace kr::scenes {

// Placeholders: an empty scene with its camera until the menus are built.
void buildStartup(Engine& e) { buildPlaceholderScene(e); }
void buildMainMenu(Engine& e) { buildPlaceholderScene(e); }

}  // namespace kr::scenes
