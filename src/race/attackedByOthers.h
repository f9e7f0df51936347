#pragma once
// Hit receiver of the fat endless rival: each counted blow of the player makes the rider
// wobble and marks its health; the third knocks it down for its `survive` clip, after
// which it rides again with full health and a short blink. Half-way through the fall it
// reports itself out (`isCrashed`) so the column sends a fresh bike. Sits on the rider
// "opponentFatguy" beside its `controls`.
#include <string>

#include "platform/core/engine.h"
#include "platform/time/routine.h"

class attackedByOthers : public kr::Component {
    KR_COMPONENT(attackedByOthers)
public:
    std::string survive, race, unstable;              // clips
    bool playOnce = true;                             // a knock-down may start
    kr::Ref<kr::GameObject> leftTarget, rightTarget;  // the columns' anchor points
    kr::Ref<kr::GameObject> itself;                   // the rider model that plays the reactions
    int count = 0;                                    // counted hits since the last knock-down
    kr::Ref<kr::GameObject> Player;                   // found at start: the object tagged "Player"
    std::string crashSound;
    bool isCrashed = false;                             // down and out: opponentMovement replaces it
    kr::Ref<kr::GameObject> oppHealth;                  // its renderer shows the health mark
    std::string healthFull, health1, health2, health3;  // textures
    bool attacking = false;                             // the rider's isAttacking, copied on each contact

    void start() override;
    void onContactBegin(const kr::Collision& c) override;
    // ---- timed calls ----
    void unstableBike();
    void boolTrue();
    void attacked();
    kr::Routine flash();
};
