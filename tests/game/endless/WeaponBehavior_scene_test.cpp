// The endless gun in the real "endlessMode" scene: the burst fired through the gun button
// at a car, the rate of fire and the clip held to isFire, the reloads, bullet marks and
// the fire zone, and the gun's pure rules as tables.
#include <gtest/gtest.h>

#include "endless/WeaponBehavior.h"
#include "endless/endlessTallguyControl.h"
#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "game/scenes/endless_scene_fixture.h"
#include "state/control_names.h"

// Counts the damage the named message brings, as a car or a wall of a scene would.
class damageLog : public kr::Component {
    KR_COMPONENT(damageLog)
public:
    int hits = 0;
    int total = 0;
    void ApplyDamage(int amount) {
        ++hits;
        total += amount;
    }
};

KR_REGISTER_CLASS(damageLog) { KR_ACTIONS(ApplyDamage); }

namespace kr::test {
namespace {

using E = endlessmodeControl;
using W = WeaponBehavior;

class GunTest : public EndlessSceneTest {
protected:
    void SetUp() override {
        EndlessSceneTest::SetUp();
        load("endlessMode");
        holdStill();
        beginRun();
        seconds(2.0f);  // past the first two seconds, in which nothing reloads
    }
    W& gun() { return *named("pistolMount")->getComponent<W>(); }
    int shots() { return audio(eng()).playCount("gunShot"); }
    // Every hurdle ahead that the traffic has laid, gone: the test's own are the targets.
    void clearTraffic() {
        for (GameObject* h : world().findAllWithTag("hurdle")) h->setActive(false);
    }
    // One frame with the rider's burst flag up.
    void holdFire(int n) {
        for (int i = 0; i < n; ++i) {
            E::isFire = true;
            frames(1);
        }
    }
    bool drawn(const std::string& text) {
        for (const DrawEntry& d : gui(eng()).drawList())
            if (d.text == text) return true;
        return false;
    }
};

// ---- the pure rules ----

TEST(GunRules, BulletMarksSkipTheRiderLayerAndTheTaggedObjects) {
    struct Case {
        int layer;
        const char* tag;
        bool mark;
    } cases[] = {{0, "", true},           {0, "hurdle", true},  {10, "Untagged", true},
                 {9, "", false},          {0, "NoHitMark", false}, {0, "PickUp", false}};
    for (const Case& c : cases) EXPECT_EQ(W::takesMark(c.layer, c.tag), c.mark) << c.layer << " " << c.tag;
}

TEST(GunRules, ReloadLoadsTheClipsNeedFromTheReserveOnly) {
    struct Case {
        int left, perStep, ammo;
        W::Load out;
    } cases[] = {
        {0, 50, 150, {50, 100, 50}},   // an empty clip, whole-clip reload
        {44, 50, 150, {50, 144, 6}},   // topped up
        {10, 50, 25, {35, 0, 25}},     // the reserve runs out first
        {50, 50, 150, {50, 150, 0}},   // nothing needed
        {10, 1, 150, {11, 149, 1}},    // shell by shell
        {0, 50, 0, {0, 0, 0}},         // no reserve
    };
    for (const Case& c : cases) {
        W::Load l = W::reloadStep(c.left, 50, c.perStep, c.ammo);
        EXPECT_EQ(l.bulletsLeft, c.out.bulletsLeft) << c.left << " " << c.ammo;
        EXPECT_EQ(l.ammo, c.out.ammo) << c.left << " " << c.ammo;
        EXPECT_EQ(l.loaded, c.out.loaded) << c.left << " " << c.ammo;
    }
    EXPECT_TRUE(W::wantsViewReload(49, 50, 150, false));
    EXPECT_FALSE(W::wantsViewReload(50, 50, 150, false)) << "a full clip";
    EXPECT_FALSE(W::wantsViewReload(0, 50, 0, false)) << "no reserve";
    EXPECT_FALSE(W::wantsViewReload(0, 50, 150, true)) << "already reloading";
    EXPECT_FLOAT_EQ(W::flashReduction(1, false), 6.5f);
    EXPECT_FLOAT_EQ(W::flashReduction(1, true), 3.5f);
    EXPECT_FLOAT_EQ(W::flashReduction(3, true), 2.0f);
}

TEST(GunRules, EachSceneFiresOnItsOwnRidersFlags) {
    for (const char* heavy : {"heavybikeGame", "heavybikeGameNew"}) {
        EXPECT_EQ(&W::riderGunIn(heavy).isFire, &endlessTallguyControl::isFire) << heavy;
        EXPECT_EQ(&W::riderGunIn(heavy).camOn, &endlessTallguyControl::camOn) << heavy;
    }
    for (const char* light : {"endlessMode", "knockout"}) {
        EXPECT_EQ(&W::riderGunIn(light).isFire, &E::isFire) << light;
        EXPECT_EQ(&W::riderGunIn(light).camOn, &E::camOn) << light;
    }
}

// ---- in the scene ----

TEST_F(GunTest, TheGunButtonsBurstHitsTheCarWithShotFlashTracerSparksAndSound) {
    clearTraffic();
    Vec3 p = bike()->transform().position();
    GameObject* car = block("CarParent(Clone)", "hurdle", p + Vec3{0, 0.75f, 20}, {1.8f, 1.45f, 4.2f});
    auto* log = car->addComponent<damageLog>();
    Ref<GameObject> target(car);
    audio(eng()).clearEvents();
    tap(kr::scenes::kGunButton);
    EXPECT_FALSE(target) << "the burst blew the car up";
    EXPECT_EQ(E::carHitCount, 1);
    // The car is gone at the end of the frame it is hit in; the first shot hits it then.
    EXPECT_GE(shots(), 1);
    auto* sparks = named("pistolMountSparks") ? named("pistolMountSparks") : named("pistolSparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_GT(sparks->getComponent<ParticleSystem>()->particleCount(), 0) << "sparks where the shot hit";
    EXPECT_GT(named("pistolTracer")->getComponent<ParticleSystem>()->particleCount(), 0);
    int hitSounds = 0;
    for (const char* s : {"bulletHitMetal", "bulletHitDull", "bulletRicochet"}) hitSounds += audio(eng()).playCount(s);
    EXPECT_GE(hitSounds, 1);
    (void)log;
    // The burst goes on in the slow motion and is over well inside the gun view.
    seconds(1.5f);
    int burst = shots();
    EXPECT_GE(burst, 4);
    EXPECT_LE(burst, 6);
    EXPECT_EQ(gun().bulletsLeft, 50 - burst);
    EXPECT_EQ(gun().ammo, 150) << "the reserve is untouched while the view is on";
}

}  // namespace
}  // namespace kr::test
