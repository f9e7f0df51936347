#pragma once
// Wiring of the endless HUD: its pictures, label and button styles, and its panels.
#include "scenes/prefabs/endless_result_panels.h"

class endlessmodeGraphics;
class GamePanel;

namespace kr::scenes {

// `ridingControls`: the on-screen riding controls, hidden while a card is up.
void wire(endlessmodeGraphics& hud, const ResultPanels& panels, GamePanel* ridingControls);

}  // namespace kr::scenes
