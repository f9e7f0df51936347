#pragma once
// Keyboard and gamepad steering turned into a phone's tilt: the sideways component
// eases towards its target the way a hand tilts a phone, rather than jumping.
//
// x is the sideways tilt (right positive), in units of g; a phone held flat in
// landscape reads (0, 0, -1).
#include "platform/backend/backend_only.h"

#include "platform/math/vec.h"

namespace kr::backend {

class TiltEaser {
public:
    // Full key tilt, as a phone turned about 45 degrees.
    static constexpr float kKeyTilt = 0.7f;
    // Seconds to cover about two thirds of the way to the target.
    static constexpr float kTimeConstant = 0.12f;
    static constexpr float kStickDeadZone = 0.15f;

    // Keys: -1 (left), 0 or 1 (right). Stick: -1..1, dead zone applied here.
    void setKeys(int direction) { keys_ = direction < 0 ? -1 : direction > 0 ? 1 : 0; }
    void setStick(float x);
    // Target from keys, else from the stick (keys win when both are used).
    float target() const;
    // Moves on by dt seconds and returns the acceleration to feed.
    Vec3 step(float dt);
    float x() const { return x_; }
    void reset() {
        x_ = 0;
        keys_ = 0;
        stick_ = 0;
    }

private:
    int keys_ = 0;
    float stick_ = 0;
    float x_ = 0;
};

}  // namespace kr::backend
