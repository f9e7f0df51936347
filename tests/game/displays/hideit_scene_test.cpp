// Traffic cars passed in the endless scene: +50 and one count once per car, the passing
// sound once per pass (as the car enters the band), the car removed once 5 behind.
#include <gtest/gtest.h>

#include "displays/hideit.h"
#include "endless/endlessmodeControl.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/render/text_mesh.h"

namespace kr::test {
namespace {

class PassingTest : public EndlessSceneTest {
protected:
    // A car `ahead` in front of the bike (world z), carrying hideit and a sound source.
    hideit* car(float ahead) {
        GameObject* c = world().create("trafficCar");
        Vec3 p = bike()->transform().position();
        c->transform().setPosition({p.x + 1, p.y, p.z + ahead});
        auto* src = c->addComponent<AudioSource>();
        src->playOnAwake = false;
        auto* h = c->addComponent<hideit>();
        h->carSound = "carSound";
        h->scorePop = pop;
        return h;
    }
    void SetUp() override {
        EndlessSceneTest::SetUp();
        // The scene brings its own sounds; the passing sound is for the test's cars.
        audio(eng()).registerClip(synth::tone("carSound", 440, 0.2f));
        load(runkind::kEndless);
        holdStill();  // the test places the cars around a rider that stays put
        pop = world().createTemplate("carPop");
        pop->addComponent<TextMesh>();
        ASSERT_TRUE(runCountdown());
    }
    void moveCarTo(hideit* h, float d) {
        Vec3 p = h->transform().position();
        h->transform().setPosition({p.x, p.y, bike()->transform().position().z + d});
    }
    GameObject* pop = nullptr;
};

TEST_F(PassingTest, APassedCarPaysOnceSoundsOnceAsThePassStartsAndGoesOnceBehind) {
    Ref<GameObject> c = &car(20)->gameObject();
    hideit* h = c->getComponent<hideit>();
    frames(2);
    EXPECT_EQ(endlessmodeControl::score, 0);
    EXPECT_EQ(audio(eng()).playCount("carSound"), 0);
    const int sounds0 = audio(eng()).playCount("carSound");
    moveCarTo(h, 0.5f);  // the edge of the band counts
    frames(1);
    EXPECT_EQ(audio(eng()).playCount("carSound") - sounds0, 1) << "the pass starts with the swish";
    EXPECT_EQ(endlessmodeControl::score, 50);
    EXPECT_EQ(hideit::carCount, 1);
    ASSERT_NE(world().find("carPop(Clone)"), nullptr);
    EXPECT_EQ(world().find("carPop(Clone)")->getComponent<TextMesh>()->text, "+50");
    Vec3 popAt = world().find("carPop(Clone)")->transform().position();
    EXPECT_NEAR(popAt.z - bike()->transform().position().z, 8, 0.05f);
    EXPECT_NEAR(popAt.y - bike()->transform().position().y, 2, 0.05f);
    for (float d : {-1.0f, -3.0f, -5.0f + 0.01f}) {
        moveCarTo(h, d);
        frames(1);
    }
    EXPECT_EQ(endlessmodeControl::score, 50);  // paid once
    EXPECT_EQ(hideit::carCount, 1);
    EXPECT_EQ(audio(eng()).playCount("carSound") - sounds0, 1) << "replayed while the car stays in the band";
    EXPECT_TRUE(c);
    moveCarTo(h, -5.1f);
    frames(1);
    EXPECT_FALSE(c);  // removed at the end of that frame
    EXPECT_EQ(audio(eng()).playCount("carSound") - sounds0, 1);
    frames(90);  // the pop-up lives as long as the rider's own
    EXPECT_EQ(world().find("carPop(Clone)"), nullptr);
}

// The rider drops back behind a car it was passing and overtakes it again: a second
// pass, a second swish, but the car has paid already.
TEST_F(PassingTest, ACarPassedAgainSoundsAgainButPaysNoMore) {
    hideit* h = car(20);
    frames(1);
    const int sounds0 = audio(eng()).playCount("carSound");
    struct Step {
        float d;
        int sounds;  // since the start
    } steps[] = {{0.0f, 1}, {-2.0f, 1}, {0.3f, 1}, {3.0f, 1}, {0.2f, 2}, {-4.0f, 2}};
    for (const Step& st : steps) {
        moveCarTo(h, st.d);
        frames(1);
        EXPECT_EQ(audio(eng()).playCount("carSound") - sounds0, st.sounds) << "car at " << st.d;
    }
    EXPECT_EQ(endlessmodeControl::score, 50);
    EXPECT_EQ(hideit::carCount, 1);
}

TEST_F(PassingTest, EachCarPaysForItselfAndCarsAheadPayNothing) {
    hideit* a = car(0);
    hideit* b = car(0.2f);
    car(30);
    frames(1);
    EXPECT_EQ(endlessmodeControl::score, 100);
    EXPECT_EQ(hideit::carCount, 2);
    EXPECT_FALSE(a->scoreOnce);
    EXPECT_FALSE(b->scoreOnce);
}

}  // namespace
}  // namespace kr::test
