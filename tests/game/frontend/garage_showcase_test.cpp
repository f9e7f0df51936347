// The showcase of the garage "bikeSelectLevel 2" as the game builds it: the stand's rider
// loops (animate on the light model, animateHeavy on the heavy one), the shared start
// flag, and the road behind that lays pieces and backgrounds without piling them up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/bikeSelection.h"
#include "frontend/bikeselectionTrack.h"
#include "game/frontend/showcase_scene_fixture.h"
#include "platform/anim/animation.h"
#include "scenes/assets/clip_lengths.h"
#include "state/scene_names.h"
#include "world/animate.h"
#include "world/animateHeavy.h"

namespace kr {
namespace {

namespace clips = scenes::clips;

class GarageShowcaseTest : public test::ShowcaseSceneTest {
protected:
    void enterGarage() {
        eng().scenes().loadNow(eng().scenes().indexOf(scenes::kGarage));
        frames(2);
        ASSERT_NE(road(), nullptr);
    }
    bikeselectionTrack* road() { return world().findObjectOfType<bikeselectionTrack>(); }
};

// punch, drive left, drive right, one-wheel, kick, stunt, and punch again: the light
// rider kicks with its "attack" clip, the tall rider on the heavy model with its "kick".
std::vector<std::string> loopOf(const char* kick) {
    return {clips::kPunch, clips::kDriveLeft, clips::kDriveRight, clips::kOneWheeling,
            kick,          clips::kStunt1,    clips::kPunch};
}
float loopLength(const std::vector<std::string>& loop, float (*lengthOf)(const std::string&)) {
    float sum = 0;
    for (size_t i = 0; i + 1 < loop.size(); ++i) sum += lengthOf(loop[i]);
    return sum;
}

TEST_F(GarageShowcaseTest, EachModelLoopsPunchDriveLeftDriveRightOneWheelKickStuntEachAfterTheLast) {
    struct Case {
        const char* model;
        int bikeCount;  // the garage shows model 1 or 2
        const char* kick;
        float (*lengthOf)(const std::string&);
    };
    for (Case c : {Case{"harleyBike", 1, clips::kAttack, clips::lengthOf},
                   Case{"heavyBike", 2, clips::kKick, clips::tallLengthOf}}) {
        const std::vector<std::string> kLoop = loopOf(c.kick);
        SCOPED_TRACE(c.model);
        enterGarage();
        bikeSelection::bikeCount = c.bikeCount;
        GameObject* model = named(c.model);
        ASSERT_NE(model, nullptr);
        frames(1);  // shown
        // Restart from the top: the loop's own flag, on a model with nothing playing.
        if (c.bikeCount == 1) {
            model->getComponent<animate>()->cancelInvoke();
            animate::startAnimation = true;
        } else {
            model->getComponent<animateHeavy>()->cancelInvoke();
            animateHeavy::startAnimation = true;
        }
        model->getComponent<Animation>()->stop();
        Seen seen = watch(*model, loopLength(kLoop, c.lengthOf) + 0.5f);
        ASSERT_EQ(seen.clips, kLoop);
        // Each move starts when the one before has run its length (to the frame, and the
        // restart one frame step after the last).
        for (size_t i = 1; i < seen.at.size(); ++i)
            EXPECT_NEAR(seen.at[i] - seen.at[i - 1], c.lengthOf(kLoop[i - 1]), 2.5f / 60) << kLoop[i];
    }
}

TEST_F(GarageShowcaseTest, TwoAnimateLoopsShareOneStartFlagSoOnlyOneStartsPerSet) {
    enterGarage();
    GameObject* model = named("harleyBike");
    auto* second = world().create("secondRider")->addComponent<animate>();
    second->player = model;
    second->punch = clips::kPunch;
    frames(1);  // its start sets the flag; one of the two took it
    seconds(0.1f);
    for (int set = 0; set < 3; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        for (animate* a : world().findObjectsOfType<animate>()) a->cancelInvoke();
        animate::startAnimation = true;
        frames(1);
        int started = 0;
        for (animate* a : world().findObjectsOfType<animate>()) started += a->isInvoking("driveleft");
        EXPECT_EQ(started, 1);
        EXPECT_FALSE(animate::startAnimation);
    }
}

TEST_F(GarageShowcaseTest, TheGarageRestartsTheLightLoopWhenTheLightBikeIsShownAgain) {
    enterGarage();
    seconds(3);
    EXPECT_FALSE(animate::startAnimation);
    bikeSelection::bikeCount = 2;
    frames(2);
    bikeSelection::bikeCount = 1;
    frames(1);  // the garage set the flag; the loop took it in the same frame step or the next
    frames(1);
    EXPECT_TRUE(named("harleyBike")->getComponent<Animation>()->isPlaying(clips::kPunch));
}

TEST_F(GarageShowcaseTest, TheRoadLaysPiecesByTurnsAndBackgroundsAndDropsWhatLiesFarBehind) {
    enterGarage();
    const size_t atStart = world().objectCount();
    size_t most = atStart;
    std::vector<std::string> laid;  // the copies the slots took, in order
    int backgrounds = 0;
    GameObject *first = road()->FirstTrack.get(), *second = road()->SecondTrack.get(),
               *background = road()->BackG.get();
    for (int i = 0; i < 60 * 60 * 10; ++i) {  // ten minutes
        frames(1);
        most = std::max(most, world().objectCount());
        for (auto [slot, seen] :
             {std::pair{road()->FirstTrack.get(), &first}, std::pair{road()->SecondTrack.get(), &second}})
            if (slot && slot != *seen) {
                laid.push_back(slot->name());
                *seen = slot;
            }
        if (road()->BackG.get() != background) {
            background = road()->BackG.get();
            ++backgrounds;
        }
    }
    // 12 km at 20 m/s: a piece and a background every 531 m.
    ASSERT_GE(laid.size(), 20u);
    EXPECT_GE(backgrounds, 20);
    for (size_t i = 0; i < laid.size(); ++i)
        EXPECT_EQ(laid[i], i % 2 ? "garageRoad0(Clone)" : "garageRoad1(Clone)") << "piece " << i;
    // What lies far behind went: the scene holds a few copies, not 12 km of them.
    EXPECT_LE(clonesNamed("garageRoad"), 4);
    EXPECT_LE(clonesNamed("roadBackground"), 3);
    EXPECT_LE(clonesNamed("TimeFinishLine"), 3);
    EXPECT_LE(road()->litterAlive(), 10u);
    EXPECT_LE(most, atStart + 40) << "the scene grew while the road ran";
}

}  // namespace
}  // namespace kr
