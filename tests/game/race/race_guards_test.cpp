// Race rules at their edges, in the real race scenes: how far out a rival punches and
// kicks, the knock-down look after a blow that was not paid, a rival riding round a fallen
// one, no hit counted on the rider once the race is won, the chase camera waiting for
// "GO", and the sound back after a pause.
#include <gtest/gtest.h>

#include "displays/styleGui.h"
#include "game/race/race_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "race/PlayerControl.h"

namespace kr::test {
namespace {

using PC = PlayerControl;

using RaceGuardTest = RaceSceneTest;

// The side rays start 0.4 out from the rival and meet the rider's body about 0.45 from its
// middle: a punch reaches riders up to about 3.85 away, a kick up to about 5.85.
TEST_F(RaceGuardTest, ARivalPunchesUpToThreeOutAndKicksUpToFive) {
    struct Case {
        float dx;
        const char* clip;
        bool strikes;
    };
    const Case cases[] = {{-3.8f, "punch", true}, {-3.9f, "attack", true}, {-5.6f, "attack", true},
                          {-6.2f, "race", false}, {3.8f, "punch", true},   {3.9f, "attack", true},
                          {5.6f, "attack", true}, {6.2f, "race", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        TearDown();
        SetUp();
        load("scene");
        frames(2);
        // The rider at the road's far side from the rival, so the rival rides on the
        // asphalt, clear of the rails that push it back in.
        const Vec3 at = riderPos();
        bike()->transform().setPosition({c.dx < 0 ? 7.0f : -2.5f, at.y, at.z});
        clearOthers(1);
        place(1, c.dx, 0);
        frames(2);
        EXPECT_EQ(rival(1).isAttacking, c.strikes);
        EXPECT_TRUE(playing(1, c.clip));
    }
}

// Two blows have landed and the hit bonus of this blow is paid already: the knock-down
// it brings is still looked for, and paid.
TEST_F(RaceGuardTest, AKnockDownOnAnUnpaidContactIsStillFoundAndPaid) {
    cruiseBeside("scene", 1, -2.0f, 1.5f);
    receiver(1).count = 2;
    PC::soundOnce = false;
    const int before = PC::score;
    tapRect(PC::rectsFor(1280, 720).punch, 3);
    ASSERT_TRUE(rival(1).crashed);
    EXPECT_EQ(PC::score, before) << "no hit bonus: it was paid";
    seconds(0.8f);
    EXPECT_EQ(PC::score, before + 200);
}

// Knocked down, the rival is held still; the rider keeps it beside (moving it along, as
// riding back to it would) and strikes again: no hit is counted on a rival that is down.
TEST_F(RaceGuardTest, ABlowOnARivalThatIsDownIsNoHit) {
    cruiseBeside("scene", 1, -2.0f, 1.5f);
    receiver(1).count = 2;
    const Vec2 punch = centre(PC::rectsFor(1280, 720).punch);
    press(5, punch);
    frames(3);
    release(5);
    frames(1);
    ASSERT_TRUE(rival(1).crashed);
    ASSERT_EQ(receiver(1).count, 0);
    for (int i = 0; i < 8; ++i) {  // the punch's latch opens again
        place(1, -2.0f, 1.5f);
        seconds(0.2f);
    }
    ASSERT_TRUE(rival(1).crashed);
    place(1, -2.0f, 1.5f);
    press(5, punch);
    frames(3);
    ASSERT_TRUE(rider().isAttacking);
    EXPECT_EQ(receiver(1).count, 0);
}

TEST_F(RaceGuardTest, ARivalStepsALaneAsideOfAFallenRivalAhead) {
    load("scene");
    ASSERT_TRUE(runCountdown());
    seconds(9);
    clearOthers(0);
    struct Case {
        bool fallen;
        float stepped;  // x change of the rival behind
    };
    for (Case c : {Case{false, 0.0f}, Case{true, 2.0f}}) {
        SCOPED_TRACE(c.fallen);
        const float laneX = 0.0f;
        const Vec3 p = riderPos();
        // 9 ahead: beyond the near look (which steps a metre aside of anyone), within the far one.
        rivalObject(1)->transform().setPosition({laneX, p.y, p.z + 60});
        rivalObject(2)->transform().setPosition({laneX, p.y, p.z + 69});
        body(1).setVelocity({});
        body(2).setVelocity({});
        rival(2).crashed = c.fallen;
        frames(1);
        EXPECT_NEAR(rivalObject(1)->transform().position().x - laneX, c.stepped, 1e-3f);
        rival(2).crashed = false;
    }
}

TEST_F(RaceGuardTest, ARivalBlowAfterTheWinningFinishIsNoHit) {
    load("scene");
    ASSERT_TRUE(runCountdown());
    rideClearOfTheField(2);
    rider().lapCompletebool = true;
    place(1, -1.6f, 0);  // closer than a lane: its fist reaches
    frames(4);
    ASSERT_TRUE(rival(1).isAttacking);
    EXPECT_EQ(rider().attackCount, 0);
    EXPECT_FALSE(rider().unstability);
}

TEST_F(RaceGuardTest, TheChaseCameraWaitsBehindTheGridUntilGo) {
    // The second race of a program too: a follow left on by the race before must not carry over.
    load("sceneNewEnv");
    ASSERT_TRUE(runCountdown());
    frames(10);
    load("sceneNewEnv");
    frames(2);
    GameObject* cam = named("Main Camera");
    const Vec3 waiting = cam->transform().position();
    const Vec3 p = riderPos();
    bike()->transform().setPosition({p.x, p.y, p.z + 20});  // the bike rolls before "GO"
    frames(10);
    ASSERT_FALSE(PC::startGame);
    EXPECT_EQ(cam->transform().position(), waiting) << "still behind the grid";
    ASSERT_TRUE(runCountdown());
    frames(10);
    EXPECT_GT(cam->transform().position().z, waiting.z + 10) << "following the bike";
}

TEST_F(RaceGuardTest, ResumingAPausedRaceBringsTheSoundBack) {
    load("sceneNewEnv");
    ASSERT_TRUE(runCountdown());
    seconds(1);
    auto* hud = named("graphics")->getComponent<styleGui>();
    input(eng()).pressKey("escape");  // the pause card
    frames(2);
    input(eng()).releaseKey("escape");
    frames(2);
    ASSERT_EQ(styleGui::gameMode, "Pause");
    EXPECT_EQ(audio().volume(), 0.0f) << "the pause card is silent";
    hud->Resume();
    frames(2);
    EXPECT_EQ(styleGui::gameMode, "Idle");
    EXPECT_EQ(audio().volume(), 1.0f) << "the rest of the race is heard";
}

}  // namespace
}  // namespace kr::test
