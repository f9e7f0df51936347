#pragma once
// The advertising service of the desktop game (and of headless runs and the scenario
// runner): requests are logged; a rewarded video plays as an in-game overlay of a few
// seconds (rewarded_video_overlay.h) that answers true when watched to the end and false
// when closed early; an alert, or a store page the host would open, shows as a notice on
// screen (host_notice.h); the channel record says the game shows its own exit panel, and the
// quit request ("ADShowQuit", sent when the player quits from it) ends the program.
// A second video asked for while one plays is answered false at once: one overlay at a
// time, and a double tap must not earn two rewards.
#include "platform/ads/logging_ad_service.h"

namespace kr {

class Engine;

class DesktopAdService : public AdService {
public:
    static constexpr float kVideoSeconds = 5.0f;  // long enough to read as a video, short enough not to annoy

    // The overlay is made in `engine`; its language follows the engine's device language.
    explicit DesktopAdService(Engine& engine, float videoSeconds = kVideoSeconds)
        : engine_(engine), videoSeconds_(videoSeconds) {}

    void request(const std::string& command, const std::string& parameter) override;
    void rewardedVideo(const std::string& parameter, std::function<void(bool)> done) override;
    void channelInfo(std::function<void(const ChannelInfo&)> done) override;

    bool playing() const;

private:
    bool chinese() const;  // the device's language
    Engine& engine_;
    float videoSeconds_;
    LoggingAdService log_;
};

}  // namespace kr
