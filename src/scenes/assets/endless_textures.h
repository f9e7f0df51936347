#pragma once
// Procedural pictures of the light-bike endless scenes: the countdown's "3", "2", "1" and
// "GO", the attack and hold buttons, the skip panel, the time-mode warning and checkpoint
// badges. Registered with Resources under the
// names the scene gives its components; names already registered are left alone.
namespace kr {
class Resources;
}

namespace kr::scenes::textures {

inline constexpr const char* kCountdown3 = "countdown3";
inline constexpr const char* kCountdown2 = "countdown2";
inline constexpr const char* kCountdown1 = "countdown1";
inline constexpr const char* kCountdownGo = "countdownGo";
inline constexpr const char* kCountdownGoCh = "countdownGoCh";
inline constexpr const char* kButtonGun = "btnGun";
inline constexpr const char* kButtonKick = "btnKick";
inline constexpr const char* kButtonPunch = "btnPunch";
inline constexpr const char* kButtonStunt = "btnStunt";
inline constexpr const char* kButtonBrake = "btnBrake";
inline constexpr const char* kButtonLeft = "btnLeft";
inline constexpr const char* kButtonRight = "btnRight";
inline constexpr const char* kPanel = "skipPanelBg";
inline constexpr const char* kButtonPlain = "btnPlain";
// Numbered badges 1..5: the n-th clock warning and the n-th checkpoint cleared share one.
inline constexpr const char* kTimeBadges[5] = {"timeBadge1", "timeBadge2", "timeBadge3", "timeBadge4", "timeBadge5"};

// A rival's health over its head: three bars, one lost per counted hit.
inline constexpr const char* kHealthFull = "healthFull";
inline constexpr const char* kHealth1 = "health1";
inline constexpr const char* kHealth2 = "health2";
inline constexpr const char* kHealth3 = "health3";

void registerEndlessTextures(Resources& resources);

}  // namespace kr::scenes::textures
