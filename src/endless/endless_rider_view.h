#pragma once
// What the endless rivals and movers read of the scene's player controller, whichever
// rider the scene uses: `endlessmodeControl` in "endlessMode" and "knockout",
// `endlessTallguyControl` in "heavybikeGame" and "heavybikeGameNew". Read through the
// player's object; a player without the controller reads as not started.
#include "platform/core/engine.h"

namespace kr::endless {

struct RiderView {
    bool found = false;
    bool startGame = false;
    bool crash = false;
    bool lapcompleted = false;
    bool skipClicked = false;
    bool isAttacking = false;
    bool isdead = false;
};

// True in the heavy-bike endless scenes.
bool heavyScene();
RiderView readRider(const GameObject* player);
// The HUD's run state is "Idle" (riding, not paused and not over).
bool hudIdle();
// The objective counters of the scene's controller.
void addPlayerAttack();  // only "knockout" and "heavybikeGameNew" count them
void addKnockDown();
// A component of type T on `go` or its nearest parent that has one.
template <class T>
T* inSelfOrParents(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

}  // namespace kr::endless
