#pragma once
// What a scene's main component sets when the player enters it.
namespace kr::state {

// Every scene a player can enter runs at normal speed from its main component's start
// on, even when the previous scene was left paused (a reload from a pause screen keeps
// the time scale at 0 until then).
inline constexpr float kEntryTimeScale = 1.0f;
void applyEntryTimeScale();

// The main menu keeps the screen awake for the rest of the run; nothing sets it back.
void keepScreenAwake();

}  // namespace kr::state
