#include "scenes/assets/rider_clips.h"

#include <string>

#include "platform/anim/animation.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes::clips {
namespace {

// The bike is turned about 180 degrees, so its own -z is the road ahead: a positive x
// angle lifts the front wheel, a positive z angle lays the bike over to the rider's left.
void startBike(AnimationClip& c) {
    for (int i = 0; i <= 4; ++i) {  // four kicks at the starter, the bike shaking as it catches
        float t = 0.5f * static_cast<float>(i);
        c.key(kJointRider, t, {0, 0, 0}, {0, 0, 0});
        if (i < 4) c.key(kJointRider, t + 0.25f, {6, 0, 0}, {0, -0.08f, 0});
        c.key(kJointRightLeg, t, {0, 0, 0});
        if (i < 4) c.key(kJointRightLeg, t + 0.25f, {-40, 0, 0});
        c.key(kJointBike, t, {0, 0, i % 2 ? 1.5f : -1.5f});
    }
}

void idle(AnimationClip& c) {
    c.key(kJointRider, 0, {2, 0, 0}).key(kJointRider, 1.0f, {4, 0, 0}, {0, -0.02f, 0}).key(kJointRider, 2.0f, {2, 0, 0});
}

void race(AnimationClip& c) {
    c.key(kJointRider, 0, {10, 0, 0}).key(kJointRider, 0.5f, {14, 0, 0}, {0, -0.04f, 0}).key(kJointRider, 1.0f, {10, 0, 0});
    c.key(kJointBike, 0, {0, 0, 0}).key(kJointBike, 0.5f, {0.6f, 0, 0}).key(kJointBike, 1.0f, {0, 0, 0});
}

void wheelie(AnimationClip& c, float len, float up) {
    for (const char* j : {kJointBike, kJointRider}) {
        float lift = j == kJointRider ? 0.35f : 0.2f;
        c.key(j, 0, {0, 0, 0}).key(j, 0.4f, {up, 0, 0}, {0, lift, 0.3f});
        c.key(j, len - 0.4f, {up, 0, 0}, {0, lift, 0.3f}).key(j, len, {0, 0, 0});
    }
}

void oneWheeling(AnimationClip& c) { wheelie(c, c.length(), 28); }

void death(AnimationClip& c) {
    const float L = c.length();
    c.key(kJointRider, 0, {0, 0, 0}).key(kJointRider, 0.6f, {-20, 0, 70}, {0.6f, -0.3f, 0});
    c.key(kJointRider, L, {-10, 30, 90}, {1.4f, -0.55f, 1.5f});
    c.key(kJointBike, 0, {0, 0, 0}).key(kJointBike, 0.8f, {0, 0, 75}, {0, -0.2f, 0}).key(kJointBike, L, {0, 20, 85}, {0, -0.3f, 2.5f});
}

void survive(AnimationClip& c) {
    const float L = c.length();
    c.key(kJointRider, 0, {0, 0, 0}).key(kJointRider, 0.5f, {0, 0, 80}, {0.8f, -0.45f, 0});
    c.key(kJointRider, L - 1.0f, {0, 0, 80}, {0.8f, -0.45f, 0}).key(kJointRider, L, {0, 0, 0});
    c.key(kJointBike, 0, {0, 0, 0}).key(kJointBike, 0.5f, {0, 0, 70}, {0, -0.2f, 0});
    c.key(kJointBike, L - 1.0f, {0, 0, 70}, {0, -0.2f, 0}).key(kJointBike, L, {0, 0, 0});
}

// Arms rest reaching for the bars (own -z); a positive y angle swings the right arm out
// to the rider's right (own -x). A hook to both sides, since rivals ride on either side.
void punch(AnimationClip& c) {
    const float L = c.length();
    c.key(kJointRightArm, 0, {0, 0, 0}).key(kJointRightArm, L * 0.3f, {-15, 80, 0}).key(kJointRightArm, L * 0.55f, {0, 0, 0});
    c.key(kJointLeftArm, L * 0.45f, {0, 0, 0}).key(kJointLeftArm, L * 0.7f, {-15, -80, 0}).key(kJointLeftArm, L, {0, 0, 0});
    c.key(kJointRider, 0, {0, 0, 0}).key(kJointRider, L * 0.3f, {0, -25, 0}).key(kJointRider, L * 0.7f, {0, 25, 0}).key(kJointRider, L, {0, 0, 0});
}

// The leg hangs down; a negative z angle swings the boot out to the rider's right.
void kick(AnimationClip& c) {
    const float L = c.length();
    c.key(kJointRightLeg, 0, {0, 0, 0}).key(kJointRightLeg, L * 0.35f, {0, 0, -80}).key(kJointRightLeg, L * 0.8f, {0, 0, 0});
    c.key(kJointRider, 0, {0, 0, 0}).key(kJointRider, L * 0.35f, {0, 0, 12}).key(kJointRider, L, {0, 0, 0});
}

void boost(AnimationClip& c) {
    c.key(kJointRider, 0, {22, 0, 0}, {0, -0.1f, 0}).key(kJointRider, 0.6f, {25, 0, 0}, {0, -0.12f, 0});
    c.key(kJointRider, 1.2f, {22, 0, 0}, {0, -0.1f, 0});
}

void unstable(AnimationClip& c) {
    const float L = c.length();
    c.key(kJointRider, 0, {0, 0, 0}).key(kJointRider, L * 0.25f, {0, 0, 14}).key(kJointRider, L * 0.6f, {0, 0, -10}).key(kJointRider, L, {0, 0, 0});
    c.key(kJointBike, 0, {0, 0, 0}).key(kJointBike, L * 0.3f, {0, 6, -8}).key(kJointBike, L * 0.65f, {0, -5, 6}).key(kJointBike, L, {0, 0, 0});
}

void stunt(AnimationClip& c) {
    wheelie(c, c.length(), 35);
    const float L = c.length();
    for (const char* arm : {kJointRightArm, kJointLeftArm}) {  // both fists up at the finish
        float side = arm == kJointRightArm ? 1.0f : -1.0f;
        c.key(arm, 0, {0, 0, 0}).key(arm, 0.8f, {100, side * 20, 0}).key(arm, L - 0.5f, {100, side * 20, 0}).key(arm, L, {0, 0, 0});
    }
}

void fill(AnimationClip& c) {
    const std::string& n = c.name();
    if (n == kStartBike) startBike(c);
    else if (n == kIdle) idle(c);
    else if (n == kRace) race(c);
    else if (n == kOneWheeling) oneWheeling(c);
    else if (n == kDeath) death(c);
    else if (n == kSurvive) survive(c);
    else if (n == kPunch) punch(c);
    else if (n == kBoostAnim) boost(c);
    else if (n == kAttack) kick(c);
    else if (n == kUnstable) unstable(c);
    else if (n == kStunt1) stunt(c);
}

}  // namespace

std::vector<ClipPtr> makeLightRiderClips() {
    std::vector<ClipPtr> out;
    for (const ClipDef& def : lightRiderClips()) {
        auto clip = makeClip(def.name, def.length, def.loop ? WrapMode::Loop : WrapMode::Once);
        fill(*clip);
        out.push_back(clip);
    }
    return out;
}

void addLightRiderClips(Animation& player) {
    // Built once: players share clips read-only.
    static const std::vector<ClipPtr> clips = makeLightRiderClips();
    for (const ClipPtr& c : clips) player.addClip(c);
}

}  // namespace kr::scenes::clips
