#include "platform/ads/desktop_ad_service.h"

#include "platform/ads/ad_commands.h"
#include "platform/ads/rewarded_video_overlay.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace kr {

void DesktopAdService::request(const std::string& command, const std::string& parameter) {
    log_.request(command, parameter);
    // No host to show an exit dialog: the player confirmed on the game's exit panel.
    if (command == ad_commands::kShowQuit) engine_.requestQuit();
}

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
    bool chinese = engine_.device().language.rfind("zh", 0) == 0;
    RewardedVideoOverlay::play(engine_, parameter, videoSeconds_, chinese, std::move(done));
}

void DesktopAdService::channelInfo(std::function<void(const ChannelInfo&)> done) {
    log_.channelInfo(std::move(done));  // the default record: the game shows its own exit panel
}

}  // namespace kr
