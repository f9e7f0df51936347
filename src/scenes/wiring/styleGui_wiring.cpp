#include "scenes/wiring/styleGui_wiring.h"

#include "displays/styleGui.h"
#include "frontend/CompletePanel.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "scenes/assets/hud_textures.h"
#include "scenes/assets/race_textures.h"

namespace kr::scenes {

void wire(styleGui& hud, const RacePanels& panels) {
    hud.gamebar = textures::kRaceBar;
    hud.pauseStyle.normal.background = textures::kPauseButton;
    // Figures written rightwards from their places, each after its mark in the bar: centred,
    // a three-digit speed ran into the distance's flag.
    hud.labels.alignment = TextAnchor::UpperLeft;
    hud.pauseaddtexture = textures::kAdStrip[0];
    hud.gameoveraddtexture = textures::kAdStrip[1];
    hud.leveladdtexture = textures::kAdStrip[2];
    for (GuiStyle* s : {&hud.pauseaddbutton, &hud.gameoveraddbutton, &hud.leveladdbutton})
        s->normal.background = textures::kAdButton;
    // The maker's other games, one per screen; the host's advert service opens them.
    hud.pauseStorePage = "https://store.knuckleroad.example/games/stunt-rally";
    hud.gameOverStorePage = "https://store.knuckleroad.example/games/highway-brawl";
    hud.levelStorePage = "https://store.knuckleroad.example/games/desert-chase";
    hud.deathSound.clear();  // the rider's controlsofPlayer already plays the death; twice would jar
    hud.pausePanel = panels.pause;
    hud.overPanel = panels.over;
    hud.lapClearPanel = panels.lapClear;
    hud.finalWinPanel = panels.finalWin;
}

}  // namespace kr::scenes
