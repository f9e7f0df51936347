/*
 * Lets rivals and movers read the player and credit events without knowing which of two
 * controllers is in use. The active scene picks the class; startGame and isdead come from its
 * class-wide fields, the other flags from the component on the player object.
 */
#include "endless/endless_rider_view.h"

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "state/run_states.h"
#include "state/scene_names.h"

namespace kr::endless {

bool heavyScene() { return scenes::activeIs(scenes::kHeavybikeGame) || scenes::activeIs(scenes::kHeavybikeGameNew); }

RiderView readRider(const GameObject* player) {
    RiderView v;
    if (!player) return v;
    if (heavyScene()) {
        const auto* c = player->getComponent<endlessTallguyControl>();
        if (!c) return v;
        // The values follow the declaration order of RiderView. All of them are bools, so
        // reordering the struct would swap flags without a compile error.
        v = {true, endlessTallguyControl::startGame, c->crash, c->lapcompleted, c->skipClicked, c->isAttacking,
             endlessTallguyControl::isdead};
    } else {
        const auto* c = player->getComponent<endlessmodeControl>();
        if (!c) return v;
        v = {true, endlessmodeControl::startGame, c->crash, c->lapcompleted, c->skipClicked, c->isAttacking,
             endlessmodeControl::isdead};
    }
    return v;
}

bool hudIdle() { return endlessmodeGraphics::gameMode == runstate::kIdle; }

void addPlayerAttack() {
    if (scenes::activeIs(scenes::kKnockout)) endlessmodeControl::Playerattackcount += 1;
    else if (scenes::activeIs(scenes::kHeavybikeGameNew)) endlessTallguyControl::Playerattackcount += 1;
}

void addKnockDown() {
    if (heavyScene()) endlessTallguyControl::crashCount += 1;
    else endlessmodeControl::crashCount += 1;
}

}  // namespace kr::endless
