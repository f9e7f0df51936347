#pragma once
// Tyre grip of a race bike. The bikes glide without gravity (the road costs them no
// friction), so nothing else would stop a sideways slide after a shove: the grip takes
// the sideways and vertical speed out within a fraction of a second, as tyres on asphalt
// do, and leaves the speed along the road to the riders' own rules.
#include "platform/core/engine.h"

class raceTyreGrip : public kr::Component {
    KR_COMPONENT(raceTyreGrip)
public:
    float grip = 30;       // m/s of sideways speed taken each second
    bool vertical = true;  // the vertical speed too (the heavy races' bikes jump ramps: not there)

    void fixedStep() override;
};
