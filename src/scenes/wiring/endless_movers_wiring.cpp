/*
 * Points the endless movers at the bike object, and gives the crash mover the riders of both rival
 * columns and its home target.
 */
#include "scenes/wiring/endless_movers_wiring.h"

#include "endless/playerCrashMove.h"
#include "endless/playerTranslate.h"
#include "endless/targetMove.h"

namespace kr::scenes {

void wire(playerTranslate& m, const PlayerBikeRig& bike) { m.childplayer = bike.bike; }
void wire(targetMove& m, const PlayerBikeRig& bike) { m.player = bike.bike; }

void wire(playerCrashMove& m, const RivalColumns& columns, const PlayerBikeRig& bike, const Ref<GameObject>& home) {
    // Entries 0 to 2 are read from both columns, so each column must hold at least three rivals.
    for (int i = 0; i < 3; ++i) {
        m.leftBike[i] = columns.left[i].rider;
        m.rightBike[i] = columns.right[i].rider;
    }
    m.player = bike.bike;
    m.target = home;
}

}  // namespace kr::scenes
