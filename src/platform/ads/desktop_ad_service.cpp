#include "platform/ads/desktop_ad_service.h"

#include "platform/ads/ad_commands.h"
#include "platform/ads/host_notice.h"
#include "platform/ads/rewarded_video_overlay.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace kr {

void DesktopAdService::request(const std::string& command, const std::string& parameter) {
    log_.request(command, parameter);
    // No host to show an exit dialog: the player confirmed on the game's exit panel.
    if (command == ad_commands::kShowQuit) engine_.requestQuit();
    // No host to show an alert or open a store page: the game says it on screen.
    if (command == ad_commands::kShowAlert && !parameter.empty()) HostNotice::show(engine_, parameter);
    if (command == ad_commands::kShowMoreExciting)
        HostNotice::show(engine_, HostNotice::storePageText(parameter, chinese()));
}

bool DesktopAdService::chinese() const { return engine_.device().language.rfind("zh", 0) == 0; }

bool DesktopAdService::playing() const {
    for (auto* o : engine_.world().findObjectsOfType<RewardedVideoOverlay>(true))
        if (!o->answered()) return true;
    return false;
}

void DesktopAdService::rewardedVideo(const std::string& parameter, std::function<void(bool)> done) {
    log::info("advert: rewarded video \"" + parameter + "\"");
    if (playing()) {
        log::warn("advert: rewarded video \"" + parameter + "\" asked for while another plays; not watched");
        if (done) done(false);
        return;
    }
    RewardedVideoOverlay::play(engine_, parameter, videoSeconds_, chinese(), std::move(done));
}

void DesktopAdService::channelInfo(std::function<void(const ChannelInfo&)> done) {
    log_.channelInfo(std::move(done));  // the default record: the game shows its own exit panel
}

}  // namespace kr
