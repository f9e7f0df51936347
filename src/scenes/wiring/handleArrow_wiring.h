#pragma once
// Wiring of the start countdown: its pictures, its sound and the panel it shows at "GO".
class handleArrow;
class GamePanel;

namespace kr::scenes {

void wire(handleArrow& arrow, GamePanel* panel);

}  // namespace kr::scenes
