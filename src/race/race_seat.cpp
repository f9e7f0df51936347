/*
 * Gathers one rider family's race values into a Seat of references, so callers read and write the
 * controller's own variables. The family follows from the active scene unless the caller names it.
 * A null player, or one without that family's controller, still gives the class-wide values, with
 * rider left empty.
 */
#include "race/race_seat.h"

#include "race/PlayerControl.h"
#include "race/newEnvPlayercontrol.h"
#include "race/tallguyControls.h"
#include "state/scene_names.h"

namespace kr::race {
namespace {

Seat lightSeat(GameObject* player) {
    using C = PlayerControl;
    // The initialisers follow the field order of Seat; swapping two of the same type would compile
    // and bind the wrong value.
    Seat s{Family::Light,  C::startGame, C::isdead,    C::isReversing, C::score,       C::cash,
           C::high,        C::distance,  C::scoreOnce, C::soundOnce,   C::rivalOnLeft, C::rivalOnRight,
           C::audioSource, nullptr,      nullptr,      std::nullopt};
    if (auto* c = player ? player->getComponent<C>() : nullptr) {
        // Rider holds references and so cannot be assigned, which is why it is built in place. The
        // seat must not outlive the controller it refers to.
        s.rider.emplace(
            Rider{*c, c->crash, c->oneWheel, c->isAttacking, c->isStunting, c->lapcompleted, c->attackCount});
        s.lapCompletebool = &c->lapCompletebool;
        s.boostbool = &c->boostbool;
    }
    return s;
}

// Both tall riders keep the same class-wide values under the same names.
template <class C>
Seat tallSeat(Family family) {
    return {family,         C::startGame,        C::isdead,     C::isReversing,       C::score,       C::cash,
            C::high,        C::distance,         C::scoreOnce,  C::playAnimationOnce, C::rivalOnLeft, C::rivalOnRight,
            C::audioSource, &C::lapCompletebool, &C::boostbool, std::nullopt};
}

// Differs from the light seat in attackCount, which comes from the class and not from the
// controller found on the player.
template <class C>
Seat tallRiderSeat(Family family, GameObject* player) {
    Seat s = tallSeat<C>(family);
    if (auto* c = player ? player->getComponent<C>() : nullptr)
        s.rider.emplace(
            Rider{*c, c->crash, c->oneWheel, c->isAttacking, c->isStunting, c->lapcompleted, C::attackCount});
    return s;
}

}  // namespace

Family sceneFamily() {
    using namespace scenes;
    return activeIs(kHeavyBike) || activeIs(kHeavyBikeEnvoirment) ? Family::Heavy : Family::Light;
}

Seat seat(GameObject* player) { return seat(sceneFamily(), player); }

Seat seat(Family family, GameObject* player) {
    switch (family) {
        case Family::Heavy:
            return tallRiderSeat<tallguyControls>(Family::Heavy, player);
        case Family::NewEnv:
            return tallRiderSeat<newEnvPlayercontrol>(Family::NewEnv, player);  // no scene seats it
        case Family::Light:
            break;
    }
    return lightSeat(player);
}

}  // namespace kr::race
