#pragma once
// Wiring of the heavy-bike race HUD: its pictures, styles and cards.
#include "scenes/prefabs/race_result_panels.h"

class graphicsStyle;

namespace kr::scenes {

void wire(graphicsStyle& hud, const RacePanels& panels);

}  // namespace kr::scenes
