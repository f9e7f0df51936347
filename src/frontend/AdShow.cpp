#include "frontend/AdShow.h"

#include "frontend/LanguageManager.h"
#include "platform/ads/ads.h"
#include "platform/core/log.h"

namespace {

kr::Ads* adsOrNull() {
    kr::Ads* a = kr::Engine::hasCurrent() ? kr::engine().findModule<kr::Ads>() : nullptr;
    static bool warned = false;
    if (!a && !warned) {
        warned = true;
        kr::log::warn("no advertising module in this engine; advert hooks do nothing");
    }
    return a;
}

void send(const char* command, const std::string& parameter) {
    if (kr::Ads* a = adsOrNull()) a->request(command, parameter);
}

}  // namespace

void AdShow::AdCom() { send("ADShowNative", "101"); }
void AdShow::AdPause() {
    AdCom();
    send("TestADInterstitial", "");
}
void AdShow::AdLoad() { send("ADShowNative", "102"); }
void AdShow::AdLoadEnd() { send("ADShowNative", "144"); }
void AdShow::AdWin() { send("TestADShowNative", "103"); }
void AdShow::AdLost() { send("TestADShowNative", "104"); }
void AdShow::AdLevelChoose() { send("ADShowNative", "105"); }
void AdShow::AdHome() { send("ADShowNative", "106"); }
void AdShow::AdOther() { send("ADShowNative", "107"); }
void AdShow::AdInGame() { send("ADShowNative", "108"); }
void AdShow::AdInGamePause() { send("ADShowNative", "109"); }
void AdShow::AdStartToGame() { send("ADShowNative", "110"); }
void AdShow::AdQuit() { send("ADShowQuit", ""); }
void AdShow::AdLogout() { send("onLogout", ""); }
void AdShow::AdYscl() { send("YinSiZhengCe", ""); }
void AdShow::AdMore() { send("ADShowMoreExciting", ""); }

void AdShow::AdAlert(const std::string& ch, const std::string& en) {
    // The run's language, not the device's at the time of the alert.
    send("ADShowAlert", LanguageManager::mLanguage == Language::Chinese ? ch : en);
}

void AdShow::AdQuitFrom(std::function<void()> action) {
    kr::Ads* a = adsOrNull();
    if (!a) return;
    a->channelInfo([action = std::move(action)](const kr::ChannelInfo& info) {
        if (!info.showExit) {
            AdQuit();
        } else if (action) {
            action();
        }
    });
}
