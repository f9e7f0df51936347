#pragma once
// Wiring of the race rider and its companion: which part of the race bike each reference
// names, and which clips, sounds and button looks they use.
#include "scenes/prefabs/race_bike.h"

class PlayerControl;
class controlsofPlayer;

namespace kr::scenes {

void wire(PlayerControl& ctl, const RaceBikeRig& bike);
void wire(controlsofPlayer& companion, const RaceBikeRig& bike);

}  // namespace kr::scenes
