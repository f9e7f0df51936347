#include "endless/endless_seat.h"

#include <string>
#include <string_view>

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
    static const Seat s{
        Family::Light,      C::startGame,         C::isdead,       C::isFire,      C::camOn,      C::moveBackwords,
        C::score,           C::newScore,          C::cash,         C::high,        C::counter,    C::distance,
        C::triggerDistance, C::Playerattackcount, C::crashCount,   C::carHitCount, C::stuntCount, C::scoreOnce,
        C::soundOnce,       C::rivalOnLeft,       C::rivalOnRight, std::nullopt};
    return s;
}

// The family's controller on the player's object. Seats are asked for many times a
// frame: the object's components are looked through again only when it is another
// object or the world's components changed (the handle's key never names two objects).
template <class C>
C* controllerOf(GameObject* player) {
    if (!player) return nullptr;
    const World* w = player->world();
    if (!w) return player->getComponent<C>();
    struct Found {
        uint64_t object = 0;
        const World* world = nullptr;
        uint64_t structure = 0;
        C* controller = nullptr;
    };
    thread_local Found last;
    const uint64_t key = player->handleId().key();
    if (last.object != key || last.world != w || last.structure != w->structureVersion())
        last = {key, w, w->structureVersion(), player->getComponent<C>()};
    return last.controller;
}

Seat lightSeat(GameObject* player) {
    Seat s = lightBase();
    if (auto* c = controllerOf<endlessmodeControl>(player)) s.rider.emplace(riderOf(*c, c->attackCount));
    return s;
}

const Seat& heavyBase() {
    using C = endlessTallguyControl;
    static const Seat s{
        Family::Heavy,      C::startGame,         C::isdead,       C::isFire,      C::camOn,        C::moveBackwords,
        C::score,           C::newscore,          C::cash,         C::high,        C::counter,      C::distance,
        C::triggerDistance, C::Playerattackcount, C::crashCount,   C::carHitCount, C::stuntcounter, C::scoreOnce,
        C::hitOnce,         C::rivalOnLeft,       C::rivalOnRight, std::nullopt};
    return s;
}

Seat heavySeat(GameObject* player) {
    Seat s = heavyBase();
    using C = endlessTallguyControl;
    if (auto* c = controllerOf<C>(player)) s.rider.emplace(riderOf(*c, C::attackCount));
    return s;
}

}  // namespace

Family sceneFamily() {
    // Asked many times a frame: the active name against the two names, nothing more.
    const std::string_view active = activeSceneName();
    constexpr std::string_view heavy = scenes::kHeavybikeGame, heavyNew = scenes::kHeavybikeGameNew;
    return active == heavy || active == heavyNew ? Family::Heavy : Family::Light;
}

Seat seat(GameObject* player) { return seat(sceneFamily(), player); }

Seat seat(Family family, GameObject* player) { return family == Family::Heavy ? heavySeat(player) : lightSeat(player); }

Component* controllerOn(Family family, GameObject* go) {
    if (!go) return nullptr;
    if (family == Family::Heavy) return go->getComponent<endlessTallguyControl>();
    return go->getComponent<endlessmodeControl>();
}

}  // namespace kr::endless
