/*
 * Two one-line engine settings, each applied at once when called.
 */
#include "state/scene_entry.h"

#include "platform/core/engine.h"

namespace kr::state {

void applyEntryTimeScale() { time::setTimeScale(kEntryTimeScale); }

void keepScreenAwake() { engine().screen().setSleepTimeout(Screen::kNeverSleep); }

}  // namespace kr::state
