// Hits on the heavy-bike race rivals: one shared count for all rivals, one counted hit a
// blow, the fourth knocks down the rival that takes it, recovery after the knock-down
// clip and 2 s more, with a blink. Blows are the rider's punch probe touching the rival
// through the physics world.
#include <gtest/gtest.h>

#include "displays/handleArrow.h"
#include "endless/rider_rig.h"
#include "game/race/heavy_race_fixture.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/progress_store.h"
#include "race/attacked.h"
#include "race/opponentControl.h"
#include "race/opponentTranslate.h"
#include "race/tallguyControls.h"

namespace kr::test {
namespace {

class HeavyHitsTest : public HeavyRaceTest {
protected:
    void SetUp() override {
        HeavyRaceTest::SetUp();
        scene("heavyBikeEnvoirment", [this](World& w) {
            makeRider(w);
            a = makeRival(w, "opponent", {3, 0, 0});
            b = makeRival(w, "opponent2", {-3, 0, 1});
        });
        for (GameObject* r : {a, b})
            r->transform().parent()->gameObject().getComponent<opponentTranslate>()->translatespeed = 0;
        // The race runs with the rider standing among its rivals: inside every rival's
        // pacing window, too slow to be paced, so nothing clears the count.
        handleArrow::start = true;
        tallguyControls::startGame = true;
    }
    bool meshesVisible(GameObject& rival) {
        return rival.transform().find("biker_fat-01")->gameObject().getComponent<MeshRenderer>()->enabled() &&
               rival.transform().find("bike_body")->gameObject().getComponent<MeshRenderer>()->enabled();
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(HeavyHitsTest, FourthHitOverAllRivalsKnocksDownTheOneThatTakesIt) {
    blow(*a);
    blow(*a);
    blow(*b);
    EXPECT_EQ(attacked::count, 3);
    EXPECT_FALSE(control(*a).crashed);
    EXPECT_FALSE(control(*b).crashed);
    blow(*b);
    EXPECT_EQ(attacked::count, 0);
    EXPECT_TRUE(control(*b).crashed);
    EXPECT_FALSE(control(*a).crashed);
    EXPECT_TRUE(anim(*b).isPlaying("survive"));
    EXPECT_EQ(sound().playCount("crash"), 1);
}

TEST_F(HeavyHitsTest, OneCountedHitPerBlowAndNoneWithoutTheRidersBlow) {
    blow(*a);
    blow(*a, /*rearm=*/false);  // the same punch touching again
    EXPECT_EQ(attacked::count, 1);
    EXPECT_FALSE(tallguyControls::hitOnce);

    // A probe that touches while the rider is not attacking.
    tallguyControls::hitOnce = true;
    RiderRig::armProbe(Ref<GameObject>(probe));
    probe->transform().setPosition(a->transform().position() + Vec3{0, 1, 0});
    step();
    step();
    EXPECT_EQ(attacked::count, 1);
    EXPECT_TRUE(tallguyControls::hitOnce);
}

TEST_F(HeavyHitsTest, ABikesTailAndOtherTagsAreNeverHits) {
    probe->setName("backPoint");
    blow(*a);
    EXPECT_EQ(attacked::count, 0);
    probe->setName("raycastpunch");
    probe->setTag("Player");
    blow(*a);
    EXPECT_EQ(attacked::count, 0);
    probe->setTag("PlayerAttack");
    blow(*a);
    EXPECT_EQ(attacked::count, 1);
}

TEST_F(HeavyHitsTest, HitsOnAFallenRivalDoNotCountAndARivalOutOfReachClearsTheCount) {
    control(*a).crashed = true;
    blow(*a);
    EXPECT_EQ(attacked::count, 0);
    control(*a).crashed = false;
    blow(*a);
    blow(*b);
    EXPECT_EQ(attacked::count, 2);
    b->transform().setPosition({-3, 0, 2.01f});  // just out of its pacing window
    step();
    EXPECT_EQ(attacked::count, 0);
    // Left behind, it cleared the count as the rider went: blows on the rival still beside
    // the rider count again and stay counted.
    blow(*a);
    step();
    step();
    EXPECT_EQ(attacked::count, 1);
}

TEST_F(HeavyHitsTest, RecoversAfterTheClipAndTwoSecondsWithFiveBlinks) {
    attacked::count = 3;
    body(*a).setKinematic(true);  // as a scene may hold a fallen rival
    blow(*a);
    ASSERT_TRUE(control(*a).crashed);
    // The blow took 4 steps after the knock-down; the recovery comes at the clip + 2 s.
    float down = kSurviveLen + attacked::kExtraDownTime;
    int n = 0;
    bool was = meshesVisible(*a);
    while (control(*a).crashed && n < 600) {
        was = meshesVisible(*a);
        frames(1);
        ++n;
    }
    ASSERT_TRUE(was);
    EXPECT_NEAR(n / 60.0f, down - 4 * 0.02f, 2.5f / 60) << "down for the wrong time";
    EXPECT_FALSE(body(*a).isKinematic());
    EXPECT_TRUE(anim(*a).isPlaying("race"));
    EXPECT_TRUE(receiver(*a).playOnce);
    // The blink: off and on again five times, 0.05 s apart, ending visible.
    int toggles = 0;
    for (int i = 0; i < 40; ++i) {
        bool now = meshesVisible(*a);
        if (now != was) ++toggles;
        was = now;
        frames(1);
    }
    EXPECT_EQ(toggles, 6) << "off and on again five times: six switches";
    EXPECT_TRUE(was);
    // Counting again: four more hits knock it down again.
    for (int i = 0; i < 4; ++i) blow(*a);
    EXPECT_TRUE(control(*a).crashed);
}

TEST_F(HeavyHitsTest, NoCrashSoundWhenSoundIsOff) {
    eng().module<ProgressStore>().setInt("SoundOff", 1);
    attacked::count = 3;
    blow(*a);
    EXPECT_TRUE(control(*a).crashed);
    EXPECT_EQ(sound().playCount("crash"), 0);
}

}  // namespace
}  // namespace kr::test
