// The publisher panels on hand-made panel objects: the scenes that carry most of them
// (menus, garage, the endless display's results) are still to come. The skip panel is
// also tested in the real "endlessMode" scene (skip_video_scene_test.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/AdShowNotBtnView.h"
#include "frontend/CompletePanel.h"
#include "frontend/ExitPanel.h"
#include "frontend/LanguageManager.h"
#include "frontend/LevelPanel.h"
#include "frontend/LogoutPanel.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "frontend/SkipPanel.h"
#include "frontend/UnlockMode.h"
#include "frontend/UnlockPanel.h"
#include "platform/ads/ads.h"
#include "platform/ads/fake_ad_service.h"
#include "platform/store/progress_store.h"
#include "state/store_keys.h"
#include "support/harness.h"

namespace kr {
namespace {

using Requests = std::vector<FakeAdService::Request>;

// Puts panels on bare objects, calls their show, hide and button methods, and compares the
// requests recorded by a fake ad service, order included. The store and the service go into the
// engine before a panel is made. Host answers arrive on a later frame, so the tests look once
// right after the call and again after frames(1). The unlock tests add a cover wired to its panel
// and check that the unlock is also flushed to the store.
class PanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store_ = &eng().addModule(std::make_unique<ProgressStore>());
        fake_ = &Ads::install(eng()).setService(std::make_unique<FakeAdService>());
    }
    // The component is added while the object is still active; only then does the object take the
    // wanted state.
    template <class P>
    P& panel(bool active) {
        GameObject* go = world().create(P::staticClassInfo().name);
        auto* p = go->addComponent<P>();
        go->setActive(active);
        return *p;
    }
    // Both pointers are borrowed: SetUp handed the objects over by unique_ptr, and the tests only
    // steer and inspect them.
    ProgressStore* store_ = nullptr;
    FakeAdService* fake_ = nullptr;
};

// ---- show / hide and their hooks, every simple panel ----

struct PanelCase {
    const char* name;
    // Type-erased, so that panels of different classes can share one table; show and hide get the
    // component that make returned.
    std::function<Component&(PanelTest&, bool)> make;
    std::function<void(Component&)> show, hide;
    Requests onShow, onHide;
};

// The casts to P hold only for a component built by the same case's make. The name is kept as a
// bare pointer, so it must outlive the case, as string literals do.
template <class P>
PanelCase panelCase(const char* name, Requests onShow, Requests onHide) {
    return {name,
            [name](PanelTest&, bool active) -> Component& {
                GameObject* go = kr::engine().world().create(name);
                auto* p = go->addComponent<P>();
                go->setActive(active);
                return *p;
            },
            [](Component& c) { static_cast<P&>(c).ShowPanel(); },
            [](Component& c) { static_cast<P&>(c).HidePanel(); },
            std::move(onShow),
            std::move(onHide)};
}

TEST_F(PanelTest, EachPanelShowsAndHidesItsObjectWithItsHooksInOrder) {
    const Requests native101{{"ADShowNative", "101"}};
    const std::vector<PanelCase> cases = {
        panelCase<LevelPanel>("LevelPanel", {{"ADShowNative", "105"}}, {{"ADShowNative", "105"}}),
        panelCase<CompletePanel>("CompletePanel", {}, {}),
        panelCase<OverPanel>("OverPanel", {}, {}),
        panelCase<PausePanel>("PausePanel", {{"ADShowNative", "101"}, {"TestADInterstitial", ""}}, {}),
        panelCase<SkipPanel>("SkipPanel", {{"ADShowNative", "109"}}, {}),
        panelCase<LogoutPanel>("LogoutPanel", native101, {{"ADShowNative", "106"}}),
        panelCase<UnlockPanel>("UnlockPanel", native101, {{"ADShowNative", "105"}}),
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before make, so a request sent on creation would also show up in the comparison
        // after show.
        fake_->clearRequests();
        Component& p = c.make(*this, false);
        c.show(p);
        EXPECT_TRUE(p.gameObject().activeSelf());
        // No frame has run yet, so the hooks must be sent within the call itself. Whole lists are
        // compared: an extra, missing or swapped request fails, and the pause panel's 101 must
        // come before its interstitial.
        EXPECT_EQ(fake_->requests(), c.onShow);
        fake_->clearRequests();
        c.hide(p);
        EXPECT_FALSE(p.gameObject().activeSelf());
        EXPECT_EQ(fake_->requests(), c.onHide);
        frames(1);
    }
}

TEST_F(PanelTest, SkipPanelStopsGameTimeWhileItShows) {
    SkipPanel& p = panel<SkipPanel>(false);
    p.ShowPanel();
    EXPECT_EQ(time::timeScale(), 0.0f);
    // Compared for exact equality below: at scale 0, thirty frames must add nothing to game time.
    double before = time::now();
    frames(30);
    EXPECT_EQ(time::now(), before);
    p.HidePanel();
    EXPECT_EQ(time::timeScale(), 1.0f);
}

TEST_F(PanelTest, LogoutAndQuitButtonsReachTheHost) {
    panel<LogoutPanel>(true).LogoutGame();
    panel<ExitPanel>(true).QuitGame();
    EXPECT_EQ(fake_->requests(), (Requests{{"onLogout", ""}, {"ADShowQuit", ""}}));
}

// ---- the exit check ----

TEST_F(PanelTest, ExitPanelAsksTheHostFirstAndShowsOnlyWhenTheGameShowsItsOwn) {
    for (bool showExit : {true, false}) {
        SCOPED_TRACE(showExit);
        fake_->clearRequests();
        ChannelInfo info;
        info.showExit = showExit;
        fake_->setChannelInfo(info);
        ExitPanel& p = panel<ExitPanel>(false);
        // ShowPanel only asks here; the panel opens, or the host's quit request goes out, once the
        // answer arrives in the next frame.
        p.ShowPanel();
        EXPECT_FALSE(p.gameObject().activeSelf()) << "nothing before the record arrives";
        frames(1);
        EXPECT_EQ(p.gameObject().activeSelf(), showExit);
        if (showExit)
            EXPECT_EQ(fake_->requests(), (Requests{{"onChannelInfo", ""}, {"ADShowNative", "101"}}));
        else
            EXPECT_EQ(fake_->requests(), (Requests{{"onChannelInfo", ""}, {"ADShowQuit", ""}}));
    }
}

TEST_F(PanelTest, ExitPanelWithoutAnAnswerStaysShutAndHideSendsHome) {
    // The answer is held back until answerChannelInfo is called, so the ten frames pass with the
    // question open.
    fake_->holdChannelInfo(true);
    ExitPanel& p = panel<ExitPanel>(false);
    p.ShowPanel();
    frames(10);
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_EQ(fake_->count("ADShowNative", "101"), 0);
    // The panel goes (scene change) before the host answers: nothing to show, no crash.
    destroy(&p.gameObject());
    frames(1);
    EXPECT_TRUE(fake_->answerChannelInfo());
    frames(1);
    EXPECT_EQ(fake_->count("ADShowNative", "101"), 1) << "AdCom still runs as the answer says";

    // Starts visible, so HidePanel is tested without asking the host first.
    ExitPanel& q = panel<ExitPanel>(true);
    fake_->clearRequests();
    q.HidePanel();
    EXPECT_FALSE(q.gameObject().activeSelf());
    EXPECT_EQ(fake_->requests(), (Requests{{"ADShowNative", "106"}}));
}

// ---- the endless-mode unlock ----

TEST_F(PanelTest, LockCoverStaysUnlessTheStoreSaysExactlyOne) {
    // 2, -1 and 11 are nonzero without being 1, so a cover that merely tested for nonzero would
    // fail here.
    for (int stored : {0, 1, 2, -1, 11}) {
        SCOPED_TRACE(stored);
        // Stored before the cover is made, so that the value is in place when the cover runs its
        // first frame.
        store_->setInt(keys::kEndlessModeUnLock, stored);
        UnlockMode& cover = panel<UnlockMode>(true);
        frames(1);
        EXPECT_EQ(cover.gameObject().activeSelf(), stored != 1);
    }
}

class UnlockTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        store_->setInt(keys::kEndlessModeUnLock, 0);
        // Leaves the store clean, so a later dirty() check speaks of the unlock's own write.
        store_->flush();
        cover = &panel<UnlockMode>(true);
        unlock = &panel<UnlockPanel>(true);
        // Set by hand on these bare objects; the panel needs this reference to remove the cover.
        unlock->unlockMode = &cover->gameObject();
        frames(1);
        fake_->clearRequests();
    }
    UnlockMode* cover = nullptr;
    UnlockPanel* unlock = nullptr;
};

TEST_F(UnlockTest, WatchedVideoStoresTheUnlockAndRemovesPanelAndCover) {
    fake_->setVideoAnswer(true);
    unlock->UnlockLevel();
    EXPECT_EQ(store_->getInt(keys::kEndlessModeUnLock), 0) << "nothing before the answer";
    frames(1);
    EXPECT_EQ(store_->getInt(keys::kEndlessModeUnLock), 1);
    EXPECT_FALSE(store_->dirty()) << "flushed at once";
    EXPECT_FALSE(unlock->gameObject().activeSelf());
    EXPECT_FALSE(cover->gameObject().activeSelf());
    // The 105 in the middle is the panel's hide hook, sent before the alert.
    EXPECT_EQ(fake_->requests(),
              (Requests{{"TestADShowVideo", "Unlock"},
                        {"ADShowNative", "105"},
                        {"ADShowAlert", "Congratulations on successfully unlocking Endless Mode!"}}));
}

TEST_F(UnlockTest, VideoClosedEarlyOnlyAlertsAndCanBeTriedAgain) {
    fake_->setVideoAnswer(false);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        unlock->UnlockLevel();
        frames(1);
    }
    EXPECT_EQ(store_->getInt(keys::kEndlessModeUnLock), 0);
    EXPECT_TRUE(unlock->gameObject().activeSelf());
    EXPECT_TRUE(cover->gameObject().activeSelf());
    EXPECT_EQ(fake_->count("TestADShowVideo", "Unlock"), 3);
    EXPECT_EQ(fake_->count("ADShowAlert", "To unlock Endless mode, watch the complete video!"), 3);
    // Three videos and three alerts, nothing more: no 105 hook, because the panel was not hidden.
    EXPECT_EQ(fake_->requests().size(), 6u);
}

TEST_F(UnlockTest, AlertFollowsTheRunsLanguageNotTheDevicesAtTheTime) {
    LanguageManager::mLanguage = Language::Chinese;
    // Device and run disagree on purpose, so the Chinese alerts must come from mLanguage.
    eng().device().language = "en";
    fake_->setVideoAnswer(false);
    unlock->UnlockLevel();
    frames(1);
    fake_->setVideoAnswer(true);
    unlock->UnlockLevel();
    frames(1);
    EXPECT_EQ(fake_->count("ADShowAlert", "观看完整视频才能解锁无尽模式!"), 1);
    EXPECT_EQ(fake_->count("ADShowAlert", "恭喜成功解锁无尽模式!"), 1);
}

TEST_F(UnlockTest, UnlockWatchedForIsKeptWhenThePanelIsGoneBeforeTheAnswer) {
    // No automatic answer: the request stays open until answerVideo, by which time panel and cover
    // are gone.
    fake_->setVideoAnswer(std::nullopt);
    unlock->UnlockLevel();
    destroy(&unlock->gameObject());
    destroy(&cover->gameObject());
    frames(1);
    EXPECT_TRUE(fake_->answerVideo(true));
    frames(1);
    // The unlock has to reach the store without the help of the destroyed objects.
    EXPECT_EQ(store_->getInt(keys::kEndlessModeUnLock), 1);
    EXPECT_FALSE(store_->dirty());
    EXPECT_EQ(fake_->count("ADShowAlert", "Congratulations on successfully unlocking Endless Mode!"), 1);
}

// ---- the host's icon advert ----

TEST_F(PanelTest, IconAdvertIsAskedForOnceWhenTheViewStarts) {
    world().create("icon")->addComponent<AdShowNotBtnView>();
    // Three frames but a single request: asking on each frame would give three.
    frames(3);
    EXPECT_EQ(fake_->requests(), (Requests{{"showIconNavtive", "0_200"}}));
}

}  // namespace
}  // namespace kr
