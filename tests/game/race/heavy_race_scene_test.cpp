// The heavy-bike knockout races as the game builds them, "heavyBike" (the desert) and
// "heavyBikeEnvoirment" (the city): what each holds, the drive and steering in both, a
// blow that lands on a rival riding beside and four that knock one down with the whole
// field riding, a flyover ridden from its foot to its end, and the replay row on the
// result cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "displays/Common.h"
#include "displays/graphicsStyle.h"
#include "displays/handleArrow.h"
#include "displays/positioningText.h"
#include "game/race/heavy_race_fixture.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_settings.h"
#include "platform/store/progress_store.h"
#include "race/attacked.h"
#include "race/attackingRival.h"
#include "race/collision.h"
#include "race/opponentControl.h"
#include "race/opponentTranslate.h"
#include "race/score.h"
#include "race/tallguyControls.h"
#include "race/tallguyboost.h"
#include "scenes/prefabs/heavy_race_bike.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/replay_row.h"
#include "state/control_names.h"
#include "state/run_states.h"
#include "world/ObjectController.h"
#include "world/camFollow.h"
#include "world/limitation.h"
#include "world/trackInstantiation.h"
#include "world/translate.h"

namespace kr::test {
namespace {

using T = tallguyControls;

constexpr const char* kScenes[] = {"heavyBike", "heavyBikeEnvoirment"};

class HeavyRaceSceneTest : public HeavyRaceLevelTest {
protected:
    // The scene as the garage enters it, the countdown run down.
    void race(const std::string& name, int round = 1) {
        st().setInt("KnockOutLevel", round);
        eng().scenes().loadNow(eng().scenes().indexOf(name));
        frames(1);
        for (int n = 0; n < 600 && !T::startGame; ++n) frames(1);
        ASSERT_TRUE(handleArrow::start && T::startGame) << name;
    }
    GameObject* rival(int k) { return world().find("opponent" + std::to_string(k)); }
    bool drawnText(const std::string& text) {
        const DrawList& l = gui(eng()).drawList();
        return std::any_of(l.begin(), l.end(), [&](const DrawEntry& d) { return d.text == text; });
    }
    // One punch on `r`, held `across` to the rider's left until the blow lands, then out to
    // the side (level with the rider, so still within its pacing) until the blow has ended
    // and the punch may be asked for again.
    // `landed`, when given, looks on as the blow lands, before the rider moves away.
    void punchBeside(GameObject& r, float across = 1.6f, const std::function<void()>& landed = {}) {
        auto beside = [&] { r.transform().setPosition(rider->transform().position() + Vec3{-across, 0, 0.4f}); };
        auto aside = [&] { r.transform().setPosition(rider->transform().position() + Vec3{-8, 0, 0.4f}); };
        const int before = attacked::count;
        const auto* control = r.getComponent<opponentControl>();
        beside();
        step();
        input(eng()).pressControl(scenes::kPunchButton);
        frames(3);
        input(eng()).releaseControl(scenes::kPunchButton);
        for (int i = 0; i < 30 && attacked::count == before && !control->crashed; ++i) {
            beside();
            frames(1);
        }
        if (landed) landed();
        aside();
        step();
        step();
        for (int i = 0; i < 240 && (tall().isAttacking || !tall().punchOnce); ++i) {
            aside();
            frames(1);
        }
    }
    // Every rival of the round but `keep` far down the road and out to the side.
    void clearOthers(int keep) {
        for (int k = 1; k <= 5; ++k)
            if (GameObject* r = rival(k); r && k != keep) r->transform().setPosition({40, 0, 3000.0f + 50 * k});
    }
};

TEST_F(HeavyRaceSceneTest, EachHeavyRaceHoldsItsRiderRivalsTrackCameraAndHud) {
    Color sky[2];
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(kScenes[s]);
        raceLevel(kScenes[s], 1, 500, 5);
        ASSERT_NE(rider->getComponent<T>(), nullptr);
        EXPECT_TRUE(rider->compareTag("Player"));
        for (bool has : {rider->getComponent<collision>() != nullptr, rider->getComponent<attackingRival>() != nullptr,
                         rider->getComponent<Common>() != nullptr, rider->getComponent<limitation>() != nullptr,
                         rider->getComponent<positioningText>() != nullptr,
                         rider->transform().parent()->gameObject().getComponent<translate>() != nullptr})
            EXPECT_TRUE(has);
        EXPECT_EQ(rider->getComponent<tallguyboost>() != nullptr, s == 1) << "the boost meter rides in the city only";
        for (int k = 1; k <= 5; ++k) {
            GameObject* r = world().findAny("opponent" + std::to_string(k));
            ASSERT_NE(r, nullptr) << k;
            EXPECT_NE(r->getComponent<opponentControl>(), nullptr);
            EXPECT_NE(r->getComponent<attacked>(), nullptr);
            EXPECT_NE(r->transform().parent()->gameObject().getComponent<opponentTranslate>(), nullptr);
        }
        EXPECT_NE(world().find("Main Camera")->getComponent<camFollow>(), nullptr);
        EXPECT_NE(world().find("graphics")->getComponent<graphicsStyle>(), nullptr);
        EXPECT_NE(world().find("arrow")->getComponent<handleArrow>(), nullptr);
        GameObject* tracks = world().find("Tracks");
        EXPECT_NE(tracks->getComponent<trackInstantiation>(), nullptr);
        EXPECT_NE(tracks->getComponent<ObjectController>(), nullptr);
        EXPECT_NE(world().find("flyoverStart"), nullptr);
        EXPECT_NE(world().find("flyoverend"), nullptr);
        sky[s] = renderSettings().look().sky;
    }
    EXPECT_FALSE(sky[0] == sky[1]) << "the desert and the city each have a look of their own";
}

// Nothing in the tall rider pushes the bike: in both races the tilt steering drives it down
// the road, steers it across and leans it, "heavyBike" included.
TEST_F(HeavyRaceSceneTest, BothHeavyRacesDriveSteerAndLeanTheBike) {
    for (const char* name : kScenes) {
        SCOPED_TRACE(name);
        race(name);
        const Vec3 at = rider->transform().position();
        const float lean = rider->transform().localEulerAngles().x;
        input(eng()).setAcceleration({0.6f, 0, 0});
        seconds(1.5f);
        input(eng()).setAcceleration({0, 0, 0});
        const Vec3 now = rider->transform().position();
        EXPECT_GT(now.z - at.z, 2.0f) << "driven down the road";
        EXPECT_GT(now.x - at.x, 0.5f) << "steered to the right";
        EXPECT_NE(rider->transform().localEulerAngles().x, lean) << "leaning into the turn";
    }
}

// Full tilt held towards a road edge: the bike rides along the edge as fast as one ridden
// straight down the middle, past the seam where the first stretch's rails meet the next
// stretch's (a body pressed into a rail caught on that end face and stopped dead). Rivals
// and wrecks are put off the road: the ride is about the rails alone.
TEST_F(HeavyRaceSceneTest, FullTiltAlongEitherEdgeRidesOnPastTheRailSeams) {
    struct Ride {
        const char* edge;
        float tilt;
    };
    constexpr Ride kRides[] = {{"middle", 0}, {"right", 1}, {"left", -1}};
    constexpr float kPastSeam = trackInstantiation::kFirstEndPoint + 150;
    float middleZ = 0, middleSpeed = 0;
    for (const Ride& ride : kRides) {
        SCOPED_TRACE(ride.edge);
        race("heavyBike");
        clearOthers(0);
        for (int n = 0; GameObject* w = world().find("wreck" + std::to_string(n)); ++n)
            w->transform().setPosition({40, 0, w->transform().position().z});
        input(eng()).setAcceleration({ride.tilt, 0, 0});
        seconds(24);
        input(eng()).setAcceleration({0, 0, 0});
        ASSERT_FALSE(T::isdead);
        const Vec3 at = rider->transform().position();
        const float speed = body(*rider).velocity().z;
        if (ride.tilt == 0) {
            ASSERT_GT(at.z, kPastSeam) << "the middle ride passes the seam";
            middleZ = at.z;
            middleSpeed = speed;
            continue;
        }
        const float edge = ride.tilt > 0 ? translate::kRaceRight : translate::kRaceLeft;
        EXPECT_NEAR(at.x, edge, 0.05f) << "held at the edge";
        EXPECT_GT(at.z, 0.97f * middleZ) << "rode on along the edge";
        EXPECT_GT(speed, 0.97f * middleSpeed) << "at the middle ride's speed";
        EXPECT_EQ(graphicsStyle::gameMode, runstate::kIdle) << "still racing";
    }
}

// Round 5's one rival riding a lane beside: each punch of the rider (the on-screen control,
// as a thumb or a key presses it) counts one hit on the rivals' shared count (which any
// rival out of reach clears, so here there is no other); the hit bonus is armed as a blow
// ends, so the race's first punch lands unpaid and the next pays the race's hit (100).
TEST_F(HeavyRaceSceneTest, PunchesOnARivalRidingBesideLandOnceEachAndEachPays) {
    race("heavyBike", 5);
    GameObject* r = rival(1);
    const int before = T::score;
    for (int blow = 1; blow <= 2; ++blow) {
        SCOPED_TRACE(blow);
        punchBeside(*r);
        EXPECT_EQ(attacked::count, blow);
        EXPECT_EQ(T::score, before + blow * score::kRaceHit) << "the race's first blow pays too";
        ASSERT_TRUE(tall().punchOnce && T::hitOnce && T::playAnimationOnce);
    }
}

// Round 1 with the whole field riding as its grid places it, most of it out of the rider's
// reach ahead: four punches on the rival a lane over knock it down (the fourth counted hit),
// and it is held still while the rider rides on. A lane apart the rider's punch reaches the
// rival and the rival's kicks, due all the while, fall short of the rider: a rider who
// fights from closer in is kicked down first.
TEST_F(HeavyRaceSceneTest, FourPunchesKnockDownTheRivalALaneOverWhileTheFieldRidesOn) {
    const float lane = scenes::race::kLanes[1] - scenes::race::kLanes[0];
    for (const char* name : kScenes) {
        SCOPED_TRACE(name);
        race(name, 1);
        GameObject* r = rival(1);
        const auto& control = *r->getComponent<opponentControl>();
        for (int blow = 1; blow <= 3; ++blow) {
            SCOPED_TRACE(blow);
            punchBeside(*r, lane);
            ASSERT_EQ(attacked::count, blow) << "the rivals ahead leave the count alone";
            ASSERT_FALSE(control.crashed);
        }
        EXPECT_FALSE(drawnText("Knocked down!"));
        bool sign = false;
        punchBeside(*r, lane, [&] { sign = drawnText("Knocked down!"); });
        ASSERT_TRUE(control.crashed);
        EXPECT_TRUE(sign) << "a sign where the player looks";
        EXPECT_EQ(T::attackCount, 0) << "no kick of the rival landed";
        EXPECT_EQ(attacked::count, 0);
        const float downAt = r->transform().position().z;
        frames(120);
        EXPECT_TRUE(control.crashed);
        EXPECT_FALSE(drawnText("Knocked down!"));
        EXPECT_NEAR(r->transform().position().z, downAt, 0.01f) << "held still";
        EXPECT_GT(rider->transform().position().z - downAt, 10.0f) << "left behind";
    }
}

// The rider knocked down shows its sign near the top centre too. The fall is judged by
// the rider's collision (heavy_collision_test); here the HUD only has to react, so the
// flag is set as the rider sets it.
TEST_F(HeavyRaceSceneTest, TheRiderKnockedDownShowsItsSign) {
    for (const char* name : kScenes) {
        SCOPED_TRACE(name);
        race(name);
        frames(2);
        EXPECT_FALSE(drawnText("You're down!"));
        tall().crash = true;
        frames(1);
        EXPECT_TRUE(drawnText("You're down!"));
        frames(65);
        EXPECT_FALSE(drawnText("You're down!")) << "a second, while the rider is still down";
    }
}

// From the ramp's foot the bike is free to rise and fall: it leaves the deck, lands on the
// ground beyond, and the section's end puts it back at ride height, held there again.
TEST_F(HeavyRaceSceneTest, AFlyoverLiftsTheBikeAndItsEndHoldsItOnTheRoadAgain) {
    race("heavyBikeEnvoirment");
    clearOthers(0);
    GameObject* start = world().find("flyoverStart");
    GameObject* end = world().find("flyoverend");
    const Vec3 at = rider->transform().position();
    rider->transform().setPosition({at.x, at.y, start->transform().position().z - 12});
    body(*rider).setVelocity({0, 0, 70});
    float highest = 0;
    for (int i = 0; i < 900 && rider->transform().position().z < end->transform().position().z + 10; ++i) {
        frames(1);
        highest = std::max(highest, rider->transform().position().y);
    }
    EXPECT_GT(highest, 1.5f) << "up the ramp and off its deck";
    EXPECT_FALSE(tall().flyoverStarted);
    EXPECT_NEAR(rider->transform().position().y, scenes::race::kRideHeight, 0.01f);
    EXPECT_EQ(body(*rider).constraints(), kFreezeRotation | kFreezePositionY);
    EXPECT_EQ(body(*rider).drag(), 0.0f);
    EXPECT_EQ(graphicsStyle::gameMode, runstate::kIdle) << "still riding";
}

// The road's wrecks are hazards to the tall rider too: riding into one kills it, and the
// round is lost once the death clip has played.
TEST_F(HeavyRaceSceneTest, RidingIntoAWreckKillsTheRiderAndLosesTheRound) {
    race("heavyBike");
    clearOthers(0);
    GameObject* wreck = world().find("wreck0");
    ASSERT_NE(wreck, nullptr);
    const Vec3 at = wreck->transform().position();
    rider->transform().setPosition({at.x, rider->transform().position().y, at.z - 10});
    body(*rider).setVelocity({0, 0, 20});
    for (int i = 0; i < 120 && !T::isdead; ++i) frames(1);
    ASSERT_TRUE(T::isdead);
    for (int i = 0; i < 600 && !showing("RaceOverPanel"); ++i) frames(1);
    EXPECT_TRUE(showing("RaceOverPanel"));
    EXPECT_EQ(graphicsStyle::gameMode, runstate::kGameOver);
}

// A rival's push never lets up: the wind gives it a top speed, which a ramp (whose rules
// clear the body's own drag as the rival lands) does not take away.
TEST_F(HeavyRaceSceneTest, RivalsTopOutBelowTheRidersCruiseEvenAfterARamp) {
    race("heavyBikeEnvoirment");
    GameObject* r = rival(5);
    const float rampEnd = world().find("flyoverend")->transform().position().z;
    float fastest = 0;
    for (int i = 0; i < 60 * 90 && r->transform().position().z < rampEnd + 600; ++i) {
        rider->transform().setPosition(r->transform().position() + Vec3{0, 0, -60});  // out of its pacing
        frames(1);
        fastest = std::max(fastest, body(*r).velocity().z);
    }
    ASSERT_GT(r->transform().position().z, rampEnd + 600) << "it rode over the first ramp and on";
    EXPECT_GT(fastest, 55.0f);
    EXPECT_LT(fastest, 75.0f) << "round 1's field tops out under the rider's 80";
}

// Both result cards of a round carry the replay row.
TEST_F(HeavyRaceSceneTest, TheRoundsResultCardsCarryWatchAndSaveReplay) {
    const struct {
        float rivalGap;
        const char* card;
    } cases[] = {{-5, "RaceLapClearPanel"}, {50, "RaceOverPanel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        raceLevel("heavyBike", 1, 2, c.rivalGap);
        handleArrow::start = true;
        step();
        body(*rider).setVelocity({0, 0, 20});
        for (int i = 0; i < 900 && !showing(c.card); ++i) frames(1);
        ASSERT_TRUE(showing(c.card));
        EXPECT_TRUE(showing(std::string(c.card) + scenes::kWatchReplaySuffix));
        EXPECT_TRUE(showing(std::string(c.card) + scenes::kSaveReplaySuffix));
    }
}

}  // namespace
}  // namespace kr::test
