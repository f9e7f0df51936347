#pragma once
// Wiring of the endless HUD: its pictures, label and button styles, and its panels.
#include "scenes/prefabs/endless_result_panels.h"

class endlessmodeGraphics;

namespace kr::scenes {

void wire(endlessmodeGraphics& hud, const ResultPanels& panels);

}  // namespace kr::scenes
