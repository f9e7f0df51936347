#pragma once
// Wiring of the endless rival columns' keeper.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"
#include "scenes/prefabs/rival_bike.h"

class opponentMovement;

namespace kr::scenes {

struct ColumnMarkers {
    Ref<GameObject> leftTarget, rightTarget, playerTarget;
};

void wire(opponentMovement& m, const RivalColumns& columns, const PlayerBikeRig& bike, const ColumnMarkers& markers);

}  // namespace kr::scenes
