#pragma once
// Hands the main menu its music, pages, buttons and pictures.
#include "scenes/prefabs/main_menu.h"

class MainMenuScript;
class OptionsMenu;

namespace kr::scenes {

void wire(MainMenuScript& m, const menu::MainMenuRig& rig);
// `menu`: the main menu whose sound switch follows the volume; null where there is none.
void wire(OptionsMenu& o, const menu::OptionsPageRig& rig, MainMenuScript* menu);

}  // namespace kr::scenes
