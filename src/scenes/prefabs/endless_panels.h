#pragma once
// Retained-UI panels of the light-bike endless scenes:
//   "GamePanel" (GamePanel): the two hold buttons that steer, bottom left, and the four
//     attack controls calling the rider's MotouAtk, bottom right (gun 1, kick 2, punch 3,
//     stunt 4). Hidden until the countdown ends.
//   "skipPanel" (SkipPanel, which stops game time while it shows): shown by a knock-down;
//     its button asks for the rewarded video (SikpDown), its close button calls the
//     panel's own HidePanel.
// Every text carries a LanguageTextComponent with its English and Chinese.
#include "platform/core/engine.h"
#include "state/control_names.h"

class GamePanel;
class turn;
class translate;

namespace kr::scenes {

// `rider` is the name of the object carrying endlessmodeControl.
GamePanel* buildGamePanel(World& world, ::turn* steering, const std::string& rider);
// The two steering hold buttons alone (either steering component may be null).
GamePanel* buildSteeringPanel(World& world, ::turn* steering, ::translate* sideways);
GameObject* buildSkipPanel(World& world, const std::string& rider);

}  // namespace kr::scenes
