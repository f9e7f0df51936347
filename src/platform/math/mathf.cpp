/*
 * Provides stateless helpers for clamping, interpolation, wrapping angles and moving a value
 * towards a target. The angle versions first get the shortest signed turn from deltaAngle(), which
 * rests on repeat(), and then reuse the plain scalar versions. Smoothing keeps its only state in
 * the velocity reference, so a caller must pass the same variable on each step of one motion.
 */
#include "platform/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace kr::mathf {

float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// floor rounds down, so negatives wrap upwards: repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding just outside the range.
float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. An exact half turn stays
    // +180.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    // Within reach the target is returned as given: from 350 to 10 with a step of 30 the result is
    // 10. Otherwise the step runs from current, so the result may leave 0..360.
    if (-maxDelta < d && d < maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x): at x = 1 it is 1 / 2.715, about 0.368.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance treated as remaining, which caps the speed; `original` keeps the real
    // target for the overshoot test.
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the result has passed the target from either side, or when it has landed on it
    // from above. It then snaps to the target, and the velocity becomes 0.
    if ((original - current > 0.0f) == (out > original)) {  // do not overshoot
        out = original;
        velocity = deltaTime > 0 ? (out - original) / deltaTime : 0.0f;
    }
    return out;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    target = current + deltaAngle(current, target);
    return smoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // default mode: to even
float roundHalfAwayFromZero(float v) { return std::round(v); }
float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
bool approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 near 1000. The tiny floor lets 0 equal 0
    // under the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1e-44f);
}

Vec3 lerp(Vec3 a, Vec3 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 d = target - current;
    float m = d.magnitude();
    if (m <= maxDistance || m == 0.0f) return target;
    return current + d / m * maxDistance;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Each axis is smoothed alone, so maxSpeed limits each component and a diagonal move can be
    // faster.
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = angleBetween(from, to);
    // Avoids dividing by zero. Otherwise 90 degrees apart with a limit of 30 gives t = 1/3.
    if (angle == 0.0f) return to;
    return Quat::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace kr::mathf
