#include "platform/backend/sdl/tilt.h"

#include <algorithm>
#include <cmath>

namespace kr::backend {

void TiltEaser::setStick(float x) {
    x = std::clamp(x, -1.0f, 1.0f);
    float a = std::fabs(x);
    // Rescaled so the stick's travel past the dead zone still reaches the full tilt.
    stick_ = a < kStickDeadZone ? 0.0f : std::copysign((a - kStickDeadZone) / (1.0f - kStickDeadZone), x);
}

float TiltEaser::target() const {
    if (keys_ != 0) return static_cast<float>(keys_) * kKeyTilt;
    return stick_ * kKeyTilt;
}

Vec3 TiltEaser::step(float dt) {
    float t = target();
    if (dt > 0) x_ += (t - x_) * (1.0f - std::exp(-dt / kTimeConstant));
    if (std::fabs(x_ - t) < 1e-4f) x_ = t;
    // Gravity stays one g long: the rest of it points out of the screen's back.
    float z = -std::sqrt(std::max(0.0f, 1.0f - x_ * x_));
    return {x_, 0.0f, z};
}

}  // namespace kr::backend
