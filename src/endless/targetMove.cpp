/*
 * Copies the seat's started and down flags into its own fields each frame step, then lets them
 * decide the move.
 */
#include "endless/targetMove.h"

#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"

KR_REGISTER_CLASS(targetMove) { KR_FIELDS(player, playerCrashed, start); }

void targetMove::frameStep() {
    const kr::endless::Seat s = kr::endless::seat(player.get());
    start = s.started();
    playerCrashed = s.down();
    if (start && !playerCrashed && endlessmodeGraphics::idle()) transform().translate({0, 0, kRide});
}
