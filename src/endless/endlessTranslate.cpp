/*
 * Moves its object one fixed distance per frame step, after refreshing the run's flags from the
 * player's seat so they stay current even when the move is skipped.
 */
#include "endless/endlessTranslate.h"

#include "endless/Opponentendless.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/rival_look.h"

KR_REGISTER_CLASS(endlessTranslate) { KR_FIELDS(childplayer, playerCrashed, start, lapclear, player); }

void endlessTranslate::frameStep() {
    const kr::endless::Seat s = kr::endless::seat(player.get());
    start = s.started();
    playerCrashed = s.down();
    lapclear = s.finished();
    if (!start || playerCrashed || lapclear || !childplayer || !endlessmodeGraphics::idle()) return;
    const auto* rider = childplayer->getComponent<Opponentendless>();
    // A rider without this component still moves; only a crashed one stops here.
    if (rider && rider->crashed) return;
    if (kr::endless::clipPlaying(*childplayer, kr::endless::kDeathClip)) return;
    transform().translate({-kRide, 0, 0});
}
