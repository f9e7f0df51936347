/*
 * Connects the controls menu to the page objects its rig holds.
 */
#pragma once
#include "scenes/prefabs/controls_page.h"

class ControlsMenu;

namespace kr::scenes {

void wire(ControlsMenu& c, const menu::ControlsPageRig& rig);

}  // namespace kr::scenes
