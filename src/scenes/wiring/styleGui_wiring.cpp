#include "scenes/wiring/styleGui_wiring.h"

#include "displays/styleGui.h"
#include "frontend/CompletePanel.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "scenes/wiring/race_hud_wiring.h"

namespace kr::scenes {

void wire(styleGui& hud, const RacePanels& panels) {
    wireRaceHudLook(hud, panels);
    // The maker's other games, one per screen; the host's advert service opens them.
    hud.pauseStorePage = "https://store.knuckleroad.example/games/stunt-rally";
    hud.gameOverStorePage = "https://store.knuckleroad.example/games/highway-brawl";
    hud.levelStorePage = "https://store.knuckleroad.example/games/desert-chase";
}

}  // namespace kr::scenes
