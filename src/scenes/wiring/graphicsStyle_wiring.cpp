#include "scenes/wiring/graphicsStyle_wiring.h"

#include "displays/graphicsStyle.h"
#include "frontend/CompletePanel.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "scenes/wiring/race_hud_wiring.h"

namespace kr::scenes {

// The heavy HUD's advert button does nothing, so it has no store pages.
void wire(graphicsStyle& hud, const RacePanels& panels) { wireRaceHudLook(hud, panels); }

}  // namespace kr::scenes
