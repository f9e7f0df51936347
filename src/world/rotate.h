#pragma once
// A slow spinner: turns its object about its own z by a fixed angle every frame step
// (not scaled by time, so it spins with the frame rate, like the road movers).
#include "platform/core/engine.h"

class rotate : public kr::Component {
    KR_COMPONENT(rotate)
public:
    static constexpr float kDegreesPerStep = 0.2f;

    void frameStep() override;
};
