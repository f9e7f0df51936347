#pragma once
// Keeps a weapon model's "Fire" clip going: every frame step it is rewound and faded in
// again, so the gun model recoils without pause.
#include <string>

#include "platform/core/engine.h"

class animationtry : public kr::Component {
    KR_COMPONENT(animationtry)
public:
    kr::Ref<kr::GameObject> weaponMesh;  // the object with the animation player
    float fireAnimSpeed = 1;

    static constexpr const char* kFireClip = "Fire";
    static constexpr float kFade = 0.35f;  // seconds

    void frameStep() override;
};
