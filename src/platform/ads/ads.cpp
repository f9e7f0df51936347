#include "platform/ads/ads.h"

#include <atomic>

#include "platform/ads/ad_commands.h"
#include "platform/ads/logging_ad_service.h"
#include "platform/core/log.h"

namespace kr {

namespace {
// A service that answers twice (a double tap on a close button, say) must not run the
// game's completion twice.
std::shared_ptr<std::atomic<bool>> onceFlag() { return std::make_shared<std::atomic<bool>>(false); }
}  // namespace

void Ads::Mailbox::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex);
    items.push_back(std::move(fn));
}

Ads::Ads(std::unique_ptr<AdService> service) : mailbox_(std::make_shared<Mailbox>()) {
    replaceService(std::move(service));
}

Ads::~Ads() = default;

Ads& Ads::install(Engine& engine, std::unique_ptr<AdService> service) {
    if (Ads* existing = engine.findModule<Ads>()) {
        existing->replaceService(std::move(service));
        return *existing;
    }
    return engine.addModule(std::make_unique<Ads>(std::move(service)));
}

void Ads::replaceService(std::unique_ptr<AdService> service) {
    service_ = service ? std::move(service) : std::make_unique<LoggingAdService>();
}

bool Ads::request(const std::string& command, const std::string& parameter) {
    if (!ad_commands::isKnown(command)) {
        // Once per command: a hook called every frame with a bad command must not flood the log.
        log::warnOnce("ads.unknown." + command,
                      "advert request \"" + command + "\" (\"" + parameter + "\") is not a known command; dropped");
        return false;
    }
    service_->request(command, parameter);
    return true;
}

void Ads::rewardedVideo(const std::string& parameter, std::function<void(bool)> done) {
    auto box = mailbox_;
    auto answered = onceFlag();
    service_->rewardedVideo(parameter, [box, answered, done, parameter](bool watched) {
        if (answered->exchange(true)) {
            log::warn("rewarded video \"" + parameter + "\" answered twice; the second answer is ignored");
            return;
        }
        if (done) box->post([done, watched] { done(watched); });
    });
}

void Ads::channelInfo(std::function<void(const ChannelInfo&)> done) {
    auto box = mailbox_;
    auto answered = onceFlag();
    service_->channelInfo([box, answered, done](const ChannelInfo& info) {
        if (answered->exchange(true)) {
            log::warn("channel info answered twice; the second answer is ignored");
            return;
        }
        if (done) box->post([done, info] { done(info); });
    });
}

size_t Ads::pendingDeliveries() const {
    std::lock_guard<std::mutex> lock(mailbox_->mutex);
    return mailbox_->items.size();
}

void Ads::frameBegin() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(mailbox_->mutex);
        due.swap(mailbox_->items);
    }
    // Answers that arrive while these run (a completion asking again) wait for the next
    // frame, so a completion never runs inside another.
    for (auto& fn : due) fn();
}

}  // namespace kr
