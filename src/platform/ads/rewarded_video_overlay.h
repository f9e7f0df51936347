#pragma once
// What the desktop advertising service shows for a rewarded video: a full-screen overlay
// drawn by the immediate GUI in front of everything (the scene, the retained UI and the
// HUD), with a title, a countdown, a progress bar and a close button. It runs on real
// time, since the game usually stops game time while it asks for a video (the skip
// panel). Watched to the end it answers true; the close button (or the back key as the
// player bound it, the "MenuBack" command) answers false. A full-screen retained-UI
// element on the same object takes every touch, so nothing behind the overlay can be
// pressed while it plays. The game's sound is held (Audio::setPaused) while it plays.
//
// The object is kept across scene loads; it destroys itself once it has answered. An
// overlay destroyed before that (the engine going away) answers false.
#include <functional>
#include <string>

#include "platform/core/engine.h"

namespace kr {

class RewardedVideoOverlay : public Component {
    KR_COMPONENT(RewardedVideoOverlay)
public:
    static constexpr const char* kObjectName = "RewardedVideoOverlay";
    static constexpr const char* kCloseText = "X";  // the close button's text (scenario taps find it by it)
    static constexpr int kDepth = -1000;            // in front of every game GUI

    // Makes the overlay object (kept across loads) and starts the video.
    static RewardedVideoOverlay& play(Engine& e, const std::string& parameter, float seconds, bool chinese,
                                      std::function<void(bool)> done);

    std::string parameter;  // what the video rewards ("Unlock", "Skip")
    float length = 5.0f;    // seconds of real time
    float remaining = 5.0f;
    bool chinese = false;  // the device language's texts

    bool answered() const { return answered_; }
    void close();  // as the close button: answers false
    // The texts it shows, in the overlay's language.
    std::string title() const;
    std::string countdownText() const;

    void frameStep() override;
    void onGui() override;
    void onDestroy() override;

private:
    void finish(bool watched);
    void restoreAudio();
    std::function<void(bool)> done_;
    bool answered_ = false;
    bool audioWasPaused_ = false;  // the game's own pause state, given back at the end
};

}  // namespace kr
