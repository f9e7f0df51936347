#pragma once
// Drives its object straight ahead at 1 m per second of game time (menu showcase cameras).
#include "platform/core/engine.h"

class cameraa : public kr::Component {
    KR_COMPONENT(cameraa)
public:
    kr::Ref<kr::GameObject> child;  // not used

    void frameStep() override;
};
