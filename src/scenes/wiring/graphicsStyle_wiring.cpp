#include "scenes/wiring/graphicsStyle_wiring.h"

#include "displays/graphicsStyle.h"
#include "frontend/CompletePanel.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "scenes/assets/hud_textures.h"
#include "scenes/assets/race_textures.h"

namespace kr::scenes {

void wire(graphicsStyle& hud, const RacePanels& panels) {
    hud.gamebar = textures::kRaceBar;
    hud.pauseStyle.normal.background = textures::kPauseButton;
    // Figures written rightwards from their places, as on the light bike's bar.
    hud.labels.alignment = TextAnchor::UpperLeft;
    hud.pauseaddtexture = textures::kAdStrip[0];
    hud.gameoveraddtexture = textures::kAdStrip[1];
    hud.leveladdtexture = textures::kAdStrip[2];
    for (GuiStyle* s : {&hud.pauseaddbutton, &hud.gameoveraddbutton, &hud.leveladdbutton})
        s->normal.background = textures::kAdButton;
    hud.deathSound.clear();  // the rider's companion `collision` already plays the death
    hud.pausePanel = panels.pause;
    hud.overPanel = panels.over;
    hud.lapClearPanel = panels.lapClear;
    hud.finalWinPanel = panels.finalWin;
}

}  // namespace kr::scenes
