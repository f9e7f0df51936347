/*
 * Moves a rival's root one fixed step at a time, gated by the rider state from readRider, the HUD
 * and the rival's own condition.
 */
#include "endless/endlessTranslate.h"

#include "endless/Opponentendless.h"
#include "endless/endless_rider_view.h"
#include "endless/rival_look.h"

KR_REGISTER_CLASS(endlessTranslate) { KR_FIELDS(childplayer, playerCrashed, start, lapclear, player); }

void endlessTranslate::frameStep() {
    kr::endless::RiderView v = kr::endless::readRider(player.get());
    start = v.startGame;
    playerCrashed = v.crash;
    lapclear = v.lapcompleted;
    if (!start || playerCrashed || lapclear || !childplayer || !kr::endless::hudIdle()) return;
    // A childplayer without this component is not held here; the death clip check below still
    // applies.
    const auto* rider = childplayer->getComponent<Opponentendless>();
    if (rider && rider->crashed) return;
    if (kr::endless::clipPlaying(*childplayer, kr::endless::kDeathClip)) return;
    transform().translate({-kRide, 0, 0});
}
