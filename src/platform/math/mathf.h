#pragma once
// Scalar and vector helpers whose exact behaviour the game's rules depend on.
#include "platform/math/vec.h"

namespace kr::mathf {

float clamp(float v, float lo, float hi);
float clamp01(float v);
int clampInt(int v, int lo, int hi);
float lerp(float a, float b, float t);  // t clamped to 0..1
float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float v);
float moveTowards(float current, float target, float maxDelta);  // lands exactly on target
float repeat(float t, float length);
float deltaAngle(float current, float target);  // shortest signed difference, -180..180
float lerpAngle(float a, float b, float t);     // shortest way, t clamped
float moveTowardsAngle(float current, float target, float maxDelta);
// Critically damped smoothing; velocity is carried between calls by the caller.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = 1e30f);
int roundToInt(float v);  // halves to even
float roundHalfAwayFromZero(float v);
float sign(float v);  // 1 for v >= 0, else -1
bool approximately(float a, float b);

Vec3 lerp(Vec3 a, Vec3 b, float t);  // t clamped
Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);  // lands exactly on target
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = 1e30f);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace kr::mathf
