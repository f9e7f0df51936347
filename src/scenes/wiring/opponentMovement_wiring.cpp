/*
 * Copies references from the built rival columns, the player's bike and the markers into the
 * keeper, creating nothing itself.
 */
#include "scenes/wiring/opponentMovement_wiring.h"

#include "race/opponentMovement.h"

namespace kr::scenes {

void wire(opponentMovement& m, const RivalColumns& columns, const PlayerBikeRig& bike, const ColumnMarkers& markers) {
    // Slot i of each side takes rider i of the same column, so the order in RivalColumns carries
    // over.
    for (int i = 0; i < 3; ++i) {
        m.leftBike[i] = columns.left[i].rider;
        m.rightBike[i] = columns.right[i].rider;
    }
    m.player = bike.bike;
    m.leftTarget = markers.leftTarget;
    m.rightTarget = markers.rightTarget;
    m.playerTarget = markers.playerTarget;
    m.leftNitro = bike.leftNitro;
    m.rightNitro = bike.rightNitro;
}

}  // namespace kr::scenes
