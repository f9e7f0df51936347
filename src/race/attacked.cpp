/*
 * Turns the player's blows on a heavy-bike rival into a knock-down and a timed recovery.
 * onContactBegin filters contacts and counts blows; past the limit it marks the rival crashed,
 * starts the fall clip and schedules attackedOn, which reverses this and starts the blink. The
 * count and tallguyControls::hitOnce are static, so all instances work on the same values.
 */
#include "race/attacked.h"

#include "endless/rider_rig.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "race/opponentControl.h"
#include "race/tallguyControls.h"
#include "state/object_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(attacked) {
    KR_FIELDS(count, survive, race, playOnce, crashSound, itself, Player);
    KR_CALLS(attackedOn);
}

namespace {
using Rig = kr::RiderRig;
}  // namespace

// Because count is static, any rival that starts sets it to zero for the others too.
void attacked::start() {
    count = 0;
    playOnce = true;
}

void attacked::onContactBegin(const kr::Collision& c) {
    if (!c.gameObject || c.gameObject->tag() != kr::tags::kPlayerAttack) return;
    if (!c.contacts.empty() && c.contacts[0].otherCollider &&
        c.contacts[0].otherCollider->gameObject().name() == kr::names::kBackPoint)
        return;
    const auto* rider = Player ? Player->getComponent<tallguyControls>() : nullptr;
    if (!rider || !rider->isAttacking) return;

    auto* rival = gameObject().getComponentInParent<opponentControl>();
    if (rival && !rival->crashed && tallguyControls::hitOnce) {
        count += 1;
        tallguyControls::hitOnce = false;  // one counted hit per blow
    }
    // Counts 1, 2 and 3 stop here and the fourth goes on. playOnce bars a second fall until
    // attackedOn sets it again.
    if (count > 3 && playOnce) {
        auto* st = kr::engine().findModule<kr::ProgressStore>();
        Rig r(gameObject(), itself.get());
        if (!st || st->getInt(kr::keys::kSoundOff) == 0) r.playOneShot(crashSound);
        if (rival) rival->crashed = true;
        r.playClip(survive);
        invoke("attackedOn", r.clipLength(survive) + kExtraDownTime);
        playOnce = false;
        count = 0;
    }
}

void attacked::attackedOn() {
    count = 0;
    if (auto* rb = gameObject().getComponentInParent<kr::Rigidbody>()) rb->setKinematic(false);
    if (auto* rival = gameObject().getComponentInParent<opponentControl>()) rival->crashed = false;
    playOnce = true;
    Rig(gameObject(), itself.get()).playClip(race);
    startRoutine("flash", flash());
}

kr::Routine attacked::flash() {
    Rig r(gameObject(), nullptr);
    // Even steps hide and odd steps show: off, on, off, on, off over 0.25 s. The loop ends hidden,
    // hence the final call.
    for (int i = 0; i < 5; ++i) {
        r.setRenderersVisible({kr::names::kBikerFat, kr::names::kBikeBody}, i % 2 == 1);
        co_await kr::wait(0.05f);
    }
    r.setRenderersVisible({kr::names::kBikerFat, kr::names::kBikeBody}, true);
}
