#pragma once
// A breakable obstacle: the first touch slows time, leaves its broken pieces blown apart
// from the contact point, and the object itself is gone 3 s after its first frame.
#include "platform/core/engine.h"

class DestroyIntoPieces : public kr::Component {
    KR_COMPONENT(DestroyIntoPieces)
public:
    kr::Ref<kr::GameObject> debrisPrefab;  // template of the broken pieces
    float force = 1000;                    // times the frame time
    float radius = 15;
    bool isHit = false;
    kr::Ref<kr::GameObject> player;  // kept for the scene; nothing reads it
    bool isdestroy = false;          // kept for the scene; nothing reads it

    static constexpr float kSlowMotion = 0.6f;
    static constexpr float kLife = 3.0f;

    void frameStep() override;
    void onContactBegin(const kr::Collision& c) override;
};
