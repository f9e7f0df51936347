// The tall race rider `tallguyControls` on a whole heavy knockout level (heavy_race_fixture.h):
// its pure rules, what counts as a hit, the ramps, the stunt cycle and the won finish.
#include <gtest/gtest.h>

#include "displays/graphicsStyle.h"
#include "displays/handleArrow.h"
#include "game/race/heavy_race_fixture.h"
#include "platform/anim/animation.h"
#include "platform/core/class_registry.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "race/opponentControl.h"
#include "race/tallguyControls.h"
#include "race/tallguyboost.h"

namespace kr::test {
namespace {

using T = tallguyControls;

TEST(TallRiderRules, RampDragByTheBikesForwardVelocity) {
    const float kept = 0.7f;
    const std::pair<float, float> cases[] = {{200, 1.25f},    {160, 1.25f}, {159.99f, 1},    {120, 1},
                                             {119.99f, 0.5f}, {60, 0.5f},   {59.99f, 0.25f}, {30, 0.25f},
                                             {29.99f, kept},  {-5, kept}};
    for (auto [v, want] : cases) EXPECT_EQ(T::rampDrag(v, kept), want) << v;
}

TEST(TallRiderRules, MirrorsAndHeading) {
    struct M {
        float scale, y, want;
    };
    // The finish's fix: a left-facing rider on the near side, a right-facing one on the far side.
    const M fix[] = {{-1.6f, 0, 1.6f},          {1.6f, 0, 1.6f},          {-1.6f, -5.495418f, -1.6f},
                     {-1.6f, 14.03454f, -1.6f}, {1.6f, 14.03454f, -1.6f}, {1.6f, 17.64518f, 1.6f},
                     {-1.4f, 0, -1.4f}};
    for (const M& m : fix) EXPECT_EQ(T::mirroredScale(m.scale, m.y), m.want) << m.scale << " at " << m.y;
    struct B {
        float scale;
        bool kick, right, left;
        float want;
    };
    const B blows[] = {{1.6f, false, true, false, -1.6f}, {-1.6f, false, true, false, -1.6f},
                       {-1.6f, false, false, true, 1.6f}, {-1.6f, true, true, false, 1.6f},
                       {1.6f, true, false, true, -1.6f},  {1.6f, false, true, true, -1.6f},
                       {1.6f, false, false, false, 1.6f}};
    for (const B& b : blows)
        EXPECT_EQ(T::blowScale(b.scale, b.kick, b.right, b.left), b.want)
            << b.scale << (b.kick ? " kick" : " punch") << b.right << b.left;
    EXPECT_TRUE(T::isWrongWay(270));
    EXPECT_FALSE(T::isWrongWay(269.99f));
    EXPECT_EQ(T::nextStunt(0), 1);
    EXPECT_EQ(T::nextStunt(4), 1);
}

class TallRiderTest : public HeavyRaceLevelTest {
protected:
    void ride(int round = 5, float finishZ = 500, float rivalGap = 5) {
        raceLevel("heavyBikeEnvoirment", round, finishZ, rivalGap);
        handleArrow::start = true;
        step();
        ASSERT_TRUE(T::startGame);
    }
};

TEST_F(TallRiderTest, ARivalBodyCountsOnlyWhileThatRivalAttacks) {
    for (bool attacking : {false, true}) {
        SCOPED_TRACE(attacking ? "attacking" : "riding alongside");
        ride();
        GameObject* rival = world().findAny("opponent1");
        ASSERT_NE(rival, nullptr);
        rival->transform().setPosition({40, 0, 40});  // clear of the rider while it is armed
        step();
        control(*rival).isAttacking = attacking;
        rival->transform().setPosition(rider->transform().position());
        step();
        EXPECT_EQ(T::attackCount, attacking ? 1 : 0);
        EXPECT_EQ(tall().unstability, attacking);
        EXPECT_FALSE(tall().crash);
    }
}

// Each kick lands as one: the rival beside the rider, its striking collider (live while it
// attacks) reaching the rider's bike and its body a lane clear of it.
TEST_F(TallRiderTest, ThirdCountedBlowCrashesTheRiderWhoRecoversAfterTheSurviveClip) {
    ride();
    GameObject* rival = world().findAny("opponent1");
    for (int n = 1; n <= 3; ++n) {
        rival->transform().setPosition({40, 0, 40});
        control(*rival).isAttacking = true;
        step();
        rival->transform().setPosition(rider->transform().position() + Vec3{1.5f, 0, 0});
        step();
        EXPECT_EQ(T::attackCount, n);
    }
    EXPECT_TRUE(tall().crash);
    EXPECT_EQ(body(*rider).constraints(), kFreezeAll);
    EXPECT_TRUE(anim(*rider).isPlaying("survive"));
    rival->transform().setPosition({40, 0, 40});
    seconds(clipLength(tall().survive) + 0.1f);
    EXPECT_FALSE(tall().crash);
    EXPECT_EQ(T::attackCount, 0);
    EXPECT_EQ(tall().vertMovement, 0.0f);
    EXPECT_EQ(body(*rider).constraints(), kFreezeRotation | kFreezePositionY);
}

// The drag is set at the ramp's foot (the scene's first flyover) by the bike's forward
// velocity; the jump starts 2 s later whatever the speed.
TEST_F(TallRiderTest, RampFootSetsTheDragByVelocityAndTheJumpFollowsTwoSecondsLater) {
    const std::pair<float, float> cases[] = {{159.99f, 1.0f}, {29.99f, 0.35f}};
    for (auto [vz, want] : cases) {
        SCOPED_TRACE(vz);
        ride(5, 6000);  // the finish beyond the ramp
        body(*rider).setDrag(0.35f);
        body(*rider).setVelocity({0, 0, vz});
        // Two steps short of the first ramp's start volume (8 deep, centred on its z).
        GameObject* volume = world().find("flyoverStart");
        ASSERT_NE(volume, nullptr);
        const Vec3 at = rider->transform().position();
        rider->transform().setPosition({at.x, at.y, volume->transform().position().z - 4 - 1.2f - vz * 0.02f * 2});
        for (int i = 0; i < 30 && !tall().flyoverStart; ++i) frames(1);
        ASSERT_TRUE(tall().flyoverStarted);
        EXPECT_FLOAT_EQ(body(*rider).drag(), want);
        EXPECT_TRUE(tall().isInvoking("flyoverOn"));
        EXPECT_EQ(body(*rider).constraints(), kFreezeRotationY | kFreezeRotationZ);
        seconds(2.05f);
        EXPECT_FALSE(tall().flyoverStart);
    }
}

TEST_F(TallRiderTest, StuntButtonCyclesFourStuntsAndIsIgnoredOnARamp) {
    ride();
    Input& in = input(eng());
    const float H = static_cast<float>(eng().screen().height());
    auto tapStunt = [&] {
        const state::ScreenRect& r = tall().stuntBtnRect;
        in.pressFinger(1, {r.x + r.width / 2, H - (r.y + r.height / 2)});
        step();
        in.releaseFinger(1);
        frames(1);
    };
    for (const char* want : {"oneWheeling", "stunt1", "stunt2", "stunt3", "oneWheeling"}) {
        tapStunt();
        EXPECT_TRUE(anim(*rider).isPlaying(want)) << want;
        seconds(clipLength(want) + 0.1f);
    }
    tall().flyoverStarted = true;
    tapStunt();
    EXPECT_FALSE(tall().isStunting) << "no stunt on a ramp";
}

// The win: the victory clip, then "LevelComplete"; "score" is stored once, "high" only
// when the run beat it.
TEST_F(TallRiderTest, WinningStoresTheScoreOnceAndTheBestOnlyWhenBeaten) {
    struct C {
        int storedHigh;
        int wantHigh;
    };
    const C cases[] = {{500, 1200}, {5000, 5000}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.storedHigh);
        st().setInt("cash", 1200);
        st().setInt("high", c.storedHigh);
        st().setInt("score", 0);
        ride(1, 2, -5);  // every rival behind, the finish just ahead
        body(*rider).setVelocity({0, 0, 20});
        for (int i = 0; i < 60 && !tall().lapcompleted; ++i) frames(1);
        ASSERT_TRUE(T::lapCompletebool) << "won";
        EXPECT_EQ(graphicsStyle::gameMode, "Idle") << "the victory clip plays first";
        seconds(clipLength(tall().stunt1) + 0.1f);
        EXPECT_EQ(graphicsStyle::gameMode, "LevelComplete");
        EXPECT_EQ(st().getInt("score"), 1200);
        EXPECT_EQ(st().getInt("high"), c.wantHigh);
        T::score += 300;
        tall().levelclear();  // a second pass through the gate
        EXPECT_EQ(st().getInt("score"), 1200) << "stored once";
    }
}

TEST_F(TallRiderTest, FinishingLastIsGameOverAndLeavesTheControlsLive) {
    ride(5, 2, 50);  // the one rival far ahead
    body(*rider).setVelocity({0, 0, 20});
    for (int i = 0; i < 60 && !tall().lapcompleted; ++i) frames(1);
    EXPECT_EQ(graphicsStyle::gameMode, "GameOver");
    EXPECT_FALSE(T::lapCompletebool);
}

// Scenario files and card bindings reach the rider by name: the fields the two tall riders
// share as well as each one's own.
TEST_F(TallRiderTest, FieldsByNameReachTheSharedAndTheOwnValues) {
    ride();
    const ClassInfo* tallInfo = ClassRegistry::instance().find("tallguyControls");
    ASSERT_NE(tallInfo, nullptr);
    ASSERT_NE(tallInfo->findField("crash"), nullptr);
    EXPECT_TRUE(tallInfo->findField("crash")->set(&tall(), Value(true)));
    EXPECT_TRUE(tall().crash);
    EXPECT_TRUE(tallInfo->findField("punchOnce")->set(&tall(), Value(false)));
    EXPECT_FALSE(tall().punchOnce);
    EXPECT_EQ(std::get<bool>(tallInfo->findField("startGame")->get(nullptr)), true);
    const ClassInfo* copyInfo = ClassRegistry::instance().find("newEnvPlayercontrol");
    ASSERT_NE(copyInfo, nullptr);
    EXPECT_NE(copyInfo->findField("wheelFL"), nullptr);
    EXPECT_EQ(copyInfo->findField("punchOnce"), nullptr) << "one latch serves both blows there";
    EXPECT_EQ(std::get<bool>(copyInfo->findField("startGame")->get(nullptr)), false) << "its own class-wide values";
}

// The meter charges one per 150 m from 150 m on; held, it spends one a second and the rider
// rides at the boost speed; lifting the finger stops the boost at once.
TEST_F(TallRiderTest, BoostMeterChargesWithDistanceAndHoldingItBoostsTheRider) {
    ride();
    auto* meter = rider->getComponent<tallguyboost>();
    ASSERT_NE(meter, nullptr) << "the city race carries the meter";
    meter->setLevel(0);
    frames(1);
    // The rider rides on between the meter's step and this look: within a step's ride.
    EXPECT_NEAR(meter->boostDistance, rider->transform().position().z + 150, 0.5f);
    // Along the rider's own lane (the road's first wreck lies in the next one, at 300).
    const float lane = rider->transform().position().x;
    rider->transform().setPosition({lane, 0, 149});
    frames(1);
    EXPECT_EQ(meter->level(), 0);
    rider->transform().setPosition({lane, 0, 151});
    frames(1);
    EXPECT_EQ(meter->level(), 1);
    rider->transform().setPosition({lane, 0, 301});
    frames(1);
    EXPECT_EQ(meter->level(), 2);

    Input& in = input(eng());
    const float H = static_cast<float>(eng().screen().height());
    const Rect b = meter->boostRect;
    in.pressFinger(2, {b.x + b.width / 2, H - (b.y + b.height / 2)});
    seconds(0.5f);
    EXPECT_FALSE(T::boostbool) << "the first charge goes after a full second";
    seconds(0.6f);
    EXPECT_TRUE(T::boostbool);
    EXPECT_EQ(meter->level(), 1);
    EXPECT_EQ(T::speed, T::kBoostSpeed);
    EXPECT_TRUE(tall().oneWheel);
    in.releaseFinger(2);
    frames(2);  // the lift lands in a frame with or without a physics step
    step();
    EXPECT_FALSE(T::boostbool);
    frames(1);
    EXPECT_EQ(T::speed, T::kWalkSpeed);
    EXPECT_NEAR(meter->boostDistance, rider->transform().position().z + 150, 2.0f);
}

}  // namespace
}  // namespace kr::test
