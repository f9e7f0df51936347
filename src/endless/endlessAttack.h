#pragma once
// Hit receiver of the tall endless rival: the player's blows make it wobble and mark its
// health; the third counted hit knocks it down for its `survive` clip plus 2 s, after
// which it rides again with full health and a short blink. Sits on the rider
// "opponentTallguys" beside its `Opponentendless`.
#include <string>

#include "platform/core/engine.h"
#include "platform/time/routine.h"

class endlessAttack : public kr::Component {
    KR_COMPONENT(endlessAttack)
public:
    std::string survive;                              // knock-down clip
    int count = 0;                                    // counted hits since the last knock-down
    kr::Ref<kr::GameObject> leftTarget, rightTarget;  // the columns' anchor points
    std::string race, unstable;                       // clips
    bool playOnce = true;                             // a knock-down may start
    std::string crashSound;
    kr::Ref<kr::GameObject> itself;                     // the rider model that plays the reactions
    kr::Ref<kr::GameObject> Player;                     // the object tagged "Player"
    bool attacking = false;                             // the player's controller is attacking
    bool isHbCrashed = false;                           // the knock-down clip is past its middle
    kr::Ref<kr::GameObject> oppHealth;                  // its renderer shows the health mark
    std::string healthFull, health1, health2, health3;  // textures

    static constexpr float kDownExtra = 2.0f;  // seconds on the road after the clip

    void start() override;
    void onContactBegin(const kr::Collision& c) override;
    // ---- timed calls ----
    void unstableBike();
    void boolTrue();
    void attackedOn();
    kr::Routine flash();
};
