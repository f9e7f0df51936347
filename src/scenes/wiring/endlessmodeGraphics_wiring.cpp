/*
 * Gives the endless HUD its pictures, its label look and the panels it works with. It only assigns
 * fields, so the result panels must be filled in before the call.
 */
#include "scenes/wiring/endlessmodeGraphics_wiring.h"

#include "endless/endlessmodeGraphics.h"
#include "frontend/CompletePanel.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "scenes/assets/hud_textures.h"
#include "world/GamePanel.h"

namespace kr::scenes {

void wire(endlessmodeGraphics& hud, const ResultPanels& panels, GamePanel* ridingControls) {
    // The three circles start on one shared picture; the empty mark is kept apart in blank.
    hud.circle1 = hud.circle2 = hud.circle3 = textures::kMark;
    hud.blank = textures::kMarkEmpty;
    hud.timeBar = textures::kTimeIcon;
    hud.distBar = textures::kDistanceIcon;
    hud.cashBar = textures::kCashIcon;
    hud.checkpointBar = textures::kCheckpointIcon;
    hud.pauseStyle.normal.background = textures::kPauseButton;
    // White bold figures under their icons, readable over the sky.
    hud.labels.normal.textColor = Color::white();
    hud.labels.bold = true;
    // Centring keeps figures of different widths, such as 9 and 1000, in the middle of their
    // label.
    hud.labels.alignment = TextAnchor::UpperCenter;
    hud.pausePanel = panels.pause;
    hud.overPanel = panels.over;
    hud.completePanel = panels.complete;
    hud.ridingControls = ridingControls;
}

}  // namespace kr::scenes
