/*
 * Gives the countdown its pictures, its sound by name and the panel pointer, which is passed on
 * without a null test.
 */
#include "scenes/wiring/handleArrow_wiring.h"

#include "displays/handleArrow.h"
#include "scenes/assets/endless_textures.h"
#include "world/GamePanel.h"

namespace kr::scenes {

void wire(handleArrow& arrow, GamePanel* panel) {
    arrow.threetex = textures::kCountdown3;
    arrow.twoTex = textures::kCountdown2;
    arrow.oneTex = textures::kCountdown1;
    arrow.goTex = textures::kCountdownGo;
    // Set alongside goTex, so this wiring makes no choice between the two.
    arrow.goTexCh = textures::kCountdownGoCh;
    arrow.startSound = "startSound";
    arrow.gamePanel = panel;
}

}  // namespace kr::scenes
