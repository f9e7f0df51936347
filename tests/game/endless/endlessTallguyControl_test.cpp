// The heavy endless rider in the game's own "heavybikeGame" and "heavybikeGameNew": its
// touch areas pressed as a finger or a bound key presses them, the stunt cycle, hits from
// rivals, the paid skip, the fire button's gun burst and its wrecks, and a tall rival
// punched down for an objective's counter.
#include <gtest/gtest.h>

#include <cmath>

#include "displays/MissionSet.h"
#include "endless/Opponentendless.h"
#include "endless/endlessAttack.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "race/opponentMovement.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/prefabs/rival_bike.h"
#include "scenes/wiring/endlessTallguyControl_wiring.h"
#include "state/control_names.h"
#include "state/object_names.h"
#include "state/scene_names.h"
#include "world/TrafficManager.h"
#include "world/camFollow.h"
#include "world/limitation.h"
#include "world/translate.h"

namespace kr::test {
namespace {

using T = endlessTallguyControl;
using namespace kr::scenes;

class HeavyRiderTest : public EndlessSceneTest {
protected:
    // The heavy bike's root carries `translate`, which rides it forward and steers it.
    GameObject& heavyRoot() { return bike()->transform().parent()->gameObject(); }
    void holdHeavyStill() {
        heavyRoot().getComponent<translate>()->setEnabled(false);
        withoutRivals();
    }
    // Riding, standing still, nobody else about, the start clip over.
    void startRun(int score = 0) {
        load(kHeavybikeGame);
        holdHeavyStill();
        for (int i = 0; i < 600 && !T::startGame; ++i) frames(1);
        ASSERT_TRUE(T::startGame) << "the countdown did not end within 10 s";
        seconds(3.0f);
        T::score = score;
    }
    T& rider() { return *bike()->getComponent<T>(); }
    T::Areas areas() {
        return T::areasFor(static_cast<float>(eng().screen().width()), static_cast<float>(eng().screen().height()));
    }
    bool playing(const std::string& clip) { return riderAnim().isPlaying(clip); }
    // A finger held on the middle of a GUI rectangle.
    void hold(int finger, const Rect& r) {
        Vec2 c = r.center();
        input(eng()).pressFinger(finger, {c.x, static_cast<float>(eng().screen().height()) - c.y});
    }
    // One press of a bound key on the control, as the scenario runner presses it.
    void pressKeyOn(const std::string& control) {
        input(eng()).pressControl(control);
        frames(1);
        input(eng()).releaseControl(control);
        frames(2);  // a button's click lands in the release frame's GUI pass; the next frame acts on it
    }
    void hit() {
        if (!fist_)
            fist_ = block("rivalFist", "attack", bike()->transform().position() + Vec3{0, 0, 30}, {0.4f, 0.4f, 0.4f});
        rider().oppoattack = true;
        touchBike(*fist_);
    }
    int played(const std::string& clip) {
        int n = 0;
        for (const PlayEvent& e : audio(eng()).events()) n += e.clip == clip;
        return n;
    }
    Ref<GameObject> fist_;
};

TEST_F(HeavyRiderTest, HeldPunchAreaAsksForOnePunchUntilTheSetterRearmsIt) {
    startRun();
    audio(eng()).clearEvents();
    hold(3, rider().rightPunchRect);
    frames(3);
    EXPECT_TRUE(rider().isAttacking);
    EXPECT_TRUE(playing("punch"));
    EXPECT_EQ(rider().rightPunchRect, areas().punchPressed);
    seconds(0.8f);
    EXPECT_EQ(played("punchSound"), 1) << "one punch while held";
    seconds(0.4f);  // the setter has re-armed it and the finger is still down
    EXPECT_EQ(played("punchSound"), 2);
    EXPECT_EQ(played("punchAttack"), 2) << "the shout goes with each punch";
    input(eng()).releaseFinger(3);
    frames(2);
    EXPECT_EQ(rider().rightPunchRect, areas().punch);
    // A one-frame key press on the kick area kicks once, even in a frame without a physics step.
    seconds(1.2f);
    int kicks = played("kickSound");
    for (int i = 0; i < 6; ++i) {
        pressKeyOn(kKickButton);
        seconds(1.1f);
    }
    EXPECT_EQ(played("kickSound"), kicks + 6);
}

TEST_F(HeavyRiderTest, StuntRequestsCycleThroughFourClipsAndTheFifthStartsAgain) {
    startRun();
    const std::string cycle[] = {clips::kOneWheeling, clips::kStunt1, heavyclips::kStunt2, heavyclips::kStunt3,
                                 clips::kOneWheeling};
    // Through the stunt button, as a key presses it; a second press before the stunt
    // ends asks for nothing.
    pressKeyOn(kStuntButton);
    ASSERT_TRUE(rider().isStunting) << "the stunt button took no press";
    EXPECT_TRUE(playing(cycle[0]));
    EXPECT_EQ(rider().stuntCount, 1);
    pressKeyOn(kStuntButton);
    EXPECT_EQ(rider().stuntCount, 1) << "one stunt at a time";
    // Scored once when it ends, 50 points; then the button asks again.
    seconds(riderAnim().clipLength(clips::kOneWheeling) + 0.1f);
    EXPECT_FALSE(rider().isStunting);
    EXPECT_EQ(T::stuntcounter, 1);
    EXPECT_EQ(T::score, 50);
    pressKeyOn(kStuntButton);
    EXPECT_TRUE(playing(cycle[1]));
    for (int n = 3; n <= 5; ++n) {
        rider().stuntbool = true;
        frames(1);
        EXPECT_TRUE(playing(cycle[n - 1])) << "stunt request " << n;
        EXPECT_EQ(rider().stuntCount, n == 5 ? 1 : n);
    }
}

TEST_F(HeavyRiderTest, ThirdSixthNinthHitsKnockDownForTheSurviveClipTwelfthKillsAtOnce) {
    startRun();
    const float fall = riderAnim().clipLength(clips::kSurvive);
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        seconds(1.0f);  // the last wobble is over
        int downs = T::counter;
        hit();
        EXPECT_EQ(T::attackCount, n);
        if (n == 12) {
            EXPECT_TRUE(T::isdead);
            EXPECT_TRUE(rider().crash);
            EXPECT_FALSE(rider().unstability) << "no wobble on the twelfth";
            EXPECT_TRUE(playing(clips::kDeath));
        } else if (n % 3 == 0) {
            EXPECT_TRUE(rider().crash);
            EXPECT_EQ(T::counter, downs + 1);
            EXPECT_FALSE(TrafficManager::gameStatus);
            seconds(fall - 0.3f);
            EXPECT_TRUE(rider().crash) << "down for the survive clip";
            seconds(0.5f);
            ASSERT_FALSE(rider().crash) << "up after the survive clip";
            EXPECT_TRUE(TrafficManager::gameStatus);
        } else {
            EXPECT_TRUE(rider().unstability);
            EXPECT_FALSE(rider().crash);
        }
    }
    seconds(riderAnim().clipLength(clips::kDeath) + 0.2f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
}

TEST_F(HeavyRiderTest, StruckDownWhileBoostingTheFallAndTheDeathShow) {
    startRun();
    rider().boostbool = true;
    frames(2);
    ASSERT_TRUE(playing(rider().boostanim));
    T::attackCount = 2;
    hit();
    ASSERT_TRUE(rider().crash);
    EXPECT_TRUE(playing(clips::kSurvive));
    EXPECT_FALSE(playing(rider().boostanim));
    seconds(riderAnim().clipLength(clips::kSurvive) + 0.2f);
    ASSERT_FALSE(rider().crash);
    T::attackCount = 11;
    hit();
    ASSERT_TRUE(T::isdead);
    EXPECT_TRUE(playing(clips::kDeath));
    EXPECT_FALSE(playing(rider().boostanim));
}

TEST_F(HeavyRiderTest, SkipCostsExactlyOneHundredAndIsNotOfferedBelowIt) {
    startRun();
    const float fall = riderAnim().clipLength(clips::kSurvive);
    struct Case {
        int score, hitsBefore;
        bool offered;
    };
    for (Case c : {Case{99, 2, false}, Case{100, 5, true}, Case{250, 8, true}}) {
        SCOPED_TRACE(c.score);
        T::score = c.score;
        T::attackCount = c.hitsBefore;
        opponentMovement::skip = false;
        hit();
        ASSERT_TRUE(rider().crash);
        EXPECT_EQ(input(eng()).controlRect(kSkipButton) != nullptr, c.offered);
        hold(4, rider().skipRect);
        frames(2);
        input(eng()).releaseFinger(4);
        frames(2);
        if (c.offered) {
            EXPECT_FALSE(rider().crash) << "up at once";
            EXPECT_EQ(T::score, c.score - 100);
            EXPECT_TRUE(rider().skipClicked);
            EXPECT_TRUE(opponentMovement::skip);
            EXPECT_EQ(rider().newCount, 0);
            EXPECT_EQ(input(eng()).controlRect(kSkipButton), nullptr) << "gone once up";
        } else {
            EXPECT_TRUE(rider().crash);
            EXPECT_EQ(T::score, c.score);
            seconds(fall);
            ASSERT_FALSE(rider().crash);
        }
        seconds(1.0f);
    }
}

TEST_F(HeavyRiderTest, FireButtonStartsTheBurstAndTheLeanComesBackAfterSevenTenths) {
    startRun();
    auto* lean = bike()->getComponent<limitation>();
    pressKeyOn(kGunButton);
    EXPECT_TRUE(T::isFire);
    EXPECT_TRUE(T::camOn);
    EXPECT_FALSE(lean->enabled()) << "no leaning while the gun view is on";
    seconds(0.6f);
    EXPECT_TRUE(T::camOn);
    seconds(0.15f);
    EXPECT_FALSE(T::isFire);
    EXPECT_FALSE(T::camOn);
    EXPECT_TRUE(T::moveBackwords);
    EXPECT_TRUE(lean->enabled());
}

TEST_F(HeavyRiderTest, GunLeavesTheHeavyWrecksOfTheWhiteAndThePlainCar) {
    startRun();
    const std::pair<const char*, const char*> cases[] = {{"whictecar(Clone)", "damageCar(Clone)"},
                                                         {"car5parent(Clone)", "margaladamageCar(Clone)"},
                                                         {"CarParent(Clone)", "bluedamageCar(Clone)"}};
    int shot = 0;
    for (auto [car, wreck] : cases) {
        SCOPED_TRACE(car);
        block(car, "hurdle", bike()->transform().position() + Vec3{0, 0.5f, 20}, {2, 1.5f, 4});
        frames(1);
        rider().fire();
        frames(3);
        shot += 1;
        EXPECT_EQ(T::carHitCount, shot);
        EXPECT_EQ(T::score, 50 * shot);
        EXPECT_NE(world().find(wreck), nullptr);
        EXPECT_EQ(world().find(car), nullptr);
        seconds(2.0f);  // the gun view is over and the camera back
        ASSERT_FALSE(T::camOn);
    }
}

TEST_F(HeavyRiderTest, HurdleAlwaysThrowsTheRagDollAndEndsTheRunThreeSecondsLater) {
    startRun();
    T::attackCount = 12;  // the light rider would leave its doll hidden here
    GameObject* doll = named("ragdoll");
    touchBike(*block("barrier", "hurdle", bike()->transform().position() + Vec3{0, 0, 40}));
    EXPECT_TRUE(T::isdead && rider().crash);
    EXPECT_TRUE(doll->activeSelf());
    EXPECT_EQ(doll->transform().parent(), nullptr) << "freed from the bike";
    EXPECT_FALSE(TrafficManager::gameStatus);
    EXPECT_EQ(world().find("Main Camera")->getComponent<camFollow>()->target.get(), doll) << "the camera follows it";
    seconds(3.0f / 0.8f - 0.1f);  // 3 s of game time, slowed to 0.8
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
    seconds(0.2f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
}

// Both ways a heavy run is won: the time run's fifth checkpoint and the finish gate.
TEST_F(HeavyRiderTest, TimeRunAndFinishGateClearTheLevelTwoSecondsLater) {
    for (bool gate : {false, true}) {
        SCOPED_TRACE(gate ? "finish gate" : "fifth checkpoint");
        if (gate) {
            TearDown();
            SetUp();
        }
        st().setInt("levels", gate ? 0 : 1);
        startRun(300);
        audio(eng()).clearEvents();
        if (gate) {
            touchBike(
                *block("lapComplete", "Untagged", bike()->transform().position() + Vec3{0, 0, 60}, {6, 4, 1}, true));
            EXPECT_TRUE(camFollow::reverse);
            EXPECT_FALSE(TrafficManager::gameStatus);
            EXPECT_EQ(played("lapclear"), 1);
        } else {
            trackEndless::checkPoints = 5;
            frames(1);
            EXPECT_EQ(st().getString("knockoutunlock"), "True");
            EXPECT_FALSE(st().dirty()) << "saved at once";
        }
        EXPECT_TRUE(rider().lapcompleted);
        frames(15);  // the cross-fade is over
        EXPECT_TRUE(playing(heavyclips::kStunt2));
        seconds(1.55f);  // 2 s after the finish, less the frames above
        EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
        seconds(0.4f);
        EXPECT_EQ(endlessmodeGraphics::gameMode, "LevelComplete");
        EXPECT_EQ(st().getInt("score"), 300);
        EXPECT_EQ(st().getInt("high"), 300);
    }
}

// Mission 2 counts rivals put down. The tall rival level with the rider rides on its
// right: the player leans up to it and punches until it falls.
TEST_F(HeavyRiderTest, TallRivalPunchedInTheObjectiveRunGoesDownAndTheObjectiveCounterRises) {
    st().setInt("Mission", 2);
    load(kHeavybikeGameNew);
    for (int i = 0; i < 600 && !T::startGame; ++i) frames(1);
    ASSERT_TRUE(T::startGame);
    auto* missions = world().findObjectOfType<MissionSet>();
    ASSERT_NE(missions, nullptr);
    ASSERT_EQ(missions->crashTarget, 10) << "mission 2 asks for knock-downs";
    GameObject* body = bike();
    endlessAttack* tall = nullptr;
    auto dz = [&](const endlessAttack* a) {
        return std::fabs(a->transform().position().z - body->transform().position().z);
    };
    for (endlessAttack* a : world().findObjectsOfType<endlessAttack>())
        if (!tall || dz(a) < dz(tall)) tall = a;
    ASSERT_NE(tall, nullptr);
    auto gap = [&] { return tall->transform().position().x - body->transform().position().x; };
    ASSERT_GT(gap(), 3.0f) << "out of reach on the right";
    input(eng()).setAcceleration({0.6f, 0, 0});
    for (int i = 0; i < 240 && gap() > 1.9f; ++i) frames(1);
    input(eng()).setAcceleration({});
    ASSERT_LE(gap(), 1.9f) << "the lean does not bring the rider alongside";

    auto* rival = tall->gameObject().getComponent<Opponentendless>();
    ASSERT_NE(rival, nullptr);
    for (int i = 0; i < 8 && T::crashCount == 0; ++i) {
        pressKeyOn(kPunchButton);
        seconds(1.1f);
    }
    EXPECT_EQ(T::crashCount, 1);
    EXPECT_TRUE(rival->crashed) << "down";
    EXPECT_GE(T::Playerattackcount, 3) << "every counted blow";
    frames(2);
    EXPECT_EQ(missions->crashcount, 1) << "the objective's counter";
}

// The columns' riders wait in their starting lanes beyond the road's edges: a rider
// leaning all the way to the left edge reaches the one riding level there.
TEST_F(HeavyRiderTest, TheRiderWaitingInItsStartingLaneIsInReachFromTheRoadsEdge) {
    st().setInt("Mission", 2);
    load(kHeavybikeGameNew);
    for (int i = 0; i < 600 && !T::startGame; ++i) frames(1);
    ASSERT_TRUE(T::startGame);
    named("TrafficManager")->setActive(false);
    GameObject* body = bike();
    GameObject* fat = nullptr;
    for (GameObject* go : world().objects())
        if (go->name() == "opponentFatguy" && go->transform().position().x == scenes::kLeftLane &&
            std::fabs(go->transform().position().z - body->transform().position().z) < 2)
            fat = go;
    ASSERT_NE(fat, nullptr) << "no rival level on the left";
    input(eng()).setAcceleration({-0.8f, 0, 0});
    seconds(2.0f);  // against the left edge
    input(eng()).setAcceleration({});
    ASSERT_GT(fat->transform().position().x, scenes::kLeftLane - 1e-4f) << "still waiting in its lane";
    ASSERT_GT(body->transform().position().x - fat->transform().position().x, 1.8f) << "the edge keeps them apart";
    for (int i = 0; i < 8 && T::crashCount == 0; ++i) {
        pressKeyOn(kPunchButton);
        seconds(1.1f);
    }
    EXPECT_EQ(T::crashCount, 1) << "three blows from the edge put it down";
}

// ---- rules ----

TEST(HeavyRiderRules, KnockDownEdgeShiftTurnsTheRiderBackOnTheRoad) {
    struct Case {
        float x, scaleX, x2;
        bool mirror;
    };
    const Case cases[] = {{-3.0f, 1.6f, -2.5f, true}, {-2.8f, 1.0f, -2.3f, false}, {-3.0f, -1.6f, -2.5f, false},
                          {7.5f, -1.6f, 7.0f, true},  {7.5f, 1.6f, 7.0f, false},   {7.0f, -1.6f, 7.0f, false},
                          {2.0f, 1.6f, 2.0f, false}};
    for (const Case& c : cases) {
        T::EdgeShift s = T::edgeShift(c.x, c.scaleX);
        EXPECT_FLOAT_EQ(s.x, c.x2) << c.x << " " << c.scaleX;
        EXPECT_EQ(s.mirror, c.mirror) << c.x << " " << c.scaleX;
    }
}

TEST(HeavyRiderRules, Stunt1MirrorsByHeightAndFacing) {
    struct Case {
        float y, scaleX;
        bool mirror;
    };
    const Case cases[] = {{0, -1.6f, true},        {0, 1.6f, false},          {-5.495418f, -1.6f, false},
                          {14.03454f, 1.6f, true}, {14.03454f, -1.6f, false}, {17.64518f, 1.6f, false}};
    for (const Case& c : cases) EXPECT_EQ(T::mirrorForStunt1(c.y, c.scaleX), c.mirror) << c.y << " " << c.scaleX;
}

}  // namespace
}  // namespace kr::test
