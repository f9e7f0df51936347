#pragma once
// Wiring of the light-bike race HUD: its pictures, styles, sound, store pages and cards.
#include "scenes/prefabs/race_result_panels.h"

class styleGui;

namespace kr::scenes {

void wire(styleGui& hud, const RacePanels& panels);

}  // namespace kr::scenes
