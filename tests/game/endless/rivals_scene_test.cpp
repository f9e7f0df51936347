// The endless rivals in the real "endlessMode" scene: how far they look and strike, the
// player's blows that wobble and knock them down (with the hit and knock-down scores),
// their blows that knock the player down and kill it, the columns that send the next
// bike up, and the movers that carry everyone along the road.
#include <gtest/gtest.h>

#include <cmath>

#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "endless/endlessAttack.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/fatguyTranslate.h"
#include "endless/playerCrashMove.h"
#include "endless/playerTranslate.h"
#include "endless/rivalStrike.h"
#include "endless/targetMove.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "race/attackedByOthers.h"
#include "race/opponentMovement.h"
#include "race/scoreOnAttack.h"
#include "scenes/prefabs/endless_panels.h"
#include "scenes/prefabs/rival_bike.h"

namespace kr::test {
namespace {

using E = endlessmodeControl;

class RivalsSceneTest : public EndlessSceneTest {
protected:
    // The rivals' rules with no traffic on the road: a car would end the ride.
    void startRun(int levels = 0, const char* scene = "endlessMode") {
        st().setInt("levels", levels);
        load(scene);
        named("TrafficManager")->setActive(false);
        beginRun();
    }
    // The rider of the column bike that rides level with the player at the start.
    GameObject* levelRival(bool left) {
        const float lane = left ? scenes::kLeftLane : scenes::kRightLane;
        const float z = bike()->transform().position().z;
        for (GameObject* go : world().objects()) {
            if (go->name() != "opponentFatguy" && go->name() != "opponentTallguys") continue;
            Vec3 p = go->transform().position();
            if (p.x == lane && std::fabs(p.z - z) < 2) return go;
        }
        return nullptr;
    }
    // Rides `rider`'s root sideways so the rider is `gap` metres from the bike (rival on the left).
    void placeBeside(GameObject& rider, float gap) {
        Transform& root = *rider.transform().parent();
        Vec3 p = root.position();
        root.setPosition({bike()->transform().position().x - gap, p.y, p.z});
    }
    std::string healthTexture(GameObject& rider) {
        return rider.transform().find("oppHealth")->gameObject().getComponent<MeshRenderer>()->material.texture;
    }
    // The rivals ride and swing as ever, but their fists touch nothing.
    void withoutRivalStrikes() {
        for (GameObject* go : world().objects()) {
            if (auto* fist = go->getComponent<rivalStrike>()) {
                fist->setEnabled(false);
                go->getComponent<Collider>()->setEnabled(false);
            }
        }
    }
    float gapTo(GameObject& rider) {
        return std::fabs(rider.transform().position().x - bike()->transform().position().x);
    }
};

// ---- looking sideways ----

// A rival swings only when its sideways ray reaches the bike: 1.5 long for the fat one,
// 2 for the tall one, from 0.4 out of its middle; the bike's side is 0.4 from its own.
TEST_F(RivalsSceneTest, ARivalStrikesOnlyWhenItsSideRayMeetsThePlayer) {
    struct Case {
        const char* rider;
        float gap;
        bool strikes;
    };
    const Case cases[] = {
        {"opponentFatguy", 2.25f, true},
        {"opponentFatguy", 2.35f, false},
        {"opponentTallguys", 2.75f, true},
        {"opponentTallguys", 2.85f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rider) + " at " + std::to_string(c.gap));
        TearDown();
        SetUp();
        startRun();
        holdStill();
        // One rival of that kind back on the road, on the bike's left.
        GameObject* rival = nullptr;
        for (GameObject* go : world().objects())
            if (go->name() == c.rider && !rival) rival = go;
        ASSERT_NE(rival, nullptr);
        rival->transform().parent()->gameObject().setActive(true);
        Transform& root = *rival->transform().parent();
        root.setPosition({root.position().x, 0, bike()->transform().position().z});
        placeBeside(*rival, c.gap);
        frames(3);
        const bool attacking = std::string(c.rider) == "opponentFatguy"
                                   ? rival->getComponent<controls>()->isAttacking
                                   : rival->getComponent<Opponentendless>()->isAttacking;
        EXPECT_EQ(attacking, c.strikes);
        // Striking to its right, the model is mirrored toward the player: x scale negative
        // for a punch, positive for a kick, whichever it drew.
        if (c.strikes) {
            const float sx = rival->transform().localScale().x;
            const Animation* a = rival->getComponent<Animation>();
            if (a->isPlaying("punch")) {
                EXPECT_FLOAT_EQ(sx, -scenes::kRivalScale);
            } else if (a->isPlaying("attack")) {
                EXPECT_FLOAT_EQ(sx, scenes::kRivalScale);
            } else {
                ADD_FAILURE() << "no blow plays";
            }
        }
    }
}

// Beside the bike a rival keeps drawing a punch or a kick every frame, but each blow
// starts only when its latch is armed again (punchOn after 1 s, attackOn after 0.9165 s
// for the fat rider): within 0.85 s at most one punch and one kick swing, each with its
// swish.
TEST_F(RivalsSceneTest, ARivalBesideThePlayerSwingsEachBlowOnlyOncePerLatch) {
    startRun();
    holdStill();
    GameObject* fat = nullptr;
    for (GameObject* go : world().objects())
        if (go->name() == "opponentFatguy" && !fat) fat = go;
    Transform& root = *fat->transform().parent();
    root.gameObject().setActive(true);
    root.gameObject().getComponent<fatguyTranslate>()->setEnabled(false);
    root.setPosition({root.position().x, 0, bike()->transform().position().z});
    const int swish0 = audio(eng()).playCount("attackairSound");
    placeBeside(*fat, 1.5f);
    seconds(0.85f);
    const int swings = audio(eng()).playCount("attackairSound") - swish0;
    EXPECT_GE(swings, 1);
    EXPECT_LE(swings, 2);
    EXPECT_TRUE(fat->getComponent<controls>()->isAttacking);
    seconds(2.0f);
    EXPECT_GE(audio(eng()).playCount("attackairSound") - swish0, swings + 1) << "re-armed, it swings again";
}

// ---- the player's blows ----

TEST_F(RivalsSceneTest, PunchesWobbleAFatRivalTwiceThenKnockItDownWithTheScores) {
    startRun();
    GameObject* fat = levelRival(true);
    ASSERT_NE(fat, nullptr);
    ASSERT_EQ(fat->name(), "opponentFatguy");
    placeBeside(*fat, 1.5f);                           // in the left anchor's lane
    fat->getComponent<controls>()->setEnabled(false);  // it holds its own blows: only the player's count
    auto* c = fat->getComponent<controls>();
    auto* hits = fat->getComponent<attackedByOthers>();
    const int downs0 = E::crashCount;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        tap("PunchButton");
        frames(2);  // the armed probe's contact lands in the next physics step
        EXPECT_EQ(E::score, 50 * n) << "+50 a landed blow";
        GameObject* pop = world().find("scorePop(Clone)");
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->getComponent<TextMesh>()->text, "+50");
        if (n < 3) {
            EXPECT_TRUE(c->unstability) << "a counted hit wobbles it";
            EXPECT_EQ(hits->count, n);
            EXPECT_EQ(healthTexture(*fat), "health" + std::to_string(n));
            EXPECT_FALSE(c->crashed);
            seconds(1.2f);  // the punch (1 s) and the wobble (0.9 s) are over
            EXPECT_FALSE(c->unstability);
        } else {
            EXPECT_TRUE(c->crashed) << "the third counted hit knocks it down";
            EXPECT_EQ(hits->count, 0);
            EXPECT_EQ(healthTexture(*fat), "health3");
            EXPECT_EQ(E::crashCount, downs0 + 1);
        }
    }
    seconds(0.8f);  // 0.75 s after the blow the scorer finds it down
    EXPECT_EQ(E::score, 3 * 50 + 200) << "and the knock-down bonus, once";
    seconds(1.0f);  // half the 3 s fall: reported out, and sent far behind the rider
    EXPECT_TRUE(hits->isCrashed);
    EXPECT_LT(fat->transform().position().z, bike()->transform().position().z - 100);
    seconds(1.3f);  // the fall is over: back in the race with full health
    EXPECT_FALSE(c->crashed);
    EXPECT_FALSE(hits->isCrashed);
    EXPECT_EQ(healthTexture(*fat), "healthFull");
    EXPECT_EQ(E::score, 350) << "no second bonus for the same blow";
}

TEST_F(RivalsSceneTest, AKnockedDownMiddleBikeIsReplacedByTheNextComingUpToTheAnchor) {
    startRun();
    GameObject* fat = levelRival(true);
    ASSERT_NE(fat, nullptr);
    placeBeside(*fat, 1.5f);
    fat->getComponent<controls>()->setEnabled(false);
    GameObject* keeper = named("opponentMovement");
    auto* m = keeper->getComponent<opponentMovement>();
    ASSERT_EQ(m->leftBike[1].get(), fat);
    GameObject* next = m->leftBike[2].get();
    for (int n = 0; n < 3; ++n) {
        tap("PunchButton");
        seconds(1.2f);
    }
    ASSERT_TRUE(fat->getComponent<controls>()->crashed);
    seconds(1.0f);
    EXPECT_TRUE(opponentMovement::oppocrashed || m->leftBike[1].get() == next) << "the column is replacing it";
    seconds(2.0f);
    EXPECT_FALSE(opponentMovement::oppocrashed);
    EXPECT_EQ(m->leftBike[1].get(), next) << "the next bike is now the middle one";
    EXPECT_EQ(m->leftBike[2].get(), fat) << "the fallen one waits its turn";
    GameObject* anchor = named("leftTarget");
    EXPECT_NEAR(next->transform().position().z, anchor->transform().position().z, 0.5f);
    EXPECT_NEAR(next->transform().position().x, anchor->transform().position().x, 1e-3f);
    EXPECT_LT(gapTo(*next), 2.8f) << "alongside the rider, within the tall rival's reach";
}

// The tall rival in an objective run: every landed blow raises the objective counter,
// counted or not; the third counted one knocks it down for its fall clip plus 2 s.
TEST_F(RivalsSceneTest, TallRivalInKnockoutCountsEveryBlowAndLiesDownTheClipPlusTwoSeconds) {
    startRun(0, "knockout");
    withoutRivalStrikes();  // the bike that comes up to replace it would knock the rider down
    GameObject* tall = levelRival(false);
    ASSERT_NE(tall, nullptr);
    ASSERT_EQ(tall->name(), "opponentTallguys");
    placeBeside(*tall, -1.5f);  // on the bike's right
    auto* o = tall->getComponent<Opponentendless>();
    o->setEnabled(false);
    auto* hits = tall->getComponent<endlessAttack>();
    tap("PunchButton");
    frames(2);
    EXPECT_EQ(E::Playerattackcount, 1);
    EXPECT_EQ(hits->count, 1);
    EXPECT_TRUE(o->unstability);
    seconds(0.3f);
    tap("KickButton");  // while it still wobbles: not counted, but landed
    frames(2);
    EXPECT_EQ(E::Playerattackcount, 2);
    EXPECT_EQ(hits->count, 1);
    for (int n = 2; n <= 3; ++n) {
        seconds(1.2f);
        tap("PunchButton");
        frames(2);
        EXPECT_EQ(hits->count, n % 3);
    }
    EXPECT_TRUE(o->crashed);
    EXPECT_EQ(healthTexture(*tall), "health3");
    EXPECT_EQ(E::Playerattackcount, 4);
    EXPECT_EQ(E::crashCount, 1);
    seconds(1.6f);
    EXPECT_TRUE(hits->isHbCrashed) << "past the middle of its 3 s fall";
    seconds(3.3f);  // 4.9 s down: still out
    EXPECT_TRUE(o->crashed);
    seconds(0.3f);
    EXPECT_FALSE(o->crashed) << "back after 3 s + 2 s";
    EXPECT_EQ(healthTexture(*tall), "healthFull");
}

// The fat rival in an objective run: every landed blow raises the objective counter,
// also one that lands while it wobbles, which is not counted as a hit; and one blow pays
// once, however many contacts it makes.
TEST_F(RivalsSceneTest, FatRivalInKnockoutCountsEveryBlowButNoHitWhileItWobbles) {
    startRun(0, "knockout");
    withoutRivalStrikes();
    GameObject* fat = levelRival(true);
    ASSERT_NE(fat, nullptr);
    ASSERT_EQ(fat->name(), "opponentFatguy");
    placeBeside(*fat, 1.5f);
    auto* c = fat->getComponent<controls>();
    c->setEnabled(false);
    auto* hits = fat->getComponent<attackedByOthers>();
    tap("PunchButton");
    frames(2);
    EXPECT_EQ(E::Playerattackcount, 1);
    EXPECT_EQ(hits->count, 1);
    EXPECT_TRUE(c->unstability);
    EXPECT_EQ(E::score, 50);
    EXPECT_FALSE(E::soundOnce) << "the blow is paid";
    seconds(0.3f);
    tap("KickButton");  // the punch still plays and the rival still wobbles
    frames(2);
    EXPECT_EQ(E::Playerattackcount, 2) << "landed";
    EXPECT_EQ(hits->count, 1) << "not counted while it wobbles";
    EXPECT_EQ(E::score, 50) << "paid once until the blow ends";
}

// A knocked-down tall rival lies still: with the rider beside it, it swings no blow; up
// again in the same place, it does.
TEST_F(RivalsSceneTest, ADownedTallRivalSwingsNoBlow) {
    startRun();
    holdStill();
    GameObject* tall = nullptr;
    for (GameObject* go : world().objects())
        if (go->name() == "opponentTallguys" && !tall) tall = go;
    ASSERT_NE(tall, nullptr);
    Transform& root = *tall->transform().parent();
    root.gameObject().setActive(true);
    auto* o = tall->getComponent<Opponentendless>();
    const Animation* a = tall->getComponent<Animation>();
    auto besideAndSwinging = [&] {
        root.setPosition({root.position().x, 0, bike()->transform().position().z});
        placeBeside(*tall, 2.0f);
        frames(1);
        return a->isPlaying("punch") || a->isPlaying("attack");
    };
    o->crashed = true;
    bool swung = false;
    for (int i = 0; i < 150; ++i) swung = besideAndSwinging() || swung;
    EXPECT_FALSE(swung) << "down: no blow";
    o->crashed = false;
    for (int i = 0; i < 150 && !swung; ++i) swung = besideAndSwinging();
    EXPECT_TRUE(swung);
}

// ---- the rivals' blows ----

// At the right road edge the tall rival beside the bike reaches it: its blows wobble the
// rider, the third knocks it down (the columns regroup around it), a skipped fall puts it
// back at once, and the twelfth kills it: "GameOver" once the death clip has played.
TEST_F(RivalsSceneTest, RivalBlowsKnockThePlayerDownOnTheThirdHitAndKillOnTheTwelfth) {
    startRun();
    press(1, "MoveRightButton");
    seconds(1.0f);
    release(1);
    GameObject* tall = levelRival(false);
    ASSERT_NE(tall, nullptr);
    int last = 0;
    for (int frame = 0; frame < 60 * 120 && last < 12; ++frame) {
        frames(1);
        const int n = rider().attackCount;
        if (n == last) continue;
        // Two strikers may land in one step; a knock-down still comes exactly on every
        // third hit, since no hit counts while the rider is down.
        last = n;
        SCOPED_TRACE(n);
        if (n == 12) break;
        EXPECT_EQ(rider().crash, n % 3 == 0);
        if (n % 3 == 0) {
            EXPECT_TRUE(rider().crash) << "knocked down";
            EXPECT_TRUE(opponentMovement::playerCrashed) << "the columns regroup";
            seconds(2.0f);
            adverts().setVideoAnswer(true);
            rider().SikpDown();
            frames(2);
            ASSERT_FALSE(rider().crash);
        } else {
            EXPECT_TRUE(rider().unstability);
            EXPECT_FALSE(rider().crash);
        }
        // The rider steers back to the edge after each, where a rival waits.
        press(1, "MoveRightButton");
        frames(20);
        release(1);
    }
    ASSERT_EQ(last, 12) << "twelve hits within two minutes";
    EXPECT_TRUE(E::isdead);
    EXPECT_TRUE(riderAnim().isPlaying("death"));
    seconds(2.5f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle") << "the death clip (2.6 s) is still playing";
    seconds(0.2f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
}

// Knocked down, the rider waits while each column's next bike closes on its anchor (0.25
// a physics step, 1.8 once the fall is skipped), the other two held 150 m ahead and
// behind; when both stand on their anchors the columns turn round it.
TEST_F(RivalsSceneTest, TheColumnsRegroupAroundAKnockedDownRiderFasterAfterASkip) {
    startRun();
    withoutRivalStrikes();
    rider().attackCount = 2;
    rider().oppoattack = true;
    touchBike(*block("rivalFist", "attack", bike()->transform().position() + Vec3{0, 0, 30}, {0.4f, 0.4f, 0.4f}));
    ASSERT_TRUE(rider().crash);
    ASSERT_TRUE(opponentMovement::playerCrashed);
    tap(scenes::kSkipCloseButton);  // the skip offer holds game time until it is closed
    auto* m = named("opponentMovement")->getComponent<opponentMovement>();
    GameObject* l0 = m->leftBike[0].get();
    GameObject* l1 = m->leftBike[1].get();
    GameObject* l2 = m->leftBike[2].get();
    GameObject* anchor = named("leftTarget");
    auto left = [&] { return distance(l2->transform().position(), anchor->transform().position()); };
    auto stepsIn = [&](float moved, float step) { return moved / step; };
    float d0 = left();
    frames(6);  // 0.1 s: five physics steps
    EXPECT_NEAR(stepsIn(d0 - left(), 0.25f), 5, 1.01f);
    const float riderZ = bike()->transform().position().z;
    EXPECT_NEAR(l1->transform().position().z, riderZ + 150, 1e-2f);
    EXPECT_NEAR(l0->transform().position().z, riderZ - 150, 1e-2f);
    adverts().setVideoAnswer(true);
    rider().SikpDown();
    frames(2);
    ASSERT_TRUE(opponentMovement::skip);
    d0 = left();
    frames(3);
    EXPECT_GT(d0 - left(), 1.8f * 2 - 1e-3f) << "1.8 a step after the skip";
    for (int n = 0; n < 120 && opponentMovement::playerCrashed; ++n) frames(1);
    EXPECT_FALSE(opponentMovement::playerCrashed) << "both next bikes reached their anchors";
    EXPECT_FALSE(opponentMovement::skip);
    EXPECT_EQ(m->leftBike[0].get(), l1);
    EXPECT_EQ(m->leftBike[1].get(), l2) << "the bike on the anchor rides alongside now";
    EXPECT_EQ(m->leftBike[2].get(), l0);
    EXPECT_NEAR(named("playerTarget")->transform().position().z, l1->transform().position().z + 2, 1.0f);
}

// The regroup ends on the platform's vector equality; far down the road, where a float
// resolves only a fraction of a millimetre and the bikes hang under their movers, the
// bounded moves still land them on their anchors exactly enough.
TEST_F(RivalsSceneTest, TheRegroupEndsFarDownTheRoadToo) {
    startRun();
    withoutRivalStrikes();
    const float ahead = 6000.0f;
    for (const char* name : {"PlayerRoot", "fatguyRoot", "tallguyRoot", "leftTarget", "rightTarget", "playerTarget"})
        for (GameObject* go : world().objects())
            if (go->name() == name && go->transform().parent() == nullptr)
                go->transform().translate({0, 0, ahead}, Space::World);
    rider().attackCount = 2;
    rider().oppoattack = true;
    touchBike(*block("rivalFist", "attack", bike()->transform().position() + Vec3{0, 0, 30}, {0.4f, 0.4f, 0.4f}));
    ASSERT_TRUE(opponentMovement::playerCrashed);
    tap(scenes::kSkipCloseButton);
    for (int n = 0; n < 60 * 17 && opponentMovement::playerCrashed; ++n) frames(1);
    EXPECT_FALSE(opponentMovement::playerCrashed) << "both next bikes reached their anchors within the fall";
}

// ---- movers ----

TEST_F(RivalsSceneTest, TheRootRidesNineTenthsAFrameAndTwoPointFourBoostingOnlyWhileIdleAndUp) {
    startRun();
    GameObject* root = named("PlayerRoot");
    auto step = [&] {
        const float z0 = root->transform().position().z;
        frames(1);
        return root->transform().position().z - z0;
    };
    EXPECT_NEAR(step(), 0.9f, 1e-3f);
    rider().boostbool = true;
    EXPECT_NEAR(step(), 2.4f, 1e-3f);
    rider().boostbool = false;
    endlessmodeGraphics::gameMode = "Pause";
    EXPECT_NEAR(step(), 0.0f, 1e-6f);
    endlessmodeGraphics::gameMode = "Idle";
    rider().crash = true;
    EXPECT_NEAR(step(), 0.0f, 1e-6f);
    rider().crash = false;
    rider().lapcompleted = true;
    EXPECT_NEAR(step(), 0.0f, 1e-6f);
}

TEST_F(RivalsSceneTest, RivalsAndAnchorsRideWithTheRiderAndADownedFatRivalSlidesOnEvenInAPause) {
    startRun();
    GameObject* fat = levelRival(true);
    GameObject* tall = levelRival(false);
    GameObject* anchor = named("leftTarget");
    auto z = [](GameObject* g) { return g->transform().position().z; };
    const float f0 = z(fat), t0 = z(tall), a0 = z(anchor), b0 = z(bike());
    frames(10);
    EXPECT_NEAR(z(fat) - f0, 9, 1e-2f);
    EXPECT_NEAR(z(tall) - t0, 9, 1e-2f) << "the tall rival's root rides along its own -x";
    EXPECT_NEAR(z(anchor) - a0, 9, 1e-2f);
    EXPECT_NEAR(z(bike()) - b0, 9, 1e-2f);
    fat->getComponent<controls>()->crashed = true;
    tall->getComponent<Opponentendless>()->crashed = true;
    endlessmodeGraphics::gameMode = "Pause";
    const float f1 = z(fat), t1 = z(tall);
    frames(10);
    EXPECT_NEAR(z(fat) - f1, 8, 1e-2f) << "a fat rival that is down slides on at 0.8";
    EXPECT_NEAR(z(tall) - t1, 0, 1e-4f) << "a tall one stops";
}

TEST_F(RivalsSceneTest, TheLeftAnchorIsPulledHomeOnlyForADownedLeftRivalNearThePlayer) {
    startRun();
    holdStill();
    GameObject* anchor = named("leftTarget");
    anchor->getComponent<targetMove>()->setEnabled(false);  // only the pull moves it here
    auto* pull = anchor->getComponent<playerCrashMove>();
    GameObject* fat = pull->leftBike[1].get();
    ASSERT_EQ(fat->name(), "opponentFatguy");
    fat->getComponent<controls>()->crashed = true;
    for (float d : {-20.0f, 5.0f, -20.5f, 5.5f}) {
        SCOPED_TRACE(d);
        pull->moveforward = false;
        Vec3 p = fat->transform().position();
        fat->transform().setPosition({p.x, p.y, bike()->transform().position().z + d});
        frames(1);
        EXPECT_EQ(pull->moveforward, d >= -20 && d <= 5);
    }
    // Pulled, it moves at most 1 a frame and stops on the spot.
    Vec3 home = pull->target->transform().position();
    anchor->transform().setPosition(home + Vec3{0, 0, 3.5f});
    fat->transform().setPosition({fat->transform().position().x, 0, bike()->transform().position().z});
    frames(2);  // seen in the first frame, pulled from the second
    EXPECT_NEAR(anchor->transform().position().z, home.z + 2.5f, 1e-3f);
    fat->getComponent<controls>()->crashed = false;
    frames(4);
    EXPECT_TRUE(anchor->transform().position() == home);
    EXPECT_FALSE(pull->moveforward);
}

TEST_F(RivalsSceneTest, ABoostEndLaysTheColumnsOutAheadAndPutsTheFlamesOut) {
    startRun();
    auto* m = named("opponentMovement")->getComponent<opponentMovement>();
    GameObject* left2 = m->leftBike[2].get();
    GameObject* left0 = m->leftBike[0].get();
    GameObject* left1 = m->leftBike[1].get();
    named("leftNitro")->setActive(true);
    rider().isBoost = true;
    frames(1);
    const float z = bike()->transform().position().z;
    EXPECT_FALSE(rider().isBoost) << "consumed";
    EXPECT_EQ(m->leftBike[0].get(), left2);
    EXPECT_EQ(m->leftBike[1].get(), left0);
    EXPECT_EQ(m->leftBike[2].get(), left1);
    EXPECT_NEAR(left2->transform().position().z, z + 150, 1.0f);
    EXPECT_NEAR(named("playerTarget")->transform().position().z, z + 152.25f, 1.0f);
    EXPECT_NEAR(named("leftTarget")->transform().position().z, z, 1.0f);
    EXPECT_FALSE(named("leftNitro")->activeSelf());
}

// A boost ends where its marker is met, also under the gun's slow motion (physics steps
// then come only every second or third frame), and the bike the columns turn level is
// beside the rider as it ends: a boost never leaves the rider without a rival. At the
// plain pace it is level as the columns start; in slow motion the marker is met up to
// two frames late, a bike's length on.
TEST_F(RivalsSceneTest, ABoostEndsEvenInSlowMotionWithTheColumnsLevelBikesBesideTheRider) {
    const struct { float scale, within; } table[] = {{1.0f, 0.6f}, {0.5f, 3.0f}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.scale);
        startRun();
        auto* m = named("opponentMovement")->getComponent<opponentMovement>();
        rider().boostbool = true;  // a canister collected
        time::setTimeScale(row.scale);
        int n = 0;
        while (rider().boostbool && n < 300) {
            frames(1);
            ++n;
        }
        ASSERT_FALSE(rider().boostbool) << "the boost never ended";
        EXPECT_LT(n, 120) << "frames of boost";
        frames(2);  // the columns turn on the next physics step
        const float z = bike()->transform().position().z;
        for (const auto* column : {&m->leftBike, &m->rightBike}) {
            GameObject* level = (*column)[1].get();
            ASSERT_NE(level, nullptr);
            EXPECT_NEAR(level->transform().position().z, z, row.within) << level->name();
        }
        time::setTimeScale(1);
    }
}

}  // namespace
}  // namespace kr::test
