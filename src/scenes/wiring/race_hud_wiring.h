#pragma once
// The look and cards both race HUDs (`styleGui`, `graphicsStyle`) get from their scene.
#include "scenes/assets/hud_textures.h"
#include "scenes/assets/race_textures.h"
#include "scenes/prefabs/race_result_panels.h"

namespace kr::scenes {

template <class Hud>
void wireRaceHudLook(Hud& hud, const RacePanels& panels) {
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
    // The rider's companion already plays the death; twice would jar.
    hud.deathSound.clear();
    hud.pausePanel = panels.pause;
    hud.overPanel = panels.over;
    hud.lapClearPanel = panels.lapClear;
    hud.finalWinPanel = panels.finalWin;
}

}  // namespace kr::scenes
