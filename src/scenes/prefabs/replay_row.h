#pragma once
// The row every result card gets under it: "Watch replay" (the run just ridden, played
// back from its start) and "Save replay" (written as a file --replay plays), and the card's
// note line with the answer. The buttons are "<card>WatchReplay" and "<card>SaveReplay",
// on-screen controls like the card's own, so keys, pads, scenario files and the bot press them.
#include <string>

#include "platform/core/engine.h"

namespace kr::scenes {

inline constexpr const char* kWatchReplaySuffix = "WatchReplay";
inline constexpr const char* kSaveReplaySuffix = "SaveReplay";
inline constexpr const char* kReplayNoteSuffix = "ReplayNote";

void addReplayRow(World& w, GameObject& card);

}  // namespace kr::scenes
