// The showcase behind the main menu "mainMenu3" as the game builds it: the riders' move
// loops with their mirrors, shadows and sounds, the heavy rider's loop, the racer's
// stunt, and the road that lays pieces ahead of the camera without piling up objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/MainMenuScript.h"
#include "frontend/bike2.h"
#include "frontend/menuAnimate.h"
#include "frontend/menutrack.h"
#include "game/frontend/showcase_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/showcase_assets.h"
#include "state/scene_names.h"
#include "world/heavyBikeNew.h"

namespace kr {
namespace {

namespace clips = scenes::clips;
namespace showcase = scenes::showcase;

// Loads the real main menu, runs it for simulated seconds and checks what the riders and the road
// did meanwhile. The loop tests first bring a rider back to a known start, with pending calls
// cancelled, mirror and clips cleared and the start flags set; then watch() records clips, mirrors
// and sounds over a little more than one loop. The road tests read the menutrack state and count
// clones. The menu must be entered first, since objects are looked up in the loaded scene.
class MenuShowcaseTest : public test::ShowcaseSceneTest {
protected:
    void enterMenu() {
        eng().scenes().loadNow(eng().scenes().indexOf(scenes::kMainMenu));
        frames(1);
        ASSERT_NE(road(), nullptr);
    }
    menutrack* road() { return world().findObjectOfType<menutrack>(); }
    // Back to the plain model with no clip playing, so a loop restarted now starts afresh.
    static void rest(GameObject& carrier) {
        // A mirrored rider has a negative x scale; the absolute value undoes the mirror but keeps
        // the size, so -1.2 becomes 1.2 and 1.2 stays.
        Vec3 s = carrier.transform().localScale();
        carrier.transform().setLocalScale({std::abs(s.x), s.y, s.z});
        carrier.getComponent<Animation>()->stop();
    }
};

// One loop of punch, one-wheel, kick and stunt lasts the four clips' lengths.
const float kMenuLoop = clips::lengthOf(clips::kPunch) + clips::lengthOf(clips::kOneWheeling) +
                        clips::lengthOf(clips::kAttack) + clips::lengthOf(clips::kStunt1);

TEST_F(MenuShowcaseTest, EachCarrierLoopsItsMovesWithItsOwnMirrorsShadowsAndSounds) {
    struct Case {
        const char* carrier;  // "plain": a copy of bike1, named "bike1(Clone)"
        bool help;
        std::vector<bool> mirrored;
        // Order matters. bike2 makes four sounds over five moves, so one move is silent.
        std::vector<std::string> sounds;
    };
    // Five entries for a loop of four: watching half a second past the loop's end catches the next
    // punch as well.
    const std::vector<std::string> moves = {clips::kPunch, clips::kOneWheeling, clips::kAttack, clips::kStunt1,
                                            clips::kPunch};
    const std::vector<Case> cases = {
        {"bike2",
         false,
         {true, true, false, false, true},
         {showcase::kPunchSound, showcase::kYahooSound, showcase::kKickSound, showcase::kPunchSound}},
        {"bike2", true, {true, true, false, false, true}, {}},  // the help overlay silences it
        {"bike1", false, {true, true, true, true, true}, {}},   // mirrored once, for good
        {"plain", false, {false, false, false, false, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.carrier) + (c.help ? " with help shown" : ""));
        enterMenu();
        GameObject* carrier = named(c.carrier == std::string("plain") ? "bike1" : c.carrier);
        ASSERT_NE(carrier, nullptr);
        if (c.carrier == std::string("plain")) {
            // The clone has bike1's components but not its name, and so is expected to stay
            // unmirrored; the frame after it lets the copy start before its loop is reset.
            carrier = world().instantiate(*carrier);
            frames(1);
        }
        MainMenuScript::helpbool = c.help;
        // From the first punch on (the scene's first frame already started it).
        auto* loop = carrier->getComponent<menuAnimate>();
        // Calls already scheduled by the first frame would otherwise fire in the middle of the
        // restarted loop.
        loop->cancelInvoke();
        rest(*carrier);
        loop->startAnimation = true;
        loop->playOnce = true;
        Seen seen = watch(*carrier, kMenuLoop + 0.5f);
        EXPECT_EQ(seen.clips, moves);
        EXPECT_EQ(seen.mirrored, c.mirrored);
        EXPECT_EQ(seen.sounds, c.sounds);
        // helpbool is static and outlives the scene, so it must not stay set for later tests.
        MainMenuScript::helpbool = false;
    }
}

TEST_F(MenuShowcaseTest, Bike1SwapsItsShadowForTheTyresWhileItPunches) {
    enterMenu();
    GameObject* bike1 = named("bike1");
    auto* loop = bike1->getComponent<menuAnimate>();
    ASSERT_TRUE(loop->mainshadow && loop->tyreShadow);
    seconds(0.5f);  // inside the punch
    EXPECT_FALSE(loop->mainshadow->activeSelf());
    EXPECT_TRUE(loop->tyreShadow->activeSelf());
    // Punch length plus the 0.5 s already spent puts the check half a second into the second clip,
    // however long the punch is.
    seconds(clips::lengthOf(clips::kPunch));  // one-wheeling now
    EXPECT_TRUE(loop->mainshadow->activeSelf());
    EXPECT_FALSE(loop->tyreShadow->activeSelf());
}

TEST_F(MenuShowcaseTest, TheHeavyRiderMirrorsBetweenMovesAndOnlyBike3PerformsWhileEveryCopySpinsItsWheels) {
    enterMenu();
    GameObject* bike3 = named("bike3");
    ASSERT_NE(bike3, nullptr);
    GameObject* copy = world().instantiate(*bike3);  // "bike3(Clone)"
    frames(1);
    auto* heavy = bike3->getComponent<heavyBikeNew>();
    heavy->cancelInvoke();
    heavy->startAnimation = true;
    heavy->playOnce = true;
    rest(*bike3);
    const float copyScale = copy->transform().localScale().x;
    auto* copyWheel = copy->getComponent<heavyBikeNew>()->wheelFL.get();
    ASSERT_NE(copyWheel, nullptr);
    const Quat wheelBefore = copyWheel->transform().localRotation();
    Seen seen = watch(*bike3, kMenuLoop + 0.5f);
    EXPECT_EQ(seen.clips, (std::vector<std::string>{clips::kPunch, clips::kOneWheeling, clips::kAttack, clips::kStunt1,
                                                    clips::kPunch}));
    // Unlike bike2, this rider is mirrored again for the stunt: only the third move, the kick,
    // runs unmirrored.
    EXPECT_EQ(seen.mirrored, (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(seen.sounds, (std::vector<std::string>{showcase::kKickSound, showcase::kPunchSound, showcase::kYahooSound,
                                                     showcase::kKickSound}));
    // The copy is not "bike3": no move, no mirror, its wheels turn all the same.
    auto* copyAnim = copy->getComponent<Animation>();
    for (const char* move : {clips::kOneWheeling, clips::kAttack, clips::kStunt1})
        EXPECT_FALSE(copyAnim->isPlaying(move)) << move;
    EXPECT_FALSE(copy->getComponent<heavyBikeNew>()->isInvoking("punching"));
    EXPECT_EQ(copy->transform().localScale().x, copyScale);
    EXPECT_FALSE(copyWheel->transform().localRotation().bitEqual(wheelBefore)) << "its wheels turn";
}

TEST_F(MenuShowcaseTest, TheRacerStuntsMirroredAfterItsRaceClipAndThenRacesInALoop) {
    enterMenu();
    GameObject* racer = named("bike4");
    auto* anim = racer->getComponent<Animation>();
    const float stuntAt = clips::lengthOf(clips::kRace) + bike2::kStuntDelay;
    // The checks bracket the stunt: 0.1 s before it the racer is unmirrored, and the next step of
    // 0.2 s lands 0.1 s after its start.
    seconds(stuntAt - 0.1f);
    EXPECT_GT(racer->transform().localScale().x, 0);
    seconds(0.2f);
    EXPECT_LT(racer->transform().localScale().x, 0) << "mirrored for the stunt";
    EXPECT_TRUE(anim->isPlaying(clips::kOneWheeling));
    // Ends two race lengths beyond the stunt, where a race clip played just once would have
    // stopped.
    seconds(clips::lengthOf(clips::kOneWheeling) + 2 * clips::lengthOf(clips::kRace));
    EXPECT_TRUE(anim->isPlaying(clips::kRace)) << "racing again after the stunt";
    EXPECT_FALSE(anim->isPlaying(clips::kOneWheeling));
}

TEST_F(MenuShowcaseTest, TheRoadKeepsTwoPiecesAheadAndTheSceneStaysTheSameSizeForMinutes) {
    enterMenu();
    const float rideStart = named("menuShowcase")->transform().position().z;
    seconds(60);
    // The first minute lets the road settle; from here on, a single object left behind by a piece
    // or marker would break the exact match at the end.
    const size_t objectsAfterAMinute = world().objectCount();
    for (int minute = 2; minute <= 10; ++minute) {
        seconds(60);
        SCOPED_TRACE("minute " + std::to_string(minute));
        EXPECT_EQ(clonesNamed("menuRoad"), 2);
        EXPECT_LE(road()->markersAlive(), 2u);
        EXPECT_LE(clonesNamed("TimeFinishLine"), 2);
        // The camera rides on road: the pieces alive span it.
        const float z = road()->transform().position().z;
        // endPoint moves on by other with a new piece. With endPoint 300 and other 100, say, z
        // must lie strictly between 200 and 400.
        EXPECT_GT(z, road()->endPoint - road()->other);
        EXPECT_LT(z, road()->endPoint + road()->other);
    }
    EXPECT_EQ(world().objectCount(), objectsAfterAMinute);
    // 20 units a second for 600 s is 12000 units; the tolerance is one second's ride.
    EXPECT_NEAR(named("menuShowcase")->transform().position().z - rideStart, 20.0f * 600, 20.0f);
}

TEST_F(MenuShowcaseTest, TwoMarkerExitsWithinFiveSecondsPlaceOnePiece) {
    enterMenu();
    GameObject* volume = &road()->gameObject();
    auto markerJustAhead = [&] {
        Vec3 at = volume->transform().position();
        // The clone lies 1.5 units ahead of the volume; at 20 units a second that is reached in
        // under 0.1 s, well within the half-second wait.
        world().instantiate(*road()->TimeFinishLine, {at.x, at.y, at.z + 1.5f}, Quat::identity());
    };
    markerJustAhead();
    seconds(0.5f);
    const float placed = road()->endPoint;
    EXPECT_FALSE(road()->instantiate);
    markerJustAhead();
    seconds(1.0f);
    EXPECT_EQ(road()->endPoint, placed) << "the second exit came within 5 s";
    EXPECT_EQ(clonesNamed("menuRoad"), 2);
    // Brings the time since the first marker to 0.5 + 1 + 4 = 5.5 s, past the 5 s lock, so the
    // next exit counts again.
    seconds(4.0f);
    markerJustAhead();
    seconds(0.5f);
    EXPECT_EQ(road()->endPoint, placed + road()->other);
    EXPECT_EQ(clonesNamed("menuRoad"), 2);
}

}  // namespace
}  // namespace kr
