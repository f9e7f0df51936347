#pragma once
// The player's settings of the options screen, kept in the progress store: the master
// volume (in tenths; 0 is the "SoundOff" switch, so the two never disagree), the language
// that overrides the device's, fullscreen or a window, and the frame-time overlay.
#include "frontend/Language.h"

namespace kr {
class Engine;
}

namespace kr::settings {

inline constexpr int kVolumeSteps = 10;

// 0 when "SoundOff" is set, else the stored master volume in tenths (1..10).
int volumeLevel();
// Clamped into 0..10. 0 sets "SoundOff" and keeps the lowest audible level for the way
// back up; 1..10 clears "SoundOff". Applies the master volume at once.
void setVolumeLevel(int level);

// The stored language, else the device's (LanguageManager's choice).
Language language();
// Stores it, makes it the run's language and relabels the loaded scene.
void setLanguage(Language l);

bool fullscreen();
void setFullscreen(bool on);

// The desktop's frame-time overlay.
bool frameTimes();
void setFrameTimes(bool on);

// The pads' rumble on knock-downs and crashes (on unless switched off).
bool rumble();
void setRumble(bool on);

// The other choice of each, stored (Options screen buttons, F11 and F3); without a progress
// store only the screen's request flips.
void toggleFullscreen();
void toggleFrameTimes();

// The master volume, the stored language (over the device's), the display mode, the
// overlay, the rumble ("SoundOff" is the audio model's own mute rule, state/sound_switch.h). Safe to
// call again.
void applyStored();

// From now on every scene the engine loads starts with applyStored(), before its first
// frame: a scene started straight from the command line or a scenario file honours the
// options exactly as one reached through the menus. An engine without a progress store
// has nothing stored to apply. The window hotkeys store what they choose too, so a load
// never undoes them.
void applyAtEverySceneStart(Engine& e);

}  // namespace kr::settings
