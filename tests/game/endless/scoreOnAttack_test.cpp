// The hit scorer's own rules: what counts as touching a rival, and its race-level path
// (100 a paid blow, the 0.75 s look on every qualifying contact, 200 for a rival found
// down), on a small fixture in the loaded "scene": a rider with its controller, an armed
// probe carrying the scorer, and a rival body that the test moves onto the probe. The
// same rules on the scenes' own bike and rivals: tests/game/race/race_fight_test.cpp.
#include <gtest/gtest.h>

#include <climits>

#include "game/scenes/endless_scene_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "race/PlayerControl.h"
#include "race/opponentControls.h"
#include "race/scoreOnAttack.h"

namespace kr::test {
namespace {

TEST(ScoreOnAttackRules, ARivalIsTouchedByItsStrikingPartsBodyOrNameButNeverThroughTheEventPoint) {
    struct Case {
        const char* name;
        const char* tag;
        bool touches;
    };
    const Case cases[] = {
        {"fist", "attack", true},        {"boot", "attackKick", true},      {"arm", "OpponentBody", true},
        {"rivalBody", "Opponent", true}, {"opponentFatguy", "", true},      {"opponent", "Untagged", true},
        {"eventPoint", "attack", false}, {"eventPoint", "Opponent", false}, {"bike", "Player", false},
        {"car", "hurdle", false},        {"rivalBody", "Opponents", false},
    };
    World w;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.tag);
        GameObject* go = w.create(c.name);
        go->setTag(c.tag);
        EXPECT_EQ(scoreOnAttack::touchesRival(*go), c.touches);
    }
}

class RaceScoringTest : public EndlessSceneTest {
protected:
    void SetUp() override {
        EndlessSceneTest::SetUp();
        eng().scenes().loadNow(eng().scenes().indexOf("scene"));
        GameObject* rider = world().create("raceRider");
        pc = rider->addComponent<PlayerControl>();
        GameObject* probe = world().create("raycastpunch", rider);
        probe->setTag("PlayerAttack");
        auto* rb = probe->addComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setConstraints(kFreezeAll);
        probe->addComponent<BoxCollider>()->setSize({2, 1, 1});
        scorer = probe->addComponent<scoreOnAttack>();
        scorer->player = rider;
        rival = world().create("rival");
        rival->setTag("Opponent");
        auto* body = rival->addComponent<Rigidbody>();
        body->setKinematic(true);
        rival->addComponent<BoxCollider>();
        rival->addComponent<opponentControls>();
        rival->transform().setPosition({0, 0, 50});
        frames(1);  // everything has started
        pc->isAttacking = true;
        PlayerControl::soundOnce = PlayerControl::scoreOnce = true;
        PlayerControl::score = 0;
    }
    // One contact begins: the rival comes onto the probe and leaves again.
    void touch() {
        rival->transform().setPosition({0, 0, 0});
        frames(3);
        rival->transform().setPosition({0, 0, 50});
        frames(3);
    }
    PlayerControl* pc = nullptr;
    scoreOnAttack* scorer = nullptr;
    GameObject* rival = nullptr;
};

TEST_F(RaceScoringTest, APaidBlowScoresAHundredAndARivalFoundDownTwoHundredOnce) {
    touch();
    EXPECT_EQ(PlayerControl::score, 100);
    EXPECT_FALSE(PlayerControl::soundOnce);
    touch();  // not armed: no pay, but the look is scheduled all the same
    EXPECT_EQ(PlayerControl::score, 100);
    rival->getComponent<opponentControls>()->crashed = true;
    frames(50);  // 0.75 s after the second contact
    EXPECT_EQ(PlayerControl::score, 300);
    EXPECT_FALSE(PlayerControl::scoreOnce);
    EXPECT_FALSE(scoreOnAttack::opponentCrashedonce);
    frames(30);
    EXPECT_EQ(PlayerControl::score, 300) << "once per arming";
}

// The race balance begins at the stored cash, so the blow and the bonus land on a fortune.
TEST_F(RaceScoringTest, PayOnAFortuneHoldsAtTheEndOfTheIntRange) {
    PlayerControl::score = INT_MAX - 40;
    touch();
    EXPECT_EQ(PlayerControl::score, INT_MAX);
    rival->getComponent<opponentControls>()->crashed = true;
    touch();
    frames(50);
    EXPECT_FALSE(PlayerControl::scoreOnce) << "the bonus was paid";
    EXPECT_EQ(PlayerControl::score, INT_MAX);
}

TEST_F(RaceScoringTest, NothingPaysWhileTheRiderIsNotAttacking) {
    pc->isAttacking = false;
    rival->getComponent<opponentControls>()->crashed = true;
    touch();
    frames(60);
    EXPECT_EQ(PlayerControl::score, 0);
    EXPECT_TRUE(PlayerControl::soundOnce);
}

}  // namespace
}  // namespace kr::test
