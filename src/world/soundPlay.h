#pragma once
// Plays its object's own audio source once when it starts, unless the main menu's help
// overlay is up.
#include "platform/core/engine.h"

class soundPlay : public kr::Component {
    KR_COMPONENT(soundPlay)
public:
    void start() override;
};
