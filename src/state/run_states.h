#pragma once
// The game-state string that each display class keeps in its class-wide `gameMode`:
// riders and the track write GameOver and LevelComplete, displays write Idle and Pause.
// Any other value is turned back into Idle by the display.
namespace kr::runstate {

inline constexpr const char* kIdle = "Idle";  // riding
inline constexpr const char* kPause = "Pause";
inline constexpr const char* kGameOver = "GameOver";
inline constexpr const char* kLevelComplete = "LevelComplete";

}  // namespace kr::runstate
