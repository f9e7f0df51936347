/*
 * Turns the player's blows into a wobble, a health mark and at last a knock-down of an endless
 * rival. A contact made during an attack raises the count and sets flags on the neighbouring
 * controls component; timed calls sized by the clip lengths take them back, unstableBike the
 * wobble and attacked the fall. The recovery also restores the health display and starts the
 * blink.
 */
#include "race/attackedByOthers.h"

#include "endless/controls.h"
#include "endless/endless_seat.h"
#include "endless/rider_rig.h"
#include "endless/rival_hits.h"
#include "platform/core/log.h"
#include "platform/physics/physics_types.h"
#include "state/object_names.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(attackedByOthers) {
    KR_FIELDS(survive, race, unstable, playOnce, leftTarget, rightTarget, itself, count, Player, crashSound, isCrashed,
              oppHealth, healthFull, health1, health2, health3, attacking);
    KR_CALLS(unstableBike, boolTrue, attacked);
}

namespace en = kr::endless;

void attackedByOthers::start() {
    count = 0;
    playOnce = true;
    isCrashed = false;
    Player = kr::findWithTag(kr::tags::kPlayer);
}

void attackedByOthers::onContactBegin(const kr::Collision& c) {
    // In "heavybikeGameNew" the flag keeps the value of the last contact elsewhere.
    if (!kr::scenes::activeIs(kr::scenes::kHeavybikeGameNew)) attacking = en::seat(Player.get()).attacking();
    if (!c.gameObject || c.gameObject->tag() != kr::tags::kPlayerAttack || !attacking) return;
    en::addPlayerAttack();
    auto* rider = gameObject().getComponent<controls>();
    if (!rider) {
        kr::log::warnOnce("attackedByOthers.noRider." + gameObject().name(),
                          "attackedByOthers on '" + gameObject().name() + "': no controls beside it; hits ignored");
        return;
    }
    kr::RiderRig rig(gameObject(), itself.get());
    // A rival that is already wobbling or down takes no further count, so several contacts within
    // one `unstable` clip cost it a single hit.
    if (!rider->crashed && !rider->unstability && c.gameObject->name() != kr::names::kOpponent) {
        rider->unstability = true;
        rig.playClip(unstable);
        invoke("unstableBike", rig.clipLength(unstable));
        count += 1;
    }
    en::showHealth(oppHealth, count, {healthFull, health1, health2, health3});
    if (count >= 3 && playOnce) {
        en::bringAnchorsLevel(leftTarget, rightTarget, Player);
        rig.playClip(survive);
        rider->crashed = true;
        en::playCrashSound(gameObject(), crashSound);
        const float len = rig.clipLength(survive);
        // With a 2 s clip the rival is reported out from 1 s on, until attacked() clears the flag
        // at 2 s.
        invoke("boolTrue", len / 2);
        invoke("attacked", len);
        // Stays false until attacked() runs, so a second fall can't start and queue these timers
        // again.
        playOnce = false;
        count = 0;
        en::addKnockDown();
    }
}

void attackedByOthers::unstableBike() {
    if (auto* rider = gameObject().getComponent<controls>()) rider->unstability = false;
}

void attackedByOthers::boolTrue() { isCrashed = true; }

void attackedByOthers::attacked() {
    count = 0;
    en::showFullHealth(oppHealth, {healthFull, health1, health2, health3});
    isCrashed = false;
    if (auto* rider = gameObject().getComponent<controls>()) rider->crashed = false;
    playOnce = true;
    startRoutine("flash", flash());
}

kr::Routine attackedByOthers::flash() {
    kr::RiderRig rig(gameObject(), itself.get());
    for (int i = 0; i < 5; ++i) {
        // Steps 0, 2 and 4 hide the model, 1 and 3 show it. The loop ends hidden, so the call
        // after it is needed to bring the rider back.
        rig.setRenderersVisible({kr::names::kBikerFat, kr::names::kBikeBody}, i % 2 == 1);
        co_await kr::wait(0.05f);
    }
    rig.setRenderersVisible({kr::names::kBikerFat, kr::names::kBikeBody}, true);
}
