/*
 * Records each request in order, then answers a video or channel query at once or queues its
 * callback until the test releases it, oldest first.
 */
#include "platform/ads/fake_ad_service.h"

#include <algorithm>

#include "platform/ads/ad_commands.h"

namespace kr {

int FakeAdService::count(const std::string& command, const std::string& parameter) const {
    Request r{command, parameter};
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), r));
}

void FakeAdService::request(const std::string& command, const std::string& parameter) {
    requests_.push_back({command, parameter});
}

void FakeAdService::rewardedVideo(const std::string& parameter, std::function<void(bool)> done) {
    requests_.push_back({std::string(ad_commands::kTestShowVideo), parameter});
    // This asks whether an answer is set, not what it is: a stored false still calls back at once.
    if (videoAnswer_) {
        done(*videoAnswer_);
    } else {
        heldVideos_.push_back(std::move(done));
    }
}

bool FakeAdService::answerVideo(bool watched) {
    if (heldVideos_.empty()) return false;
    auto done = std::move(heldVideos_.front());
    // The callback leaves the queue before it runs, so it may ask for another video.
    heldVideos_.pop_front();
    done(watched);
    return true;
}

void FakeAdService::channelInfo(std::function<void(const ChannelInfo&)> done) {
    requests_.push_back({std::string(ad_commands::kChannelInfo), ""});
    if (holdChannel_) {
        heldChannel_.push_back(std::move(done));
    } else {
        done(channel_);
    }
}

bool FakeAdService::answerChannelInfo() {
    if (heldChannel_.empty()) return false;
    auto done = std::move(heldChannel_.front());
    heldChannel_.pop_front();
    // A held query gets the record as it stands now, not as it was when asked.
    done(channel_);
    return true;
}

}  // namespace kr
