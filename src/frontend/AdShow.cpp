/*
 * Turns game moments into requests to the advertising module. Most hooks pass a command and a
 * parameter through send, which looks the module up afresh on each call and drops the request if
 * there is none. AdQuitFrom and AdShowVideo talk to the module directly, because they need its
 * answer through a callback.
 */
#include "frontend/AdShow.h"

#include "frontend/LanguageManager.h"
#include "platform/ads/ad_commands.h"
#include "platform/ads/ads.h"
#include "platform/core/log.h"

namespace {

namespace cmd = kr::ad_commands;

kr::Ads* adsOrNull() {
    // hasCurrent is asked first so that engine() is reached only when an engine exists; with no
    // engine the result is null and no warning is logged.
    kr::Ads* a = kr::Engine::hasCurrent() ? kr::engine().findModule<kr::Ads>() : nullptr;
    if (!a && kr::Engine::hasCurrent())
        kr::log::warnOnce("adshow.noModule", "no advertising module in this engine; advert hooks do nothing");
    return a;
}

void send(std::string_view command, const std::string& parameter) {
    if (kr::Ads* a = adsOrNull()) a->request(std::string(command), parameter);
}

}  // namespace

void AdShow::AdCom() { send(cmd::kShowNative, "101"); }
void AdShow::AdPause() {
    AdCom();
    send(cmd::kTestInterstitial, "");
}
void AdShow::AdLoad() { send(cmd::kShowNative, "102"); }
void AdShow::AdLoadEnd() { send(cmd::kShowNative, "144"); }
void AdShow::AdWin() { send(cmd::kTestShowNative, "103"); }
void AdShow::AdLost() { send(cmd::kTestShowNative, "104"); }
void AdShow::AdLevelChoose() { send(cmd::kShowNative, "105"); }
void AdShow::AdHome() { send(cmd::kShowNative, "106"); }
void AdShow::AdOther() { send(cmd::kShowNative, "107"); }
void AdShow::AdInGame() { send(cmd::kShowNative, "108"); }
void AdShow::AdInGamePause() { send(cmd::kShowNative, "109"); }
void AdShow::AdStartToGame() { send(cmd::kShowNative, "110"); }
void AdShow::AdQuit() { send(cmd::kShowQuit, ""); }
void AdShow::AdLogout() { send(cmd::kLogout, ""); }
void AdShow::AdYscl() { send(cmd::kPrivacyPolicy, ""); }
void AdShow::AdMore() { send(cmd::kShowMoreExciting, ""); }
void AdShow::AdStorePage(const std::string& page) { send(cmd::kShowMoreExciting, page); }

// Any language other than Chinese gets the English text.
void AdShow::AdAlert(const std::string& ch, const std::string& en) {
    // The run's language, not the device's at the time of the alert.
    send(cmd::kShowAlert, LanguageManager::mLanguage == Language::Chinese ? ch : en);
}

void AdShow::AdQuitFrom(std::function<void()> action) {
    kr::Ads* a = adsOrNull();
    if (!a) return;
    // The callback owns the moved action, so it stays valid after this function returns. An empty
    // action is allowed: when showExit is true, nothing then runs.
    a->channelInfo([action = std::move(action)](const kr::ChannelInfo& info) {
        if (!info.showExit) {
            AdQuit();
        } else if (action) {
            action();
        }
    });
}

void AdShow::AdShowVideo(const std::string& parameter, std::function<void(bool)> done) {
    kr::Ads* a = adsOrNull();
    // Without a module done is never called, not even with false, so a caller must not depend on
    // it to continue.
    if (!a) return;
    a->rewardedVideo(parameter, std::move(done));
}

// For example, x 12 and y 40 are sent as "12_40".
void AdShow::AdIconNative(int x, int y) { send(cmd::kShowIconNative, std::to_string(x) + "_" + std::to_string(y)); }
