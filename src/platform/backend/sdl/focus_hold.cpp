#include "platform/backend/sdl/focus_hold.h"

#include "platform/audio/audio.h"
#include "platform/backend/openal/openal_output.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"

namespace kr::backend {

void FocusHold::lost() {
    if (!enabled_ || held_) return;
    held_ = true;
    input_.releaseAll();
    if (audio_) audio_->setPaused(true);
    if (sound_) sound_->setHeld(true);
}

bool FocusHold::gained(bool pauseTheRide) {
    if (!held_) return false;
    held_ = false;
    // A player who looked away comes back to the pause card, not to the middle of a crash:
    // a ride that can pause does so on its first frame back (menus have no such command).
    if (pauseTheRide) input_.model().issueCommand(commands::kPause);
    if (audio_) audio_->setPaused(false);
    if (sound_) sound_->setHeld(false);
    return true;
}

}  // namespace kr::backend
