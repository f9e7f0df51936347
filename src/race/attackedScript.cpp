/*
 * Counts the player's blows on a light-bike rival and plays its fall and recovery. The contact
 * handler filters out touches that are not blows, then adds to the count; at the limit it sets
 * crashed on the neighbouring opponentControls and schedules attacked(), which clears that flag,
 * returns to the riding clip and starts the blink.
 */
#include "race/attackedScript.h"

#include "endless/rider_rig.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/store/progress_store.h"
#include "race/opponentControls.h"
#include "race/race_seat.h"
#include "state/object_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(attackedScript) {
    KR_FIELDS(survive, race, playOnce, itself, count, Player, crashSound);
    KR_CALLS(attacked);
}

void attackedScript::start() {
    count = 0;
    playOnce = true;
}

void attackedScript::onContactBegin(const kr::Collision& c) {
    kr::GameObject* other = c.gameObject;
    if (!other || other->tag().find(kr::tags::kPlayer) == std::string::npos) return;
    if (c.contacts.empty()) return;
    const kr::Collider* otherCol = c.contacts.front().otherCollider;
    // Touching the player's back point is no blow, even while the player is attacking.
    if (otherCol && otherCol->gameObject().name() == kr::names::kBackPoint) return;
    auto* rival = gameObject().getComponent<opponentControls>();
    if (!rival) {
        kr::log::warnOnce("attackedScript.noRival." + gameObject().name(),
                          "attackedScript on '" + gameObject().name() + "': no opponentControls beside it");
        return;
    }
    // A rival in the middle of its own attack can't be hit.
    if (rival->isAttacking) return;
    if (!kr::race::seat(kr::race::Family::Light, Player.get()).attacking()) return;
    if (other->name() == kr::names::kOpponent) return;

    if (!rival->crashed) count += 1;
    if (count < kHitsToKnockDown) return;
    // The third hit takes the count from 2 to 3 and clears it here, before the playOnce test, so a
    // refused fall also needs three new hits.
    count = 0;
    if (!playOnce) return;
    rival->crashed = true;
    kr::RiderRig rig(gameObject(), itself.get());
    rig.playClip(survive);
    if (kr::store().getInt(kr::keys::kSoundOff) == 0) rig.playOneShot(crashSound);
    // The recovery is timed by the clip itself: a longer `survive` clip keeps the rival down
    // longer.
    invoke("attacked", rig.clipLength(survive));
    playOnce = false;
}

void attackedScript::attacked() {
    count = 0;
    if (auto* rival = gameObject().getComponent<opponentControls>()) rival->crashed = false;
    playOnce = true;
    kr::RiderRig(gameObject(), itself.get()).playClip(race);
    startRoutine("flash", flash());
}

kr::Routine attackedScript::flash() {
    // Five steps of 0.05 s make a blink of about a quarter second; the last step hides the model,
    // so the final call must show it.
    for (int i = 0; i < 5; ++i) {
        kr::RiderRig(gameObject(), nullptr)
            .setRenderersVisible({kr::names::kBikerFat, kr::names::kBikeBody}, i % 2 == 1);
        co_await kr::wait(0.05f);
    }
    kr::RiderRig(gameObject(), nullptr).setRenderersVisible({kr::names::kBikerFat, kr::names::kBikeBody}, true);
}
