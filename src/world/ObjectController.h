#pragma once
// Knockout race levels: each later round races one rival fewer, so the bikes beyond
// the round's field are hidden when the level starts.
#include "platform/core/engine.h"

class ObjectController : public kr::Component {
    KR_COMPONENT(ObjectController)
public:
    kr::Ref<kr::GameObject> bike1, bike2, bike3, bike4, bike5;  // the rival bikes
    int level = 0;                                              // the stored round

    void start() override;

    // ---- rules, pure ----
    // Rivals that race in a round (bike1 .. bikeN stay): 5 in round 1 down to 1 in round 5.
    static int rivalsInRound(int round);
};
