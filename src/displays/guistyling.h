#pragma once
// Three mode titles of a menu that slide round into each other's places, endlessly.
#include "platform/core/engine.h"

class guistyling : public kr::Component {
    KR_COMPONENT(guistyling)
public:
    kr::Ref<kr::GameObject> endless, knockout, timemode;
    kr::Ref<kr::GameObject> player;  // kept for the scene; the titles do not use it
    // Kept for the scene; the titles do not use it. It takes the name of the start hook,
    // so the positions are remembered on awake, which runs in the same load, before any step.
    bool start = false;
    kr::Vec3 endlesspos, timemodepos, knockoutpos;  // where each title stood when the scene began

    void awake() override;
    void frameStep() override;

    // Straight-line step toward `target` of at most 2 x `dt`, landing exactly on it.
    static kr::Vec3 slide(kr::Vec3 from, kr::Vec3 target, float dt);
};
