#pragma once
// The service of a build with no advertising host: every request becomes a log line.
// Rewarded videos cannot be shown, so they are answered "not watched" (never a reward
// for nothing); the channel record lets the game show its own exit panel.
#include "platform/ads/ad_service.h"

namespace kr {

class LoggingAdService : public AdService {
public:
    void request(const std::string& command, const std::string& parameter) override;
    void rewardedVideo(const std::string& parameter, std::function<void(bool)> done) override;
    void channelInfo(std::function<void(const ChannelInfo&)> done) override;
};

}  // namespace kr
