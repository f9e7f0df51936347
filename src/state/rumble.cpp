#include "state/rumble.h"

#include "platform/input/input.h"

namespace kr::rumble {
namespace {

// Low (heavy) motor, high (light) motor, milliseconds: short enough to feel as a jolt.
constexpr float kKnockDownLow = 0.45f, kKnockDownHigh = 0.6f;
constexpr int kKnockDownMs = 220;
constexpr float kCrashLow = 1.0f, kCrashHigh = 0.8f;
constexpr int kCrashMs = 450;

void ask(float low, float high, int ms) {
    if (Input* in = engine().findModule<Input>()) in->rumble(low, high, ms);
}

}  // namespace

void knockDown() { ask(kKnockDownLow, kKnockDownHigh, kKnockDownMs); }
void crash() { ask(kCrashLow, kCrashHigh, kCrashMs); }

}  // namespace kr::rumble
