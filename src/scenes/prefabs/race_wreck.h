#pragma once
// A wreck lying on the race road. Its trigger is the collider the rivals' look-ahead
// knows as a bike's tail ("backPoint"), so they step around it; the race rider who rides
// into it dies: the wreck sets `controlsofPlayer::crashedBike`, which none of the
// riders' own rules ever sets (the heavy races' tall rider: `collision::hitHazard`).
#include "platform/core/engine.h"

class raceWreck : public kr::Component {
    KR_COMPONENT(raceWreck)
public:
    void onTriggerEnter(kr::Collider& other) override;
};
