#pragma once
// Wiring of the endless movers that are not a rival's own: the rider's root
// (`playerTranslate`), the markers carried with it (`targetMove`) and the left anchor's
// pull back level with the rider (`playerCrashMove`).
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"
#include "scenes/prefabs/rival_bike.h"

class playerTranslate;
class targetMove;
class playerCrashMove;

namespace kr::scenes {

void wire(playerTranslate& m, const PlayerBikeRig& bike);
void wire(targetMove& m, const PlayerBikeRig& bike);
void wire(playerCrashMove& m, const RivalColumns& columns, const PlayerBikeRig& bike, const Ref<GameObject>& home);

}  // namespace kr::scenes
