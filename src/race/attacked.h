#pragma once
// Hit receiver of a heavy-bike race rival. All rivals of the level share one hit count:
// a landed blow counts once per punch or kick, and the fourth counted hit knocks down
// the rival that takes it. Sits on the rival beside its opponentControl.
#include <string>

#include "platform/core/engine.h"
#include "platform/time/routine.h"

class attacked : public kr::Component {
    KR_COMPONENT(attacked)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int count = 0;  // landed hits, shared by all rivals of the level

    std::string survive;    // knock-down clip
    std::string race;       // riding clip
    bool playOnce = false;  // a knock-down may start
    std::string crashSound;
    kr::Ref<kr::GameObject> itself;  // the rival's animated body
    kr::Ref<kr::GameObject> Player;  // the tall rider, with tallguyControls

    // The rival is down for its knock-down clip and this long again before it rides on.
    static constexpr float kExtraDownTime = 2.0f;

    void start() override;
    void onContactBegin(const kr::Collision& c) override;
    void attackedOn();  // timed call: recovery

private:
    kr::Routine flash();
};
