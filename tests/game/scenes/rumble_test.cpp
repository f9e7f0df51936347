// The pad rumbles when the player's rider is knocked down or crashes, in the endless and
// the race scenes, once each time; with rumble switched off on the Options screen (kept
// in the store, applied at every scene start) it never does.
#include <gtest/gtest.h>

#include "frontend/OptionsMenu.h"
#include "game/race/race_scene_fixture.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/ui_text.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr::test {
namespace {

struct Switch {
    bool on;
};
void PrintTo(const Switch& s, std::ostream* os) { *os << (s.on ? "on" : "off"); }
std::string switchName(const ::testing::TestParamInfo<Switch>& i) { return i.param.on ? "RumbleOn" : "RumbleOff"; }

struct EndlessCase {
    bool on;
    bool crash;  // else a knock-down
};
void PrintTo(const EndlessCase& c, std::ostream* os) {
    *os << (c.crash ? "crash" : "knock-down") << (c.on ? "" : ", off");
}

class EndlessRumble : public EndlessSceneTest, public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessRumble, AKnockDownAndACrashEachRumbleOnce) {
    const EndlessCase& c = GetParam();
    eng().findModule<ProgressStore>()->setInt(keys::kRumbleOff, c.on ? 0 : 1);
    load("endlessMode");
    beginRun();
    seconds(3.0f);
    ASSERT_EQ(input(eng()).rumblesAsked(), 0);
    const Vec3 at = bike()->transform().position();
    if (c.crash) {
        touchBike(*block("barrier", "hurdle", at + Vec3{0, 0, 40}));
        ASSERT_TRUE(rider().isragdollOn);
    } else {
        rider().attackCount = 2;  // the third hit knocks down
        rider().oppoattack = true;
        touchBike(*block("rivalFist", "attack", at + Vec3{0, 0, 30}, {0.4f, 0.4f, 0.4f}));
        ASSERT_TRUE(rider().crash);
    }
    seconds(1.0f);
    EXPECT_EQ(input(eng()).rumblesAsked(), c.on ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Events, EndlessRumble,
                         ::testing::Values(EndlessCase{true, false}, EndlessCase{true, true}, EndlessCase{false, false},
                                           EndlessCase{false, true}),
                         [](const auto& i) {
                             return std::string(i.param.crash ? "Crash" : "KnockDown") +
                                    (i.param.on ? "" : "SwitchedOff");
                         });

class RaceRumble : public RaceSceneTest, public ::testing::WithParamInterface<Switch> {
protected:
    void startIn(const char* scene) {
        st().setInt(keys::kRumbleOff, GetParam().on ? 0 : 1);
        load(scene);
        ASSERT_TRUE(runCountdown());
    }
    // A rival's fist on the bike's front for a few steps: one contact.
    void hit() {
        if (!fist_) {
            fist_ = world().create("testFist");
            fist_->setTag("attack");
            auto* rb = fist_->addComponent<Rigidbody>();
            rb->setKinematic(true);
            rb->setUseGravity(false);
            fist_->addComponent<BoxCollider>()->setSize({0.4f, 0.4f, 0.4f});
        }
        fist_->transform().setPosition(bike()->transform().position() + Vec3{0, 1, 0.5f});
        frames(3);
        fist_->transform().setPosition({40, 1, bike()->transform().position().z});
        frames(3);
        seconds(1.0f);  // the wobble is over
    }
    GameObject* fist_ = nullptr;
};

TEST_P(RaceRumble, TheThirdBlowKnocksDownAndRumblesOnceHowEverLongItIsDown) {
    startIn("scene");
    const Input& in = input(eng());
    hit();
    hit();
    EXPECT_EQ(in.rumblesAsked(), 0) << "wobbles do not rumble";
    hit();
    ASSERT_TRUE(rider().crash);
    hit();  // another contact while down
    EXPECT_EQ(in.rumblesAsked(), GetParam().on ? 1 : 0);
}

// "sceneNewEnv" has a wreck in the rider's lane; riding straight on meets it.
TEST_P(RaceRumble, RidingIntoAWreckRumblesOnce) {
    startIn("sceneNewEnv");
    for (int i = 0; i < 20 * 60 && !PlayerControl::isdead; ++i) frames(1);
    ASSERT_TRUE(PlayerControl::isdead);
    seconds(1.0f);
    EXPECT_EQ(input(eng()).rumblesAsked(), GetParam().on ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Switch, RaceRumble, ::testing::Values(Switch{true}, Switch{false}), switchName);

// The Options page's switch: stored at once, and the pad stops rumbling at once.
TEST_F(RaceSceneTest, TheOptionsPageSwitchesRumbleOffAndOnAgain) {
    eng().scenes().loadNow(eng().scenes().indexOf(scenes::kMainMenu));
    frames(2);
    auto pages = world().findObjectsOfType<OptionsMenu>(true);
    ASSERT_EQ(pages.size(), 1u);
    OptionsMenu* options = pages.front();
    ASSERT_TRUE(input(eng()).rumbleEnabled());
    options->ToggleRumble();
    EXPECT_EQ(st().getInt(keys::kRumbleOff), 1);
    EXPECT_FALSE(input(eng()).rumbleEnabled());
    frames(1);
    EXPECT_EQ(options->rumbleValue->text, "Off");
    options->ToggleRumble();
    EXPECT_EQ(st().getInt(keys::kRumbleOff), 0);
    EXPECT_TRUE(input(eng()).rumbleEnabled());
}

}  // namespace
}  // namespace kr::test
