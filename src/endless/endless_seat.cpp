#include "endless/endless_seat.h"

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "state/scene_names.h"

namespace kr::endless {
namespace {

template <class C>
Rider riderOf(C& c, int& attackCount) {
    return {c,           c.crash,   c.lapcompleted, c.skipClicked, c.isAttacking, c.isStunting,
            c.boostbool, c.isBoost, c.isPickup,     c.newCount,    attackCount};
}

// The class-wide part of each family's seat never changes: it is put together once, and
// each call copies it (building it afresh cleared the whole struct first, on every call).
const Seat& lightBase() {
    using C = endlessmodeControl;
    static const Seat s{Family::Light,      C::startGame,         C::isdead,       C::isFire,      C::camOn,      C::moveBackwords,
           C::score,           C::newScore,          C::cash,         C::high,        C::counter,    C::distance,
           C::triggerDistance, C::Playerattackcount, C::crashCount,   C::carHitCount, C::stuntCount, C::scoreOnce,
           C::soundOnce,       C::rivalOnLeft,       C::rivalOnRight, std::nullopt};
    return s;
}

Seat lightSeat(GameObject* player) {
    Seat s = lightBase();
    using C = endlessmodeControl;
    if (auto* c = player ? player->getComponent<C>() : nullptr) s.rider.emplace(riderOf(*c, c->attackCount));
    return s;
}

const Seat& heavyBase() {
    using C = endlessTallguyControl;
    static const Seat s{Family::Heavy,      C::startGame,         C::isdead,       C::isFire,      C::camOn,        C::moveBackwords,
           C::score,           C::newscore,          C::cash,         C::high,        C::counter,      C::distance,
           C::triggerDistance, C::Playerattackcount, C::crashCount,   C::carHitCount, C::stuntcounter, C::scoreOnce,
           C::hitOnce,         C::rivalOnLeft,       C::rivalOnRight, std::nullopt};
    return s;
}

Seat heavySeat(GameObject* player) {
    Seat s = heavyBase();
    using C = endlessTallguyControl;
    if (auto* c = player ? player->getComponent<C>() : nullptr) s.rider.emplace(riderOf(*c, C::attackCount));
    return s;
}

}  // namespace

Family sceneFamily() {
    using namespace scenes;
    return activeIs(kHeavybikeGame) || activeIs(kHeavybikeGameNew) ? Family::Heavy : Family::Light;
}

Seat seat(GameObject* player) { return seat(sceneFamily(), player); }

Seat seat(Family family, GameObject* player) { return family == Family::Heavy ? heavySeat(player) : lightSeat(player); }

Component* controllerOn(Family family, GameObject* go) {
    if (!go) return nullptr;
    if (family == Family::Heavy) return go->getComponent<endlessTallguyControl>();
    return go->getComponent<endlessmodeControl>();
}

}  // namespace kr::endless
