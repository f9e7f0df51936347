/*
 * Turns the player's blows into a rival's reactions. A counted contact raises the hit count,
 * starts a wobble and redraws the health mark, and once the count passes two the same contact goes
 * on to the knock-down. Delayed calls by name then carry the rival back to riding and the blink.
 * The wobble and crash flags live on the `Opponentendless` beside it, so without that component a
 * hit has no effect on the rival.
 */
#include "endless/endlessAttack.h"

#include "endless/Opponentendless.h"
#include "endless/endless_seat.h"
#include "endless/rider_rig.h"
#include "endless/rival_hits.h"
#include "endless/rival_look.h"
#include "platform/core/log.h"
#include "platform/physics/physics_types.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(endlessAttack) {
    KR_FIELDS(survive, count, leftTarget, rightTarget, race, unstable, playOnce, crashSound, itself, Player, attacking,
              isHbCrashed, oppHealth, healthFull, health1, health2, health3);
    KR_CALLS(unstableBike, boolTrue, attackedOn);
}

namespace en = kr::endless;

void endlessAttack::start() {
    if (!Player) {
        if (kr::GameObject* p = kr::findWithTag(kr::tags::kPlayer)) Player = p;
    }
}

void endlessAttack::onContactBegin(const kr::Collision& c) {
    attacking = en::seat(Player.get()).attacking();
    if (!c.gameObject || c.gameObject->tag() != kr::tags::kPlayerAttack || !attacking) return;
    en::addPlayerAttack();
    auto* rider = gameObject().getComponent<Opponentendless>();
    if (!rider) {
        kr::log::warnOnce("endlessAttack.noRider." + gameObject().name(),
                          "endlessAttack on '" + gameObject().name() + "': no Opponentendless beside it; hits ignored");
        return;
    }
    kr::RiderRig rig(gameObject(), itself.get());
    // A hit during a wobble or a knock-down is not counted, so a quick series takes at most one
    // mark per `unstable` clip.
    if (!rider->crashed && !rider->unstability) {
        count += 1;
        rider->unstability = true;
        if (!en::clipPlaying(gameObject(), en::kDeathClip)) rig.playClip(unstable);
        invoke("unstableBike", rig.clipLength(unstable));
    }
    en::showHealth(oppHealth, count, {healthFull, health1, health2, health3});
    if (count > 2 && playOnce) {
        en::playCrashSound(gameObject(), crashSound);
        en::bringAnchorsLevel(leftTarget, rightTarget, Player);
        rig.playClip(survive);
        rider->crashed = true;
        const float len = rig.clipLength(survive);
        // With a 3 s `survive` clip, boolTrue runs at 1.5 s and attackedOn at 5 s; playOnce stays
        // false until then.
        invoke("boolTrue", len / 2);
        invoke("attackedOn", len + kDownExtra);
        playOnce = false;
        count = 0;
        en::addKnockDown();
    }
}

void endlessAttack::unstableBike() {
    if (auto* rider = gameObject().getComponent<Opponentendless>()) rider->unstability = false;
}

void endlessAttack::boolTrue() { isHbCrashed = true; }

void endlessAttack::attackedOn() {
    count = 0;
    en::showFullHealth(oppHealth, {healthFull, health1, health2, health3});
    if (auto* rider = gameObject().getComponent<Opponentendless>()) rider->crashed = false;
    isHbCrashed = false;
    playOnce = true;
    startRoutine("flash", flash());
}

kr::Routine endlessAttack::flash() {
    kr::RiderRig rig(gameObject(), itself.get());
    for (int i = 0; i < 5; ++i) {
        rig.setRenderersVisible({kr::names::kBikerV3, kr::names::kBikeCrb}, i % 2 == 1);
        co_await kr::wait(0.05f);
    }
    // The loop's last pass, i = 4, hides the meshes, so they have to be shown again here.
    rig.setRenderersVisible({kr::names::kBikerV3, kr::names::kBikeCrb}, true);
}
