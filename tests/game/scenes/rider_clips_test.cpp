// The rider's clips are content that times the game: their lengths must fit the timed
// calls scheduled around them, and every joint a clip moves must be a part of the rig.
#include <gtest/gtest.h>

#include <functional>

#include "game/scenes/endless_scene_fixture.h"
#include "platform/anim/animation.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/rider_clips.h"

namespace kr::test {
namespace {

namespace clips = scenes::clips;

TEST(RiderClips, LengthsFitTheCallsTimedAroundThem) {
    // Blows play at speed 2: the swing must be over before the probe is disarmed.
    EXPECT_LE(clips::lengthOf(clips::kPunch) / 2, endlessmodeControl::kPunchTime);
    EXPECT_LE(clips::lengthOf(clips::kAttack) / 2, endlessmodeControl::kKickTime);
    // "LevelComplete" comes 2 s before the end of the lap-clear stunt, so it must last longer.
    EXPECT_GT(clips::lengthOf(clips::kStunt1), 2.0f);
    // Getting up takes less than the fall time, so the rider is up when it ends.
    EXPECT_LT(clips::lengthOf(clips::kSurvive), endlessmodeControl::kKnockDownTime);
    EXPECT_EQ(clips::lengthOf("noSuchClip"), 0.0f);
    for (const auto& def : clips::lightRiderClips()) EXPECT_GT(def.length, 0.0f) << def.name;
}

class RiderRigTest : public EndlessSceneTest {};

TEST_F(RiderRigTest, EveryClipTheControllerNamesIsOnTheRiderAndMovesOnlyRigParts) {
    load("endlessMode");
    frames(1);
    const endlessmodeControl& r = rider();
    Animation& anim = riderAnim();
    for (const std::string* clip : {&r.idle, &r.race, &r.oneWheeling, &r.death, &r.survive, &r.punch, &r.boostanim,
                                    &r.attack, &r.unstable, &r.stunt1}) {
        ASSERT_TRUE(anim.hasClip(*clip)) << *clip;
        EXPECT_FLOAT_EQ(anim.clipLength(*clip), clips::lengthOf(*clip)) << *clip;
    }
    ASSERT_TRUE(anim.hasClip(clips::kStartBike));
    std::function<bool(Transform&, const std::string&)> inRig = [&](Transform& t, const std::string& name) {
        for (Transform* c : t.children())
            if (c->gameObject().name() == name || inRig(*c, name)) return true;
        return false;
    };
    for (const auto& def : clips::lightRiderClips()) {
        ClipPtr clip = anim.clip(def.name);
        ASSERT_NE(clip, nullptr) << def.name;
        EXPECT_FALSE(clip->tracks().empty()) << def.name << " poses nothing";
        for (const auto& [joint, keys] : clip->tracks())
            EXPECT_TRUE(inRig(bike()->transform(), joint)) << def.name << " moves unknown joint " << joint;
    }
}

}  // namespace
}  // namespace kr::test
