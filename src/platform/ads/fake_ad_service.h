#pragma once
// Test double: records every request in order (rewarded videos as "TestADShowVideo",
// channel queries as "onChannelInfo") and answers as the test says. Answers still reach
// the game through the Ads module, i.e. at the start of the next frame.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"

namespace kr {

class FakeAdService : public AdService {
public:
    struct Request {
        std::string command;
        std::string parameter;
        bool operator==(const Request&) const = default;
    };

    const std::vector<Request>& requests() const { return requests_; }
    int count(const std::string& command, const std::string& parameter) const;
    void clearRequests() { requests_.clear(); }

    // Rewarded videos: answered at once with this result, or, when unset, held until
    // answerVideo.
    void setVideoAnswer(std::optional<bool> watched) { videoAnswer_ = watched; }
    size_t heldVideos() const { return heldVideos_.size(); }
    // Answers the oldest held video; false when none is held.
    bool answerVideo(bool watched);

    // Channel queries: answered at once with this record, or held while holdChannelInfo.
    void setChannelInfo(const ChannelInfo& info) { channel_ = info; }
    void holdChannelInfo(bool hold) { holdChannel_ = hold; }
    size_t heldChannelQueries() const { return heldChannel_.size(); }
    bool answerChannelInfo();

    void request(const std::string& command, const std::string& parameter) override;
    void rewardedVideo(const std::string& parameter, std::function<void(bool)> done) override;
    void channelInfo(std::function<void(const ChannelInfo&)> done) override;

private:
    std::vector<Request> requests_;
    std::optional<bool> videoAnswer_ = true;
    std::deque<std::function<void(bool)>> heldVideos_;
    ChannelInfo channel_;
    bool holdChannel_ = false;
    std::deque<std::function<void(const ChannelInfo&)>> heldChannel_;
};

}  // namespace kr
