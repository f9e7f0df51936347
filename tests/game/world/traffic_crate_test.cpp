// The breakable crate of the endless road: riding into it slows time, throws its planks
// apart with a crack, and both the crate and its planks are gone after their 3 s.
#include <gtest/gtest.h>

#include "endless/endlessmodeGraphics.h"
#include "game/world/traffic_fixture.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigidbody.h"
#include "world/DestroyIntoPieces.h"

namespace kr::test {
namespace {

class CrateTest : public TrafficSceneTest {};

TEST_F(CrateTest, RidingIntoTheCrateBreaksItIntoFlyingPlanks) {
    startIn("endlessMode");
    // The crash's game over 3 s on would stop game time before the planks' own 3 s are up.
    named("graphics")->getComponent<endlessmodeGraphics>()->setEnabled(false);
    seconds(3.0f);
    Ref<GameObject> crate = instantiate(
        templateNamed("block"), {bike()->transform().position().x, 0.15f, bike()->transform().position().z + 20},
        Quat::euler(270, 0, 0));
    const int cracks = audio(eng()).playCount("crateBreak");
    for (int n = 0; n < 40 && !crate->getComponent<DestroyIntoPieces>()->isHit; ++n) ride(1);
    ASSERT_TRUE(crate);
    EXPECT_TRUE(crate->getComponent<DestroyIntoPieces>()->isHit);
    EXPECT_TRUE(rider().isragdollOn) << "a crate is a hurdle too";
    // The crash sets its own slow motion in the same step; the crate's comes after it.
    EXPECT_FLOAT_EQ(time::timeScale(), 0.6f);
    Ref<GameObject> debris = world().find("crateDebris(Clone)");
    ASSERT_TRUE(debris);
    frames(12);
    // The rag doll thrown down the road may smash it once more: every touch breaks it.
    EXPECT_GE(audio(eng()).playCount("crateBreak") - cracks, 1);
    int flying = 0;
    for (Rigidbody* rb : debris->getComponentsInChildren<Rigidbody>()) flying += rb->velocity().magnitude() > 1.0f;
    EXPECT_GE(flying, 6) << "the blast throws the planks";
    frames(static_cast<int>(3.0f / 0.6f * 60));  // 3 s of game time at 0.6
    EXPECT_FALSE(crate);
    EXPECT_FALSE(debris);
    EXPECT_EQ(world().find("crateDebris(Clone)"), nullptr);
}

TEST_F(CrateTest, AnUntouchedCrateIsGoneThreeSecondsAfterItsFirstFrame) {
    startIn("endlessMode");
    Ref<GameObject> crate = instantiate(templateNamed("block"), {0.9f, 0.15f, bike()->transform().position().z + 80},
                                        Quat::euler(270, 0, 0));
    seconds(2.9f);
    EXPECT_TRUE(crate);
    seconds(0.2f);
    EXPECT_FALSE(crate);
    EXPECT_EQ(world().find("crateDebris(Clone)"), nullptr);
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace kr::test
