#pragma once
// What the game does when its window loses focus (or is minimised): every finger and key
// is let go, the sound stops, and the simulation stands still until focus comes back (the
// loop asks held()); then the Pause command is issued, so a ride shows its pause card. A scripted run (a fixed number of frames) can switch this off so an
// unfocused window still finishes.
#include "platform/backend/backend_only.h"

namespace kr {
class Audio;
}

namespace kr::backend {

class SdlInput;
class OpenAlOutput;

class FocusHold {
public:
    FocusHold(SdlInput& input, Audio* audio, OpenAlOutput* sound, bool enabled)
        : input_(input), audio_(audio), sound_(sound), enabled_(enabled) {}

    void lost();
    // True when this ends a hold (the loop then restarts its clock). `pauseTheRide`: false
    // when the hold was the game's own (a result card's film), which comes back as it was.
    bool gained(bool pauseTheRide = true);
    bool held() const { return held_; }

private:
    SdlInput& input_;
    Audio* audio_;
    OpenAlOutput* sound_;
    bool enabled_;
    bool held_ = false;
};

}  // namespace kr::backend
