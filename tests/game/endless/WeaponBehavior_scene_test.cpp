// The endless gun in the real "endlessMode" scene: the burst fired through the gun button
// at a car, the rate of fire and the clip held to isFire, the reloads, bullet marks and
// the fire zone, and the gun's pure rules as tables.
#include <gtest/gtest.h>

#include "endless/WeaponBehavior.h"
#include "endless/endlessTallguyControl.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "scenes/wiring/WeaponBehavior_wiring.h"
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
    // No traffic: the test's own objects are the only targets.
    void clearTraffic() {
        named("TrafficManager")->setActive(false);
        for (GameObject* h : world().findAllWithTag("hurdle")) h->setActive(false);
    }
    // A wall across the road just ahead, where the chase camera's view meets the road,
    // that hears its damage.
    GameObject* wall(const std::string& tag) {
        Vec3 p = bike()->transform().position();
        GameObject* w = block("wall", tag, p + Vec3{0, 3, 3}, {30, 8, 0.5f});
        w->addComponent<damageLog>();
        return w;
    }
    int marksOn(GameObject& go) {
        int n = 0;
        for (Transform* holder : go.transform().children()) n += static_cast<int>(holder->childCount());
        return n;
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
    } cases[] = {{0, "", true},  {0, "hurdle", true},     {10, "Untagged", true},
                 {9, "", false}, {0, "NoHitMark", false}, {0, "PickUp", false}};
    for (const Case& c : cases) EXPECT_EQ(W::takesMark(c.layer, c.tag), c.mark) << c.layer << " " << c.tag;
}

TEST(GunRules, ReloadLoadsTheClipsNeedFromTheReserveOnly) {
    struct Case {
        int left, perStep, ammo;
        W::Load out;
    } cases[] = {
        {0, 50, 150, {50, 100, 50}},  // an empty clip, whole-clip reload
        {44, 50, 150, {50, 144, 6}},  // topped up
        {10, 50, 25, {35, 0, 25}},    // the reserve runs out first
        {50, 50, 150, {50, 150, 0}},  // nothing needed
        {10, 1, 150, {11, 149, 1}},   // shell by shell
        {0, 50, 0, {0, 0, 0}},        // no reserve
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

// ---- in the scene ----

TEST_F(GunTest, TheGunButtonsBurstHitsTheCarWithShotFlashTracerSparksAndSound) {
    clearTraffic();
    Vec3 p = bike()->transform().position();
    GameObject* car = block("CarParent(Clone)", "hurdle", p + Vec3{0, 0.75f, 20}, {1.8f, 1.45f, 4.2f});
    // The damage goes up from the hit collider: a parent that outlives the car hears it.
    GameObject* convoy = world().create("convoy");
    auto* log = convoy->addComponent<damageLog>();
    car->transform().setParent(&convoy->transform());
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
    EXPECT_EQ(log->hits, 1) << "one shot reached the car before it went";
    EXPECT_EQ(log->total, 10);
    // The burst goes on in the slow motion and is over well inside the gun view.
    seconds(1.5f);
    int burst = shots();
    EXPECT_GE(burst, 4);
    EXPECT_LE(burst, 6);
    EXPECT_EQ(gun().bulletsLeft, 50 - burst);
    EXPECT_EQ(gun().ammo, 150) << "the reserve is untouched while the view is on";
    EXPECT_TRUE(drawn(std::to_string(50 - burst) + " / 150")) << "the ammunition shows in the gun view";
    EXPECT_EQ(named("pistol2Mount")->getComponent<W>()->bulletsLeft, 50) << "the boost gun stays in its holster";
    // The view ends (1.5 s at half speed), the gun is put away and reloaded.
    seconds(3.5f);
    EXPECT_FALSE(E::camOn);
    EXPECT_FALSE(drawn(std::to_string(gun().bulletsLeft) + " / " + std::to_string(gun().ammo)));
    EXPECT_EQ(gun().bulletsLeft, 50);
    EXPECT_EQ(gun().ammo, 150 - burst);
}

TEST_F(GunTest, HeldFireShootsAtMostEveryFireRateUntilTheClipIsEmptyAndOnlyAReloadRefillsIt) {
    clearTraffic();
    std::vector<double> at;
    int last = gun().bulletsLeft;
    ASSERT_EQ(last, 50);
    for (int i = 0; i < 420; ++i) {  // 7 s: more than 50 shots' worth
        holdFire(1);
        if (gun().bulletsLeft != last) {
            EXPECT_EQ(gun().bulletsLeft, last - 1);
            last = gun().bulletsLeft;
            at.push_back(time::now());
        }
    }
    E::isFire = false;
    ASSERT_EQ(at.size(), 50u);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 0.097 - 1e-6) << i;
        EXPECT_LE(at[i] - at[i - 1], 0.097 + 1.0 / 60 + 1e-6) << "as fast as the rate allows, " << i;
    }
    EXPECT_EQ(gun().bulletsLeft, 0);
    EXPECT_EQ(gun().ammo, 150) << "the reserve never feeds the clip by itself";
    EXPECT_EQ(shots(), 50);
    seconds(3.0f);
    EXPECT_EQ(gun().bulletsLeft, 0) << "no reload without a gun view";
    // A gun view that begins with an empty clip reloads it from the reserve instead of firing.
    tap(kr::scenes::kGunButton);
    EXPECT_TRUE(gun().reloading());
    EXPECT_EQ(shots(), 50);
    seconds(1.75f);
    EXPECT_EQ(gun().bulletsLeft, 50);
    EXPECT_EQ(gun().ammo, 100);
    EXPECT_EQ(shots(), 50) << "the view ended before the reload";
}

TEST_F(GunTest, EachShotKicksTheViewUpForItsFrame) {
    clearTraffic();
    GameObject* cam = named("Main Camera");
    frames(1);
    const float pitch = cam->transform().eulerAngles().x;
    holdFire(1);  // a shot
    E::isFire = false;
    EXPECT_LT(cam->transform().eulerAngles().x, pitch - 1.0f);
    frames(1);
    EXPECT_NEAR(cam->transform().eulerAngles().x, pitch, 1e-3f) << "the chase camera takes the view back";
}

TEST_F(GunTest, ASemiAutomaticGunFiresOncePerBurstFlag) {
    clearTraffic();
    gun().semiAuto = true;
    for (int pull = 1; pull <= 3; ++pull) {
        holdFire(60);
        E::isFire = false;
        frames(2);
        EXPECT_EQ(shots(), pull) << "the latch opens only when the flag drops";
    }
}

TEST_F(GunTest, WithClipAndReserveSpentEachPullClicksDryAndAGunViewCannotReload) {
    gun().bulletsLeft = 0;
    gun().ammo = 0;
    for (int pull = 0; pull < 2; ++pull) {
        holdFire(30);
        E::isFire = false;
        frames(2);
    }
    EXPECT_EQ(audio(eng()).playCount("gunEmpty"), 2);
    tap(kr::scenes::kGunButton);
    EXPECT_FALSE(gun().reloading());
    seconds(2.0f);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(gun().bulletsLeft, 0);
}

TEST_F(GunTest, AHitDamagesAndSparksAndMarksWhatMayBeMarkedForThirtySeconds) {
    clearTraffic();
    for (const char* tag : {"Untagged", "NoHitMark", "PickUp"}) {
        SCOPED_TRACE(tag);
        GameObject* w = wall(tag);
        w->transform().setLocalScale({3, 1, 1});  // a stretched box: its marks stay round
        auto* sparks = named("pistolSparks")->getComponent<ParticleSystem>();
        sparks->clear();
        holdFire(1);
        E::isFire = false;
        EXPECT_EQ(w->getComponent<damageLog>()->hits, 1);
        EXPECT_GT(sparks->particleCount(), 0);
        EXPECT_EQ(marksOn(*w), std::string(tag) == "Untagged" ? 1 : 0);
        if (std::string(tag) == "Untagged") {
            Vec3 size = w->transform().child(0)->child(0)->lossyScale();
            EXPECT_FLOAT_EQ(size.y, 1.0f);
            EXPECT_FLOAT_EQ(size.x, size.z) << "the jitter widens both ways alike";
            EXPECT_NEAR(size.x, 1.0f, 0.25f);
            seconds(29.5f);
            EXPECT_EQ(marksOn(*w), 1);
            seconds(1.0f);
            EXPECT_EQ(marksOn(*w), 0) << "gone after 30 s, holder and all";
            EXPECT_FALSE(w->isDestroyed());
        }
        destroy(w);
        seconds(0.2f);
    }
}

TEST_F(GunTest, TheFireZoneShootsOnlyWhileTheGunIsShown) {
    clearTraffic();
    wall("Untagged");
    const float W = static_cast<float>(eng().screen().width()), H = static_cast<float>(eng().screen().height());
    auto inZone = [&] { input(eng()).pressFinger(3, {0.05f * W, H - 0.57f * H}); };
    inZone();
    frames(10);
    EXPECT_FALSE(gun().fireButton) << "the gun is holstered";
    EXPECT_EQ(shots(), 0);
    input(eng()).releaseFinger(3);
    frames(2);
    tap(kr::scenes::kGunButton);
    seconds(0.8f);  // the burst is over, the view is on
    int burst = shots();
    inZone();
    seconds(0.5f);
    EXPECT_TRUE(gun().fireButton);
    EXPECT_GE(shots() - burst, 4);
    seconds(1.0f);  // the view is over
    EXPECT_FALSE(gun().fireButton);
    int after = shots();
    seconds(0.5f);
    EXPECT_EQ(shots(), after);
    input(eng()).releaseFinger(3);
}

TEST_F(GunTest, DuringABoostTheSecondGunFires) {
    clearTraffic();
    rider().boostbool = true;
    frames(2);
    tap(kr::scenes::kGunButton);
    seconds(0.5f);
    EXPECT_LT(named("pistol2Mount")->getComponent<W>()->bulletsLeft, 50);
    EXPECT_EQ(gun().bulletsLeft, 50);
}

// The heavy scenes put the gun on their rider's model with the same one call, and it
// fires on the heavy rider's flag only.
TEST_F(EndlessSceneTest, OneCallArmsAHeavyRidersGunModelWhichFiresOnItsRidersFlag) {
    eng().scenes().loadNow(eng().scenes().indexOf("heavybikeGame"));  // its rider is still to come
    frames(60);                                                       // past the gun's ready time
    GameObject* rider = world().create("Player");
    GameObject* model = world().create("pistol", rider);
    W& gun = scenes::addWeapon(world(), *model, {named("Main Camera"), rider});
    frames(2);
    E::isFire = true;
    frames(10);
    E::isFire = false;
    EXPECT_EQ(gun.bulletsLeft, 50) << "the light rider's flag is not this scene's";
    endlessTallguyControl::isFire = true;
    frames(1);
    endlessTallguyControl::isFire = false;
    EXPECT_EQ(gun.bulletsLeft, 49);
    EXPECT_EQ(model->transform().parent(), &gun.transform()) << "the model hangs on the gun's mount";
}

}  // namespace
}  // namespace kr::test
