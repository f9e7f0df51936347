/*
 * Refreshes the rider's start and crash flags before moving, so the test uses this step's state.
 */
#include "endless/targetMove.h"

#include "endless/endless_rider_view.h"

KR_REGISTER_CLASS(targetMove) { KR_FIELDS(player, playerCrashed, start); }

void targetMove::frameStep() {
    kr::endless::RiderView v = kr::endless::readRider(player.get());
    start = v.startGame;
    playerCrashed = v.crash;
    if (start && !playerCrashed && kr::endless::hudIdle()) transform().translate({0, 0, kRide});
}
