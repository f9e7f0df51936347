#pragma once
// The publisher's advertising service, as the game sees it. Implementations: the
// logging default (logging_ad_service.h), the desktop overlay (desktop_ad_service.h,
// the game's own), and the test fake
// (fake_ad_service.h). Gameplay never talks to a service directly: it goes through the
// Ads module (ads.h), which checks commands and delivers completions on the main loop.
#include <functional>
#include <string>

namespace kr {

// The host's channel record. The game reads only showExit.
struct ChannelInfo {
    std::string initChannel;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = true;  // true: the game shows its own exit panel
    std::string platform;
};

class AdService {
public:
    virtual ~AdService() = default;
    // A fire-and-forget request; the command has already been checked.
    virtual void request(const std::string& command, const std::string& parameter) = 0;
    // Plays a rewarded video; `done(true)` when it was watched to the end. A service may
    // call `done` at once, later, from another thread, or never; the Ads module turns
    // every call into a delivery on the main loop.
    virtual void rewardedVideo(const std::string& parameter, std::function<void(bool)> done) = 0;
    virtual void channelInfo(std::function<void(const ChannelInfo&)> done) = 0;
};

}  // namespace kr
