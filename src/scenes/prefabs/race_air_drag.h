#pragma once
// The wind against a heavy race rival. Its push (opponentTranslate) never lets up and the
// bikes glide without friction, so this resistance is what gives the rival a top speed;
// it is kept apart from the body's own drag, which the ramp rules set and clear (a cleared
// drag would otherwise leave the rival speeding up without end after its first ramp).
#include "platform/core/engine.h"

class raceAirDrag : public kr::Component {
    KR_COMPONENT(raceAirDrag)
public:
    float drag = 0;  // as a body's drag: the speed along the road loses drag x itself a second

    void fixedStep() override;
};
