#pragma once
// Names of the on-screen controls, which are also their key-binding names: the endless
// panels' retained-UI controls and the race's immediate-mode ones register under these, so
// one binding presses the same action in both.
namespace kr::scenes {

inline constexpr const char* kMoveLeftButton = "MoveLeftButton";
inline constexpr const char* kMoveRightButton = "MoveRightButton";
inline constexpr const char* kGunButton = "GunButton";
inline constexpr const char* kKickButton = "KickButton";
inline constexpr const char* kPunchButton = "PunchButton";
inline constexpr const char* kStuntButton = "StuntButton";
inline constexpr const char* kSkipButton = "SkipButton";
inline constexpr const char* kSkipCloseButton = "SkipCloseButton";
inline constexpr const char* kBrakeButton = "BrakeButton";  // the race only
inline constexpr const char* kBoostButton = "BoostButton";  // the race only ("sceneNewEnv")

}  // namespace kr::scenes
