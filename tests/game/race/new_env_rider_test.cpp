// The tall rider's second copy `newEnvPlayercontrol`, which no scene seats: its own class-wide
// values, the score it starts from, the drive that moves it, one latch for both blows, one
// stunt, and the light bike's wrong-way test. On a small level of its own (gravity off).
#include <gtest/gtest.h>

#include <memory>

#include "displays/handleArrow.h"
#include "displays/styleGui.h"
#include "game/race/heavy_race_fixture.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "race/newEnvPlayercontrol.h"
#include "race/tallguyControls.h"

namespace kr::test {
namespace {

using N = newEnvPlayercontrol;

// Each step of the pitch begins on its lower bound: 59.99 still gives 1, and 60 already gives
// 1.25. Exact comparison works because 1, 1.25 and 1.5 have exact float values.
TEST(NewEnvRiderRules, EnginePitchByPlainSpeed) {
    const std::pair<float, float> cases[] = {{0, 1}, {59.99f, 1}, {60, 1.25f}, {119.99f, 1.25f}, {120, 1.5f}};
    for (auto [v, want] : cases) EXPECT_EQ(N::enginePitch(v), want) << v;
}

class NewEnvRiderTest : public HeavyRaceTest {
protected:
    // The store is filled before the scene is set up so that the rider finds the values when it
    // starts. Score and cash differ, so a rider reading the wrong key would show 999 instead of
    // 321.
    void build() {
        auto& st = *eng().findModule<ProgressStore>();
        st.setInt("score", 321);
        st.setInt("cash", 999);
        scene("sceneNewEnv", [this](World& w) {
            rider = w.create("Player");
            auto* rb = rider->addComponent<Rigidbody>();
            rb->setMass(100);
            rb->setConstraints(kFreezeRotation);
            rider->addComponent<BoxCollider>()->setSize({1, 2, 2});
            auto* a = rider->addComponent<Animation>();
            // Only the first entry spells out std::pair: it fixes the element type that the bare
            // braces after it convert to.
            for (auto [name, len] : {std::pair{"race", 1.0f},
                                     {"punch", kPunchLen},
                                     {"kick", kAttackLen},
                                     {"oneWheeling", 0.5f},
                                     {"stunt1", 0.5f}})
                a->addClip(std::make_shared<AnimationClip>(name, len, WrapMode::Once));
            auto* n = rider->addComponent<N>();
            n->player = rider;
            n->race = "race";
            n->punch = "punch";
            n->kick = "kick";
            n->oneWheeling = "oneWheeling";
            n->stunt1 = "stunt1";
            // The rider is created at the origin, so the distance left starts near 900 and drops
            // below it once the rider moves forward.
            w.create("lapComplete")->transform().setPosition({0, 0, 900});
            w.create("graphics")->addComponent<styleGui>();
        });
        // The step after raising the flag lets the rider act on it, so startGame is already true
        // when build returns.
        handleArrow::start = true;
        step();
    }
    N& rider_() { return *rider->getComponent<N>(); }
    // Button rectangles measure y from the top and fingers from the bottom, hence the flip: on a
    // screen 720 high, a centre at 650 is pressed at 70. The step before the release lets the
    // rider see the finger down.
    void tap(const state::ScreenRect& r) {
        const float H = static_cast<float>(eng().screen().height());
        input(eng()).pressFinger(1, {r.x + r.width / 2, H - (r.y + r.height / 2)});
        step();
        input(eng()).releaseFinger(1);
        frames(2);
    }
};

TEST_F(NewEnvRiderTest, StartsFromTheStoredScoreAndDrivesItselfOnItsOwnValues) {
    build();
    EXPECT_EQ(N::score, 321) << "the stored score, not the cash";
    EXPECT_TRUE(N::startGame);
    EXPECT_FALSE(tallguyControls::startGame) << "the heavy race rider's values are its own";
    seconds(1);
    EXPECT_GT(body(*rider).velocity().z, 1.0f) << "its own drive moves it";
    EXPECT_LT(N::distance, 900.0f);
}

TEST_F(NewEnvRiderTest, OneLatchServesBothBlowsAndTheStuntIsAlwaysTheWheelie) {
    build();
    tap(rider_().rightPunchRect);
    EXPECT_TRUE(rider_().isAttacking);
    EXPECT_TRUE(anim(*rider).isPlaying("punch"));
    tap(rider_().rightKickRect);
    EXPECT_FALSE(anim(*rider).isPlaying("kick")) << "the punch still holds the latch";
    seconds(kPunchLen + 0.1f);
    EXPECT_FALSE(rider_().isAttacking);
    tap(rider_().rightKickRect);
    EXPECT_TRUE(anim(*rider).isPlaying("kick")) << "the punch's end re-armed it";
    seconds(kAttackLen + 0.1f);
    // The wait of 0.6 s outlasts the 0.5 s clip, so the second tap starts a fresh stunt. The count
    // rises to 2 while the clip stays the same, although stunt1 is loaded too.
    for (int n = 1; n <= 2; ++n) {
        tap(rider_().stuntBtnRect);
        EXPECT_TRUE(anim(*rider).isPlaying("oneWheeling")) << n;
        EXPECT_EQ(rider_().stuntCount, n);
        seconds(0.6f);
    }
}

TEST_F(NewEnvRiderTest, WrongWayIsTheLightBikesHeadingTest) {
    build();
    // The wrong sector wraps through yaw 0 and is not symmetric: 311, which is 49 degrees short of
    // a full turn, is wrong, while 46 on the other side is not. Wrong and right headings
    // alternate, so the flag must clear as well as set.
    const std::pair<float, bool> cases[] = {{180, false}, {44, true}, {46, false}, {311, true}, {309, false}};
    for (auto [yaw, wrong] : cases) {
        rider->transform().setLocalEulerAngles({0, yaw, 0});
        step();
        EXPECT_EQ(rider_().wrongway, wrong) << yaw;
    }
}

}  // namespace
}  // namespace kr::test
