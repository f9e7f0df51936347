#pragma once
// Leans the heavy bike's body into the tilt (its local x angle), in "heavybikeGame",
// "heavybikeGameNew" and "heavyBikeEnvoirment".
#include "platform/core/engine.h"

class limitation : public kr::Component {
    KR_COMPONENT(limitation)
public:
    kr::Vec3 idealEuler;             // kept for the scene; unused
    kr::Ref<kr::GameObject> player;  // kept for the scene; unused
    float steer = 0;                 // the last tilt x

    void frameStep() override;

    // The body's new local x angle for a tilt, stepping at rate 4 x dt.
    static float leanX(float currentX, float steer, float dt);

private:
    bool leaning() const;  // the scene's rider is riding
    float tiltX() const;
};
