#pragma once
// Wiring of the fat rival: its rider (`controls`) and its root's mover.
#include "platform/core/engine.h"
#include "scenes/prefabs/rival_bike.h"

class controls;
class fatguyTranslate;

namespace kr::scenes {

void wire(controls& rider, const RivalBikeRig& rig);
void wire(fatguyTranslate& mover, const RivalBikeRig& rig);

}  // namespace kr::scenes
