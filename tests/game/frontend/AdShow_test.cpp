/*
 * Checks what the game's advert hooks ask of the host. The hooks are static calls that go through
 * the engine's advert module to a fake service, which records each command and its text for the
 * tests to compare. Answers from the host, such as the channel record, come back on a later frame,
 * so tests that need one must run frames first. The last test takes the module away and expects
 * the hooks to stay quiet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/AdShow.h"
#include "frontend/LanguageManager.h"
#include "platform/ads/ad_commands.h"
#include "platform/ads/ads.h"
#include "platform/ads/fake_ad_service.h"
#include "support/harness.h"

namespace kr {
namespace {

using Requests = std::vector<FakeAdService::Request>;

class AdShowTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fake_ = &Ads::install(eng()).setService(std::make_unique<FakeAdService>());
    }
    // Not owned: the advert module holds the service, and it goes when the engine is torn down.
    FakeAdService* fake_ = nullptr;
};

// The publisher's host tells the placements apart by these exact texts.
TEST_F(AdShowTest, EachHookSendsItsCommandAndPlacement) {
    struct Case {
        const char* hook;
        std::function<void()> call;
        Requests sent;
    };
    // `AdPause` is the one hook here that sends two requests, and their order is compared too.
    const std::vector<Case> cases = {
        {"AdCom", AdShow::AdCom, {{"ADShowNative", "101"}}},
        {"AdPause", AdShow::AdPause, {{"ADShowNative", "101"}, {"TestADInterstitial", ""}}},
        {"AdLoad", AdShow::AdLoad, {{"ADShowNative", "102"}}},
        {"AdLoadEnd", AdShow::AdLoadEnd, {{"ADShowNative", "144"}}},
        {"AdWin", AdShow::AdWin, {{"TestADShowNative", "103"}}},
        {"AdLost", AdShow::AdLost, {{"TestADShowNative", "104"}}},
        {"AdLevelChoose", AdShow::AdLevelChoose, {{"ADShowNative", "105"}}},
        {"AdHome", AdShow::AdHome, {{"ADShowNative", "106"}}},
        {"AdOther", AdShow::AdOther, {{"ADShowNative", "107"}}},
        {"AdInGame", AdShow::AdInGame, {{"ADShowNative", "108"}}},
        {"AdInGamePause", AdShow::AdInGamePause, {{"ADShowNative", "109"}}},
        {"AdStartToGame", AdShow::AdStartToGame, {{"ADShowNative", "110"}}},
        {"AdQuit", AdShow::AdQuit, {{"ADShowQuit", ""}}},
        {"AdLogout", AdShow::AdLogout, {{"onLogout", ""}}},
        {"AdYscl", AdShow::AdYscl, {{"YinSiZhengCe", ""}}},
        {"AdMore", AdShow::AdMore, {{"ADShowMoreExciting", ""}}},
        {"AdIconNative", [] { AdShow::AdIconNative(0, 200); }, {{"showIconNavtive", "0_200"}}},
        {"AdShowVideo", [] { AdShow::AdShowVideo("Unlock", nullptr); }, {{"TestADShowVideo", "Unlock"}}},
    };
    for (const Case& c : cases) {
        fake_->clearRequests();
        c.call();
        EXPECT_EQ(fake_->requests(), c.sent) << c.hook;
        // Also checks the command against the known list, so that a misspelling repeated in both
        // hook and table still fails.
        for (auto& r : fake_->requests()) EXPECT_TRUE(ad_commands::isKnown(r.command)) << c.hook;
    }
    EXPECT_EQ(logCount("not a known command"), 0);
}

TEST_F(AdShowTest, AlertSpeaksTheRunsLanguage) {
    for (Language l : {Language::English, Language::Chinese}) {
        LanguageManager::mLanguage = l;
        fake_->clearRequests();
        AdShow::AdAlert("中文", "English");
        EXPECT_EQ(fake_->requests(), (Requests{{"ADShowAlert", l == Language::Chinese ? "中文" : "English"}}));
    }
}

// With `showExit` set, the game's own action runs and the host is asked for nothing. Without it,
// the action is dropped and "ADShowQuit" goes out instead.
TEST_F(AdShowTest, ExitCheckRunsTheActionOrLetsTheHostShowItsDialog) {
    for (bool showExit : {true, false}) {
        SCOPED_TRACE(showExit);
        ChannelInfo info;
        info.showExit = showExit;
        fake_->setChannelInfo(info);
        fake_->clearRequests();
        int ran = 0;
        AdShow::AdQuitFrom([&] { ++ran; });
        EXPECT_EQ(ran, 0) << "the record arrives on the next frame";
        frames(1);
        EXPECT_EQ(ran, showExit ? 1 : 0);
        EXPECT_EQ(fake_->count("ADShowQuit", ""), showExit ? 0 : 1);
    }
}

TEST_F(AdShowTest, WithoutAnAdvertModuleHooksWarnOnceAndDoNothing) {
    // The base class's steps are called directly, because this fixture's own `SetUp` would install
    // the advert module again.
    test::EngineTest::TearDown();
    test::EngineTest::SetUp();  // a bare engine
    AdShow::AdCom();
    AdShow::AdWin();
    bool answered = false;
    AdShow::AdShowVideo("Skip", [&](bool) { answered = true; });
    AdShow::AdQuitFrom([&] { answered = true; });
    frames(2);
    EXPECT_FALSE(answered);
    // Four hooks were called, but they share a single warning.
    EXPECT_EQ(logCount("no advertising module"), 1);
}

}  // namespace
}  // namespace kr
