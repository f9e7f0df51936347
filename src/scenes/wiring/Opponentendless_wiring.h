#pragma once
// Wiring of the tall rival: its rider (`Opponentendless`) and its root's mover.
#include "platform/core/engine.h"
#include "scenes/prefabs/rival_bike.h"

class Opponentendless;
class endlessTranslate;

namespace kr::scenes {

void wire(Opponentendless& rider, const RivalBikeRig& rig, const Ref<GameObject>& playerBike);
void wire(endlessTranslate& mover, const RivalBikeRig& rig, const Ref<GameObject>& playerBike);

}  // namespace kr::scenes
