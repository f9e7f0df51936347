// The race fight on the scenes' own bikes: blows that land on a rival riding half a length
// ahead pay 100 and, on the third, knock it down for 200 more and a sign; the rivals' rays do not take
// the rider's armed probes for the rider; the probes ride with the bike at racing speed;
// a lifted finger lets go of the brake whichever frame it lifts on; and the position
// number floating over every bike of the round.
#include <gtest/gtest.h>

#include <algorithm>

#include "displays/Common.h"
#include "game/race/race_scene_fixture.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh.h"
#include "race/PlayerControl.h"

namespace kr::test {
namespace {

using PC = PlayerControl;

class RaceFightTest : public RaceSceneTest {
protected:
    // In "sceneNewEnv" the rider then keeps to the road's right edge, clear of the wrecks
    // its lane holds (the steering would take it round them).
    void startIn(const std::string& scene, int round = 1) {
        load(scene, round);
        ASSERT_TRUE(runCountdown());
        if (scene == "sceneNewEnv") {
            const Vec3 p = riderPos();
            bike()->transform().setPosition({7.2f, p.y, p.z});
        }
    }
    // Rides on with rival k kept half a length ahead, as a rider following it would.
    void rideBeside(int k, float s) {
        for (float t = 0; t < s; t += 0.4f) {
            place(k, -2.0f, 1.4f);
            seconds(std::min(0.4f, s - t));
        }
    }
    // Both thumbs at once: a punch and a kick.
    void punchAndKick() {
        const PC::Rects r = PC::rectsFor(1280, 720);
        press(5, centre(r.punch));
        press(6, centre(r.kick));
        frames(3);
        release(5);
        release(6);
        frames(2);
    }
    void punch() { tapRect(PC::rectsFor(1280, 720).punch, 3); }
};

TEST_F(RaceFightTest, BlowsOnARivalHalfALengthAheadScoreAndTheThirdKnocksItDown) {
    for (const char* scene : {"scene", "sceneNewEnv"}) {
        SCOPED_TRACE(scene);
        if (std::string(scene) != "scene") {
            TearDown();
            SetUp();
        }
        st().setInt("cash", 40);
        startIn(scene);
        seconds(9);  // cruising
        clearOthers(1);
        place(1, -2.0f, 1.5f);
        frames(2);
        ASSERT_FALSE(rival(1).isAttacking) << "half a length ahead its rays miss the rider";
        const int start = PC::score;
        EXPECT_EQ(start, 40) << "the race score starts from the stored cash";
        punchAndKick();
        EXPECT_EQ(receiver(1).count, 2);
        EXPECT_EQ(PC::score, start + 100) << "one paid blow: the kick landing with it is not paid again";
        rideBeside(1, 1.7f);  // both latches open again
        ASSERT_FALSE(rival(1).crashed);
        EXPECT_FALSE(drawnText("Knocked down!"));
        punch();
        ASSERT_TRUE(rival(1).crashed) << "the third landed blow";
        EXPECT_TRUE(drawnText("Knocked down!")) << "a sign where the player looks, not only the score";
        EXPECT_EQ(PC::score, start + 200);
        seconds(0.8f);  // the scorer looks 0.75 s after the blow
        EXPECT_EQ(PC::score, start + 400) << "found down: 200 more";
        seconds(1.0f);
        EXPECT_EQ(PC::score, start + 400) << "paid once";
        EXPECT_FALSE(drawnText("Knocked down!")) << "the sign stays a second";
    }
}

TEST_F(RaceFightTest, ARivalOutOfReachDoesNotTakeTheArmedProbesForTheRider) {
    startIn("sceneNewEnv");
    seconds(9);
    clearOthers(1);
    // Three out: beyond the probes (2.3), within the rival's rays (3.4 and 5.4); at boot
    // height its ray crosses the armed kick probe on its way to the rider.
    place(1, -3.0f, 1.5f);
    frames(2);
    ASSERT_FALSE(rival(1).isAttacking);
    const PC::Rects r = PC::rectsFor(1280, 720);
    press(5, centre(r.kick));
    frames(3);
    ASSERT_TRUE(rider().isAttacking);
    EXPECT_FALSE(rival(1).isAttacking) << "the probe is not the rider";
    // It comes in while the kick still plays: the kick lands on it unguarded, and so
    // does the punch after it.
    release(5);
    frames(2);
    rideBeside(1, 1.7f);
    EXPECT_EQ(receiver(1).count, 1);
    punch();
    EXPECT_EQ(receiver(1).count, 2);
}

TEST_F(RaceFightTest, AnArmedProbeRidesWithTheBikeAtRacingSpeed) {
    startIn("scene");
    rideClearOfTheField(9);
    place(1, -2.0f, 300.0f);
    ASSERT_GT(bikeBody().velocity().z, 70.0f);
    const PC::Rects r = PC::rectsFor(1280, 720);
    press(5, centre(r.punch));
    frames(3);
    release(5);
    frames(20);  // 25 m on since the punch began, and it still plays
    ASSERT_TRUE(rider().isAttacking);
    const Vec3 probe = named("raycastpunch")->transform().position();
    EXPECT_NEAR(probe.z - riderPos().z, 1.2f, 0.3f) << "still beside the rider's fist";
    place(1, -2.0f, 1.5f);
    frames(3);
    EXPECT_EQ(receiver(1).count, 1) << "the punch lands on a rival met on the way";
}

// The brake is held while a finger is on its area; lifting it lets go, also when the lift
// falls on a frame that runs no physics step (at 60 frames and 50 steps a second, one in six).
TEST_F(RaceFightTest, LiftingTheBrakeFingerLetsGoOnWhicheverFrameItLifts) {
    startIn("scene");
    clearOthers(0);
    seconds(6);
    const Vec2 brake = centre(PC::rectsFor(1280, 720).brake);
    int steplessLifts = 0;
    for (int offset = 0; offset < 6; ++offset) {
        SCOPED_TRACE(offset);
        press(1, brake);
        frames(8 + offset);
        ASSERT_TRUE(PC::isReversing);
        release(1);
        frames(1);
        if (eng().lastPhysicsSteps() == 0) ++steplessLifts;
        frames(3);
        EXPECT_FALSE(PC::isReversing) << "the brake is let go";
        EXPECT_GT(rider().vertMovement, 0.0f);
        seconds(1);
    }
    EXPECT_GE(steplessLifts, 1) << "one of the lifts fell on a frame without a step";
}

TEST_F(RaceFightTest, EveryBikeOfTheRoundCarriesItsPositionUntilTheRaceIsWon) {
    startIn("sceneNewEnv", 2);  // the rider and four rivals; the fifth stays home
    seconds(4);
    std::vector<int> ranks;
    auto numberOf = [&](GameObject* b) -> TextMesh* {
        Transform* t = b->transform().find("positionNo");
        return t ? t->gameObject().getComponent<TextMesh>() : nullptr;
    };
    std::vector<GameObject*> riders{bike()};
    for (int k = 1; k <= 4; ++k) riders.push_back(rivalObject(k));
    for (GameObject* b : riders) {
        TextMesh* text = numberOf(b);
        ASSERT_NE(text, nullptr) << b->name();
        int ahead = 1;
        for (GameObject* o : riders)
            if (o != b && o->transform().position().z > b->transform().position().z) ++ahead;
        EXPECT_EQ(text->text, std::to_string(ahead)) << b->name();
        ranks.push_back(std::stoi(text->text));
    }
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(numberOf(rivalObject(5)), nullptr) << "not in this round";
    EXPECT_EQ(numberOf(bike())->text, std::to_string(bike()->getComponent<Common>()->position));
    // Won: the numbers stay as they were while the field rides on.
    const std::string mine = numberOf(bike())->text;
    rider().lapCompletebool = true;
    place(1, -2.0f, -30.0f);
    place(2, 2.0f, 30.0f);
    frames(3);
    EXPECT_EQ(numberOf(bike())->text, mine);
}

}  // namespace
}  // namespace kr::test
