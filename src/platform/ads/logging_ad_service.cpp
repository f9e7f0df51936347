/*
 * Writes each request to the log and answers both queries before returning, a video with false and
 * the channel with a default record.
 */
#include "platform/ads/logging_ad_service.h"

#include "platform/core/log.h"

namespace kr {

void LoggingAdService::request(const std::string& command, const std::string& parameter) {
    log::info("advert: " + command + "(\"" + parameter + "\")");
}

void LoggingAdService::rewardedVideo(const std::string& parameter, std::function<void(bool)> done) {
    log::info("advert: rewarded video \"" + parameter + "\" unavailable in this build; counted as not watched");
    if (done) done(false);
}

void LoggingAdService::channelInfo(std::function<void(const ChannelInfo&)> done) {
    log::debug("advert: channel info requested");
    // A default ChannelInfo has showExit true, the one field the game reads.
    if (done) done(ChannelInfo{});
}

}  // namespace kr
