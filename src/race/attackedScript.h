#pragma once
// Hit receiver of a rival of the light-bike race levels, on the rival beside its
// `opponentControls`: three landed blows of the player knock the rival down for its
// `survive` clip; it then rides on, blinking.
#include <string>

#include "platform/core/engine.h"
#include "platform/time/routine.h"

class attackedScript : public kr::Component {
    KR_COMPONENT(attackedScript)
public:
    std::string survive, race;       // clips on `itself`
    bool playOnce = true;            // a knock-down may start
    kr::Ref<kr::GameObject> itself;  // the rival's animated body
    int count = 0;                   // hits since the last knock-down or since the player rode out of reach
    kr::Ref<kr::GameObject> Player;  // carries PlayerControl
    std::string crashSound;

    void start() override;
    void onContactBegin(const kr::Collision& c) override;
    void attacked();  // timed call: the recovery
    kr::Routine flash();

    static constexpr int kHitsToKnockDown = 3;
};
