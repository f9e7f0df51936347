#pragma once
// Self-destroyer: removes its object 3 s of game time after it starts (debris, effects).
#include "platform/core/engine.h"

class destroy : public kr::Component {
    KR_COMPONENT(destroy)
public:
    static constexpr float kLife = 3.0f;

    void start() override;
};
