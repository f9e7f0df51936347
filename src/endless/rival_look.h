#pragma once
// The sideways look and the blows shared by both endless rival riders (`controls`, the
// fat one, and `Opponentendless`, the tall one): each frame a ray to each side from the
// rider model; an object tagged "Player" on it draws a punch or a kick, chosen by a coin
// toss, and the rider's model is mirrored to face that side. The riders differ only in
// the numbers of `RivalReach` and in whether a knocked-down rider may still swing.
#include <string>

#include "platform/core/engine.h"

namespace kr::endless {

// Clips the riders' rules name outright (the scene's own clip fields aside).
inline constexpr const char* kDeathClip = "death";
inline constexpr const char* kStartBikeClip = "startBike";

struct RivalReach {
    Vec3 rightOffset, leftOffset;  // ray origins from the rider model
    float length;                  // how far the rider looks to each side
    float kickDelay;               // seconds until attackOn re-arms the kick
};

inline constexpr RivalReach kTallReach{{0.4f, 1.1f, 0.1f}, {-0.4f, 1.1f, 0}, 2.0f, 1.0f};
inline constexpr RivalReach kFatReach{{0.4f, 0.6f, 0}, {-0.4f, 0.6f, 0}, 1.5f, 0.9165f};

// The rider's latches and clips as the look uses them.
struct RivalBlows {
    bool& isAttacking;
    bool& punchOnce;
    bool& attackOnce;
    const std::string& punch;
    const std::string& attack;
    const std::string& airSound;    // played with each blow
    const std::string& punchSound;  // and the blow's own sound
    const std::string& kickSound;
    bool mayPlay;  // false: the latches and timers run, no clip or sound
};

// Whether the ray from `origin` along `dir` meets an object whose tag contains "Player".
bool seesPlayer(Vec3 origin, Vec3 dir, float length);
// One frame's look to both sides. `rider` is the component (its object is mirrored and
// its timed calls "punchOn" / "attackOn" are scheduled), `model` the rider model whose
// animation and audio play the blow.
void lookAndStrike(Component& rider, GameObject* model, const RivalReach& reach, RivalBlows blows);
// Clip layers and speeds of a rival model; plays "startBike" on it.
void setUpRivalClips(GameObject* model, const std::string& punch, const std::string& attack, const std::string& stunt,
                     const std::string& race, const std::string& startBike);
void playClip(GameObject* model, const std::string& clip);
bool clipPlaying(const GameObject& go, const std::string& clip);
void showFeet(const Ref<GameObject>& left, const Ref<GameObject>& right, bool on);

}  // namespace kr::endless
