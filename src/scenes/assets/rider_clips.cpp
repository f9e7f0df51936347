#include "scenes/assets/rider_clips.h"

#include <string>

#include "platform/anim/animation.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes::clips {
namespace {

// A rival's striking collider rests inside its own body and swings out to one side of
// the model at the height of the player's bike (own -x for the punch, +x for the kick);
// the controller mirrors the model so that side faces the player.
void strikeOut(AnimationClip& c, const char* strike, float L, float side) {
    c.key(strike, 0, {0, 0, 0}).key(strike, L * 0.2f, {0, 0, 0});
    c.key(strike, L * 0.35f, {0, 0, 0}, {side * kStrikeReach, 0, 0})
        .key(strike, L * 0.55f, {0, 0, 0}, {side * kStrikeReach, 0, 0});
    c.key(strike, L * 0.7f, {0, 0, 0}).key(strike, L, {0, 0, 0});
}

// The bike is turned about 180 degrees, so its own -z is the road ahead: a positive x
// angle lifts the front wheel, a positive z angle lays the bike over to the rider's left.
void startBike(AnimationClip& c, const Joints& j) {
    for (int i = 0; i <= 4; ++i) {  // four kicks at the starter, the bike shaking as it catches
        float t = 0.5f * static_cast<float>(i);
        c.key(j.rider, t, {0, 0, 0}, {0, 0, 0});
        if (i < 4) c.key(j.rider, t + 0.25f, {6, 0, 0}, {0, -0.08f, 0});
        c.key(j.legR, t, {0, 0, 0});
        if (i < 4) c.key(j.legR, t + 0.25f, {-40, 0, 0});
        c.key(j.bike, t, {0, 0, i % 2 ? 1.5f : -1.5f});
    }
}

void idle(AnimationClip& c, const Joints& j) {
    c.key(j.rider, 0, {2, 0, 0}).key(j.rider, 1.0f, {4, 0, 0}, {0, -0.02f, 0}).key(j.rider, 2.0f, {2, 0, 0});
}

void race(AnimationClip& c, const Joints& j) {
    c.key(j.rider, 0, {10, 0, 0}).key(j.rider, 0.5f, {14, 0, 0}, {0, -0.04f, 0}).key(j.rider, 1.0f, {10, 0, 0});
    c.key(j.bike, 0, {0, 0, 0}).key(j.bike, 0.5f, {0.6f, 0, 0}).key(j.bike, 1.0f, {0, 0, 0});
}

void wheelie(AnimationClip& c, const Joints& j, float len, float up) {
    for (const char* part : {j.bike, j.rider}) {
        float lift = part == j.rider ? 0.35f : 0.2f;
        c.key(part, 0, {0, 0, 0}).key(part, 0.4f, {up, 0, 0}, {0, lift, 0.3f});
        c.key(part, len - 0.4f, {up, 0, 0}, {0, lift, 0.3f}).key(part, len, {0, 0, 0});
    }
}

void oneWheeling(AnimationClip& c, const Joints& j) { wheelie(c, j, c.length(), 28); }

void death(AnimationClip& c, const Joints& j) {
    const float L = c.length();
    c.key(j.rider, 0, {0, 0, 0}).key(j.rider, 0.6f, {-20, 0, 70}, {0.6f, -0.3f, 0});
    c.key(j.rider, L, {-10, 30, 90}, {1.4f, -0.55f, 1.5f});
    c.key(j.bike, 0, {0, 0, 0})
        .key(j.bike, 0.8f, {0, 0, 75}, {0, -0.2f, 0})
        .key(j.bike, L, {0, 20, 85}, {0, -0.3f, 2.5f});
}

void survive(AnimationClip& c, const Joints& j) {
    const float L = c.length();
    c.key(j.rider, 0, {0, 0, 0}).key(j.rider, 0.5f, {0, 0, 80}, {0.8f, -0.45f, 0});
    c.key(j.rider, L - 1.0f, {0, 0, 80}, {0.8f, -0.45f, 0}).key(j.rider, L, {0, 0, 0});
    c.key(j.bike, 0, {0, 0, 0}).key(j.bike, 0.5f, {0, 0, 70}, {0, -0.2f, 0});
    c.key(j.bike, L - 1.0f, {0, 0, 70}, {0, -0.2f, 0}).key(j.bike, L, {0, 0, 0});
}

// Arms rest reaching for the bars (own -z); a positive y angle swings the right arm out
// to the rider's right (own -x). A hook to both sides, since rivals ride on either side.
void punch(AnimationClip& c, const Joints& j) {
    const float L = c.length();
    if (j.strike) strikeOut(c, j.strike, L, -1);
    c.key(j.armR, 0, {0, 0, 0}).key(j.armR, L * 0.3f, {-15, 80, 0}).key(j.armR, L * 0.55f, {0, 0, 0});
    c.key(j.armL, L * 0.45f, {0, 0, 0}).key(j.armL, L * 0.7f, {-15, -80, 0}).key(j.armL, L, {0, 0, 0});
    c.key(j.rider, 0, {0, 0, 0})
        .key(j.rider, L * 0.3f, {0, -25, 0})
        .key(j.rider, L * 0.7f, {0, 25, 0})
        .key(j.rider, L, {0, 0, 0});
}

// The leg hangs down; a negative z angle swings the boot out to the rider's right.
void kick(AnimationClip& c, const Joints& j) {
    const float L = c.length();
    if (j.strike) strikeOut(c, j.strike, L, 1);
    c.key(j.legR, 0, {0, 0, 0}).key(j.legR, L * 0.35f, {0, 0, -80}).key(j.legR, L * 0.8f, {0, 0, 0});
    c.key(j.rider, 0, {0, 0, 0}).key(j.rider, L * 0.35f, {0, 0, 12}).key(j.rider, L, {0, 0, 0});
}

void boost(AnimationClip& c, const Joints& j) {
    c.key(j.rider, 0, {22, 0, 0}, {0, -0.1f, 0}).key(j.rider, 0.6f, {25, 0, 0}, {0, -0.12f, 0});
    c.key(j.rider, 1.2f, {22, 0, 0}, {0, -0.1f, 0});
}

void unstable(AnimationClip& c, const Joints& j) {
    const float L = c.length();
    c.key(j.rider, 0, {0, 0, 0})
        .key(j.rider, L * 0.25f, {0, 0, 14})
        .key(j.rider, L * 0.6f, {0, 0, -10})
        .key(j.rider, L, {0, 0, 0});
    c.key(j.bike, 0, {0, 0, 0})
        .key(j.bike, L * 0.3f, {0, 6, -8})
        .key(j.bike, L * 0.65f, {0, -5, 6})
        .key(j.bike, L, {0, 0, 0});
}

void stunt(AnimationClip& c, const Joints& j) {
    wheelie(c, j, c.length(), 35);
    const float L = c.length();
    for (const char* arm : {j.armR, j.armL}) {  // both fists up at the finish
        float side = arm == j.armR ? 1.0f : -1.0f;
        c.key(arm, 0, {0, 0, 0})
            .key(arm, 0.8f, {100, side * 20, 0})
            .key(arm, L - 0.5f, {100, side * 20, 0})
            .key(arm, L, {0, 0, 0});
    }
}

// The tall rider's last two stunts: a standing wheelie, then a stoppie (the tail up).
void standingWheelie(AnimationClip& c, const Joints& j) {
    const float L = c.length();
    wheelie(c, j, L, 42);
    c.key(j.legR, 0, {0, 0, 0})
        .key(j.legR, 0.6f, {60, 0, 0})
        .key(j.legR, L - 0.4f, {60, 0, 0})
        .key(j.legR, L, {0, 0, 0});
}

void stoppie(AnimationClip& c, const Joints& j) {
    const float L = c.length();
    c.key(j.bike, 0, {0, 0, 0}).key(j.bike, 0.5f, {-22, 0, 0}, {0, 0.3f, -0.4f});
    c.key(j.bike, L - 0.5f, {-22, 0, 0}, {0, 0.3f, -0.4f}).key(j.bike, L, {0, 0, 0});
    c.key(j.rider, 0, {0, 0, 0}).key(j.rider, 0.5f, {-30, 0, 0}, {0, 0.55f, -0.5f});
    c.key(j.rider, L - 0.5f, {-30, 0, 0}, {0, 0.55f, -0.5f}).key(j.rider, L, {0, 0, 0});
}

// A weave to one side (-1 the rider's left, +1 the right) and back: the bike lays over
// and drifts a little, the rider leans into it.
void drive(AnimationClip& c, const Joints& j, float side) {
    const float L = c.length();
    c.key(j.bike, 0, {0, 0, 0}).key(j.bike, L * 0.4f, {0, 0, -side * 14}, {side * 0.25f, 0, 0});
    c.key(j.bike, L, {0, 0, 0});
    c.key(j.rider, 0, {0, 0, 0}).key(j.rider, L * 0.4f, {0, side * 8, -side * 20}, {side * 0.3f, -0.03f, 0});
    c.key(j.rider, L, {0, 0, 0});
}

void fill(AnimationClip& c, const Joints& j) {
    const std::string& n = c.name();
    if (n == kStartBike)
        startBike(c, j);
    else if (n == kIdle)
        idle(c, j);
    else if (n == kRace)
        race(c, j);
    else if (n == kOneWheeling)
        oneWheeling(c, j);
    else if (n == kDeath)
        death(c, j);
    else if (n == kSurvive)
        survive(c, j);
    else if (n == kPunch)
        punch(c, j);
    else if (n == kBoostAnim)
        boost(c, j);
    else if (n == kAttack || n == kKick)
        kick(c, j);
    else if (n == kTallBoostAnim)
        boost(c, j);
    else if (n == kStunt2)
        standingWheelie(c, j);
    else if (n == kStunt3)
        stoppie(c, j);
    else if (n == kUnstable)
        unstable(c, j);
    else if (n == kStunt1)
        stunt(c, j);
    else if (n == kDriveLeft)
        drive(c, j, -1);
    else if (n == kDriveRight)
        drive(c, j, 1);
}

}  // namespace

std::vector<ClipPtr> makeRiderClips(const Joints& joints) { return makeRiderClips(lightRiderClips(), joints); }

std::vector<ClipPtr> makeRiderClips(const std::vector<ClipDef>& table, const Joints& joints) {
    std::vector<ClipPtr> out;
    for (const ClipDef& def : table) {
        auto clip = makeClip(def.name, def.length, def.loop ? WrapMode::Loop : WrapMode::Once);
        fill(*clip, joints);
        out.push_back(clip);
    }
    return out;
}

std::vector<ClipPtr> makeLightRiderClips() { return makeRiderClips(kLightRider); }

void addFatRivalClips(Animation& player) {
    static const std::vector<ClipPtr> clips = makeRiderClips(kFatRival);
    for (const ClipPtr& c : clips) player.addClip(c);
}

void addTallRivalClips(Animation& player) {
    static const std::vector<ClipPtr> clips = makeRiderClips(kTallRival);
    for (const ClipPtr& c : clips) player.addClip(c);
}

void addTurnedLightRiderClips(Animation& player, Quat toModel) {
    static const std::vector<ClipPtr> clips = [toModel] {
        std::vector<ClipPtr> out;
        for (const ClipPtr& made : makeLightRiderClips()) {
            auto clip = makeClip(made->name(), made->length(), made->wrapMode());
            for (const auto& [joint, keys] : made->tracks()) {
                const bool turned = joint == kLightRider.rider || joint == kLightRider.bike;
                for (const PoseKey& k : keys)
                    clip->key(joint, k.time, k.pose.rotation, turned ? toModel * k.pose.offset : k.pose.offset);
            }
            out.push_back(clip);
        }
        return out;
    }();
    for (const ClipPtr& c : clips) player.addClip(c);
}

void addLightRiderClips(Animation& player) {
    // Built once: players share clips read-only.
    static const std::vector<ClipPtr> clips = makeLightRiderClips();
    for (const ClipPtr& c : clips) player.addClip(c);
}

}  // namespace kr::scenes::clips
