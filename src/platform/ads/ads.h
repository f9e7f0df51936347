#pragma once
// The engine's advertising module: holds the active service, checks every command
// against the fixed list and delivers the service's answers (rewarded-video results,
// channel records) on the main loop at the start of the next frame, never from inside
// the call that asked and never from another thread. A completion therefore runs
// after the scene may have changed: it must test its Ref handles before use.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"

namespace kr {

class Ads : public EngineModule {
public:
    // Null: the logging default service.
    explicit Ads(std::unique_ptr<AdService> service = nullptr);
    ~Ads() override;

    // Adds the module to the engine, or swaps the service of the one already there.
    static Ads& install(Engine& engine, std::unique_ptr<AdService> service = nullptr);

    template <class S>
    S& setService(std::unique_ptr<S> service) {
        S& ref = *service;
        replaceService(std::move(service));
        return ref;
    }
    AdService& service() { return *service_; }

    // False (and a log line) when the command is not in the fixed list.
    bool request(const std::string& command, const std::string& parameter);
    void rewardedVideo(const std::string& parameter, std::function<void(bool)> done);
    void channelInfo(std::function<void(const ChannelInfo&)> done);

    // Answers received and not yet delivered.
    size_t pendingDeliveries() const;

    void frameBegin() override;

private:
    struct Mailbox {
        mutable std::mutex mutex;
        std::vector<std::function<void()>> items;
        void post(std::function<void()> fn);
    };
    void replaceService(std::unique_ptr<AdService> service);
    std::unique_ptr<AdService> service_;
    std::shared_ptr<Mailbox> mailbox_;
};

inline Ads& ads() { return engine().module<Ads>(); }

}  // namespace kr
