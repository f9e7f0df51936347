#pragma once
// Wiring of the heavy endless rider: which part of the heavy bike and of the scene each of
// its references names.
#include "scenes/wiring/endlessmodeControl_wiring.h"

class endlessTallguyControl;

namespace kr::scenes {

void wire(endlessTallguyControl& ctl, const PlayerBikeRig& bike, const EndlessRiderScene& scene);

}  // namespace kr::scenes
