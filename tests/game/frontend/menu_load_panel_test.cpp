// The loading panel that can stand in front of the menu: two seconds of real time, also
// while the game is paused, then the main menu, with the publisher's load hooks around it.
#include <gtest/gtest.h>

#include "frontend/LoadPanel.h"
#include "game/fixtures/game_modules.h"
#include "platform/ads/ads.h"
#include "platform/ads/fake_ad_service.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/render/media_modules.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "scenes/catalogue.h"
#include "state/scene_names.h"
#include "support/harness.h"

namespace kr {
namespace {

class LoadPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ads_ = &test::useGameEngine(engine_);
        eng().scenes().loadNow(eng().scenes().indexOf(scenes::kEndlessMode));
    }
    FakeAdService* ads_ = nullptr;
};

TEST_F(LoadPanelTest, WaitsTwoRealSecondsEvenWhilePausedThenOpensTheMenu) {
    time::setTimeScale(0);  // a paused run: game time stands still, real time does not
    world().create("loadPanel")->addComponent<LoadPanel>();
    frames(1);
    EXPECT_EQ(ads_->count("ADShowNative", "102"), 1);
    frames(110);  // 1.85 s
    EXPECT_EQ(eng().scenes().activeName(), scenes::kEndlessMode);
    EXPECT_EQ(ads_->count("ADShowNative", "144"), 0);
    frames(15);
    EXPECT_EQ(eng().scenes().activeName(), scenes::kMainMenu);
    EXPECT_EQ(ads_->count("ADShowNative", "144"), 1);
}

}  // namespace
}  // namespace kr
