#pragma once
// The forward push of a heavy-bike race rival, on a parent of the rival: an impulse each
// frame on the rival's body while the race runs and the rival is neither down nor done.
#include "platform/core/engine.h"

class opponentTranslate : public kr::Component {
    KR_COMPONENT(opponentTranslate)
public:
    kr::Vec3 dir;                         // unused
    kr::Ref<kr::GameObject> player;       // unused
    kr::Ref<kr::GameObject> childplayer;  // the rival carrying opponentControl and its rigid body
    int level = 0;                        // the knockout round read at start
    float translatespeed = 0.0f;          // push per second: scene value plus the level bonus

    void start() override;
    void frameStep() override;

    // Extra push for the knockout round: later rounds field faster rivals.
    static float levelBonus(int round);
};
