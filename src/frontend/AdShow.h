#pragma once
// The game's only way to the advertising service: one static hook per moment at which the
// publisher wants to hear from the game (screen changes, results, some buttons). Each hook
// sends a fixed command and parameter. Without an Ads module in the engine (tools, some
// tests) the hooks log once and do nothing.
#include <functional>
#include <string>

class AdShow {
public:
    AdShow() = delete;

    static void AdCom();          // "ADShowNative" "101"
    static void AdPause();        // AdCom, then "TestADInterstitial" ""
    static void AdLoad();         // "ADShowNative" "102"
    static void AdLoadEnd();      // "ADShowNative" "144"
    static void AdWin();          // "TestADShowNative" "103"
    static void AdLost();         // "TestADShowNative" "104"
    static void AdLevelChoose();  // "ADShowNative" "105"
    static void AdHome();         // "ADShowNative" "106"
    static void AdOther();        // "ADShowNative" "107"
    static void AdInGame();       // "ADShowNative" "108"
    static void AdInGamePause();  // "ADShowNative" "109"
    static void AdStartToGame();  // "ADShowNative" "110"
    static void AdQuit();         // "ADShowQuit" ""
    static void AdLogout();       // "onLogout" ""
    static void AdYscl();         // "YinSiZhengCe" ""
    static void AdMore();         // "ADShowMoreExciting" ""
    // "ADShowMoreExciting" with a store page of another of the maker's games: the host
    // opens it (the game has no browser of its own).
    static void AdStorePage(const std::string& page);
    // "ADShowAlert" with the text of the run's language (LanguageManager.mLanguage).
    static void AdAlert(const std::string& ch, const std::string& en);
    // The exit check: asks for the channel record; when it says the game shows its own
    // exit panel, runs `action` (on the main loop), otherwise AdQuit lets the host show
    // its exit dialog. No answer, nothing happens.
    static void AdQuitFrom(std::function<void()> action);
    // "TestADShowVideo" with `parameter` ("Unlock", "Skip"): `done(watched)` on the main
    // loop, on a later frame (the scene may have changed: test handles before use).
    static void AdShowVideo(const std::string& parameter, std::function<void(bool)> done);
    // "showIconNavtive" "x_y": the host's floating icon advert at that place.
    static void AdIconNative(int x, int y);
};
