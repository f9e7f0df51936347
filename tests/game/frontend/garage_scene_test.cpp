// The garage "bikeSelectLevel 2" as the game builds it: skins paged with the arrows and
// stored, the first-run set-up, the mode page with its locks, the objective page, the
// briefing's held load, and the hand-over that the run scene paints its bike with. Every
// press goes through the input model onto the retained-UI buttons.
#include <gtest/gtest.h>

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "frontend/bikeSelection.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "scenes/prefabs/garage_panels.h"
#include "scenes/prefabs/main_menu.h"
#include "state/object_names.h"
#include "state/race_notes.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr {
namespace {

namespace keys = kr::keys;

// Shared steps for the garage tests. Presses go in through key() or the inherited tap(), and
// results are read back from the stored keys, the painted textures and the UI. The store, the
// static members of bikeSelection and the advert log are not part of the scene, so what one visit
// leaves there can reach the next enterGarage() in the same test; several tests rely on that, and
// others reset it by hand.
class GarageSceneTest : public test::EndlessSceneTest {
protected:
    void SetUp() override { EndlessSceneTest::SetUp(); }
    // Loads the scene at once and runs two frames so that its scripts have started before anything
    // is read. Calling it again makes a new visit: whatever a test wants the garage to find must
    // be in the store before the call, not after it.
    void enterGarage() {
        eng().scenes().loadNow(eng().scenes().indexOf(scenes::kGarage));
        frames(2);
        ASSERT_NE(garage(), nullptr);
    }
    // Looked up afresh on each call, because every scene load builds a new bikeSelection. Keeping
    // the pointer across a second enterGarage() or a finished waitForScene() would leave it
    // pointing at the garage that was left.
    bikeSelection* garage() { return world().findObjectOfType<bikeSelection>(); }
    // The texture on a part of the object `model` (found also when inactive).
    std::string textureOf(const std::string& model, const char* part) {
        GameObject* m = named(model);
        // A missing model, part or renderer comes back as text in angle brackets instead of a
        // crash, so a failed comparison prints which link of the chain was absent.
        if (!m) return "<no " + model + ">";
        Transform* t = m->transform().find(part);
        auto* r = t ? t->gameObject().getComponent<MeshRenderer>() : nullptr;
        return r ? r->material.texture : "<no renderer>";
    }
    // This and shownRider() read the light bike's model on the stand. The heavy one is a separate
    // object with its own part names, so tests of it call textureOf("heavyBike", ...) themselves.
    std::string shownBike() { return textureOf("harleyBike", names::kBikeBody); }
    std::string shownRider() { return textureOf("harleyBike", names::kBikerFat); }
    // An element counts as showing when the UI can give it a centre on screen; the optional is
    // empty otherwise. It therefore tests what a player could press, not merely whether the object
    // exists.
    bool showing(const std::string& object) { return ui(eng()).elementCentre(object).has_value(); }
    // Press and release each get a frame of their own, so the UI sees the key go down and then up.
    // Without the second frame, pressing the same key again straight away, as the four downs on
    // the mode page do, might not count as a new press.
    void key(const std::string& k) {
        input(eng()).pressKey(k);
        frames(1);
        input(eng()).releaseKey(k);
        frames(1);
    }
    std::string focusedButton() {
        const UiButton* f = ui(eng()).focus().focused();
        return f ? f->gameObject().name() : "<none>";
    }
    std::string textOf(const std::string& object) {
        GameObject* go = named(object);
        const UiText* t = go ? go->getComponent<UiText>() : nullptr;
        return t ? t->text : "<no text " + object + ">";
    }
    // Runs one frame at a time and stops as soon as the scene is active, so maxFrames is a limit
    // and not a fixed wait. A small limit turns it into a timing check: with 1, the load must
    // finish in the very next frame. The assertion after the loop is what reports a limit that ran
    // out.
    void waitForScene(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && eng().scenes().activeName() != name; ++i) frames(1);
        ASSERT_EQ(eng().scenes().activeName(), name);
    }
};

// The arrow moves are static functions from a position to the next position and the number to
// store, so they are checked here without an engine or a scene. The scene test of the arrows then
// checks that buttons, store and textures follow them.
TEST(GarageArrows, PositionsAndStoredNumbersFollowTheTables) {
    // position before -> {position after, number stored (0: none)}
    struct Case {
        bikeSelection::ArrowMove (*move)(int);
        const char* arrow;
        int before, after, stored;
    };
    // Position and stored number part ways at the ends. Rider next goes 9 -> 10 but stores 2, then
    // 10 -> 1 and stores 1; rider back from 1 goes to 9 and stores 0, meaning nothing is written.
    // Bike next goes 5 -> 6 and stores 1, then 6 -> 1 and stores 1 again, while bike back from 1
    // jumps to 5 and never visits 6.
    const Case cases[] = {
        {bikeSelection::riderNextMove, "rider next", 1, 2, 2},  {bikeSelection::riderNextMove, "rider next", 8, 9, 9},
        {bikeSelection::riderNextMove, "rider next", 9, 10, 2}, {bikeSelection::riderNextMove, "rider next", 10, 1, 1},
        {bikeSelection::riderBackMove, "rider back", 1, 9, 0},  {bikeSelection::riderBackMove, "rider back", 2, 1, 1},
        {bikeSelection::riderBackMove, "rider back", 10, 9, 9}, {bikeSelection::bikeNextMove, "bike next", 1, 2, 2},
        {bikeSelection::bikeNextMove, "bike next", 4, 5, 5},    {bikeSelection::bikeNextMove, "bike next", 5, 6, 1},
        {bikeSelection::bikeNextMove, "bike next", 6, 1, 1},    {bikeSelection::bikeBackMove, "bike back", 1, 5, 5},
        {bikeSelection::bikeBackMove, "bike back", 2, 1, 1},    {bikeSelection::bikeBackMove, "bike back", 6, 5, 5},
    };
    for (const Case& c : cases) {
        bikeSelection::ArrowMove m = c.move(c.before);
        EXPECT_EQ(m.position, c.after) << c.arrow << " from " << c.before;
        EXPECT_EQ(m.stored, c.stored) << c.arrow << " from " << c.before;
    }
}

TEST_F(GarageSceneTest, FirstVisitStoresTheDefaultsAndLaterVisitsShowWhatIsStored) {
    enterGarage();
    EXPECT_EQ(st().getInt(keys::kHarleybike), 1);
    EXPECT_EQ(st().getInt(keys::kHarleybikerfat), 1);
    EXPECT_EQ(st().getString(keys::kFirstTime), keys::kFalse);
    EXPECT_EQ(shownBike(), "bike_t1");
    EXPECT_EQ(shownRider(), "biker_t03");
    EXPECT_TRUE(showing(scenes::kRiderNextButton));
    EXPECT_FALSE(showing(scenes::kTimeModeButton)) << "the mode page opens only on request";

    // A later visit paints from the store; rider numbers 6 and 7 differ between the riders.
    st().setInt(keys::kHarleybike, 3);
    // Both numbers are stored before the visit because the stand is painted on entry. The arrows
    // do not start from them: with bike 3 stored the position is still 1, so the first press of
    // bike next would store 2, not 4.
    st().setInt(keys::kHarleybikerfat, 6);
    enterGarage();
    EXPECT_EQ(shownBike(), "bike_t3");
    EXPECT_EQ(shownRider(), "biker_t09");
    EXPECT_EQ(st().getInt(keys::kHarleybike), 3) << "only the very first visit writes the defaults";
    EXPECT_EQ(garage()->skinCount, 1) << "arrow positions start at 1 on every visit";

    // A number outside the table leaves the model's texture in place.
    st().setInt(keys::kHarleybike, 9);
    enterGarage();
    EXPECT_EQ(shownBike(), "");
}

TEST_F(GarageSceneTest, TheSoundSwitchDecidesWhetherTheGarageTunePlays) {
    for (int soundOff : {0, 1}) {
        SCOPED_TRACE(soundOff);
        // Set before entering, since the garage acts on the switch as it starts. Switched off,
        // three things must agree: the tune is not playing, the overall volume is 0 and the static
        // audioSource stays empty.
        st().setInt(keys::kSoundOff, soundOff);
        enterGarage();
        auto* tune = named("garageMusic")->getComponent<AudioSource>();
        EXPECT_EQ(tune->isPlaying(), soundOff == 0);
        EXPECT_EQ(audio(eng()).volume(), soundOff == 0 ? 1.0f : 0.0f);
        EXPECT_EQ(bikeSelection::audioSource.get() != nullptr, soundOff == 0);
        // The static handle is not tied to one visit. Emptying it here makes the second pass,
        // which expects null, speak for its own visit and not for the one that set the handle
        // before it.
        bikeSelection::audioSource = {};
    }
}

TEST_F(GarageSceneTest, ArrowsPageTheSkinsStoreThemAndShowThemOnTheStand) {
    enterGarage();
    // Ten presses from position 1 go through positions 2 to 10 and back to 1. The ninth reaches
    // position 10, which stores 2 and so shows biker_t05 a second time; the tenth stores 1 and
    // shows biker_t03, the texture of a first visit.
    const char* riders[] = {"biker_t05", "biker_t02", "biker_t06", "biker_t07", "biker_t09",
                            "biker_t08", "biker_t04", "biker_t01", "biker_t05", "biker_t03"};
    const int stored[] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 1};
    for (int i = 0; i < 10; ++i) {
        tap(scenes::kRiderNextButton);
        EXPECT_EQ(st().getInt(keys::kHarleybikerfat), stored[i]) << "press " << i + 1;
        EXPECT_EQ(shownRider(), riders[i]) << "press " << i + 1;
    }
    EXPECT_EQ(adverts().count("ADShowNative", "101"), 10) << "each arrow press tells the advert service";

    // Back from position 1 moves to 9 and stores nothing; the next back stores 8.
    tap(scenes::kRiderBackButton);
    EXPECT_EQ(st().getInt(keys::kHarleybikerfat), 1);
    EXPECT_EQ(shownRider(), "biker_t03");
    tap(scenes::kRiderBackButton);
    EXPECT_EQ(st().getInt(keys::kHarleybikerfat), 8);
    EXPECT_EQ(shownRider(), "biker_t04");

    // Bike forward from 5 shows skin 1 twice in a row; back from 1 jumps to 5.
    const char* bikes[] = {"bike_t2", "bike_t3", "bike_t4", "bike_t5", "bike_t1", "bike_t1", "bike_t2"};
    for (const char* b : bikes) {
        tap(scenes::kBikeNextButton);
        EXPECT_EQ(shownBike(), b);
    }
    // The seven presses above ran through positions 2, 3, 4, 5, 6, 1 and 2. The first back
    // therefore goes 2 -> 1 and stores 1, and the second goes 1 -> 5 and stores 5, which is what
    // the next two checks read.
    tap(scenes::kBikeBackButton);
    tap(scenes::kBikeBackButton);
    EXPECT_EQ(st().getInt(keys::kHarleybike), 5);
    EXPECT_EQ(shownBike(), "bike_t5");
    EXPECT_EQ(st().getInt(keys::kHeavybike), 0) << "the light model's arrows never touch the heavy keys";
}

TEST_F(GarageSceneTest, TimeRunHandsTheShowcaseTexturesToTheRunScene) {
    enterGarage();
    // One press of each arrow moves both skins off the first-visit pair, bike_t1 and biker_t03, to
    // bike_t2 and biker_t05. A hand-over that ignored the choice and passed on the defaults would
    // then show up in the checks below.
    tap(scenes::kBikeNextButton);
    tap(scenes::kRiderNextButton);
    tap(scenes::kGarageGoButton);
    EXPECT_TRUE(showing(scenes::kTimeModeButton));
    EXPECT_FALSE(showing(scenes::kRiderNextButton)) << "the arrows go while the mode page is open";
    tap(scenes::kTimeModeButton);
    // The time run is marked by 1 under kLevels; an endless run and the objective page write 0.
    // The texture names travel in the store as well, so the run scene needs nothing from the
    // garage object, which is gone by then.
    EXPECT_EQ(st().getInt(keys::kLevels), 1);
    EXPECT_EQ(st().getString(keys::kBikeMesh), "bike_t2");
    EXPECT_EQ(st().getString(keys::kBikerMesh), "biker_t05");
    EXPECT_EQ(st().getInt(keys::kScore), 0);
    EXPECT_EQ(eng().scenes().activeName(), scenes::kGarage) << "the load runs behind the loading bar";
    // The hand-over has landed, so nothing holds the run back: it starts in the next frame.
    waitForScene(scenes::kEndlessMode, 1);
    frames(2);
    EXPECT_EQ(textureOf(names::kPlayerBike, names::kBikeBody), "bike_t2") << "the run paints the chosen bike";
    EXPECT_EQ(textureOf(names::kPlayerBike, names::kBikerFat), "biker_t05");
    // The scheme shows its own colours, not tinted by the stock paint under it.
    Transform* body = named(names::kPlayerBike)->transform().find(names::kBikeBody);
    // find() gives null when the part is missing, and the next statement dereferences the result,
    // so the test has to stop here in that case. A material colour of 1, 1, 1 multiplies the
    // texture by one and leaves its colours as they are.
    ASSERT_NE(body, nullptr);
    const Color c = body->gameObject().getComponent<MeshRenderer>()->material.color;
    EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1) << c.r << " " << c.g << " " << c.b;
}

TEST_F(GarageSceneTest, EndlessIsLockedUntilTheVideoIsWatchedThenStartsAnEndlessRun) {
    st().setInt(keys::kLevels, 1);  // left by an earlier time run
    enterGarage();
    tap(scenes::kGarageGoButton);
    tap(scenes::kEndlessModeButton);  // the lock cover takes the tap and offers the video
    // The flag and the null load handle together show that the tap never reached the endless
    // button under the cover: no mode was chosen and no load began.
    EXPECT_FALSE(garage()->playBtnClicked);
    EXPECT_EQ(garage()->async, nullptr);
    ASSERT_TRUE(showing(scenes::kUnlockVideoButton));
    tap(scenes::kUnlockVideoButton);
    // The unlock arrives through the advert service and not from the tap itself, so a few frames
    // pass before the store and the covers are read.
    frames(3);
    EXPECT_EQ(st().getInt(keys::kEndlessModeUnLock), 1);
    EXPECT_FALSE(showing(scenes::kUnlockVideoButton));
    EXPECT_FALSE(showing(scenes::kEndlessLockButton));
    tap(scenes::kEndlessModeButton);
    EXPECT_TRUE(garage()->endlessBtnClicked);
    // The test put 1 here before the visit, so reading 0 proves that this tap wrote the key. From
    // an unused store the check would pass even if nothing had been written.
    EXPECT_EQ(st().getInt(keys::kLevels), 0);
    waitForScene(scenes::kEndlessMode);
}

TEST_F(GarageSceneTest, ObjectiveLevelOneBriefsThenLoadsTheMissionAfterFourSeconds) {
    st().setString(keys::kLevelaClear, "true");  // not exactly "True": level 2 stays shut
    enterGarage();
    tap(scenes::kGarageGoButton);
    tap(scenes::kObjectiveModeButton);
    EXPECT_TRUE(showing(scenes::levelButtonName(1)));
    EXPECT_EQ(st().getInt(keys::kLevels), 0) << "the hand-over runs as the objective page opens";
    EXPECT_EQ(st().getString(keys::kBikeMesh), "bike_t1");
    EXPECT_TRUE(showing("Level2Lock"));

    tap(scenes::levelButtonName(2));
    EXPECT_EQ(logCount("level2 locked"), 1);
    EXPECT_EQ(st().getInt(keys::kMission), 0);
    EXPECT_TRUE(showing(scenes::levelButtonName(2))) << "a locked level only logs";

    tap(scenes::levelButtonName(1));
    EXPECT_EQ(st().getInt(keys::kMission), 1);
    EXPECT_TRUE(showing("text1"));
    EXPECT_FALSE(showing("text2"));
    EXPECT_FALSE(showing(scenes::kObjectiveBackButton));
    // Called directly because the Back button is already hidden, as the line above checks, so no
    // tap could reach it. The method must itself refuse once a level is chosen, or the page would
    // change under a briefing that is about to load its scene.
    garage()->BackObjectiveMode();  // ignored once a level is chosen
    EXPECT_FALSE(garage()->objectiveMode);
    EXPECT_FALSE(bikeSelection::GameMode);
    // Half a second short of the four-second hold, so the garage must still be active. The 120
    // frames allowed below then cover the rest of the hold and the load.
    seconds(3.5f);
    EXPECT_EQ(eng().scenes().activeName(), scenes::kGarage) << "the briefing holds the load";
    EXPECT_FALSE(showing(scenes::kRiderNextButton)) << "the arrows are gone for the rest of the visit";
    waitForScene(scenes::kKnockout, 120);
    EXPECT_EQ(st().getInt(keys::kMission), 1);
}

TEST_F(GarageSceneTest, BackButtonsReturnPageByPageAndHomeLoadsTheMenu) {
    st().setString(keys::kLevelaClear, keys::kTrue);
    enterGarage();
    tap(scenes::kGarageGoButton);
    tap(scenes::kObjectiveModeButton);
    EXPECT_FALSE(showing("Level2Lock")) << "level 2 opens on exactly \"True\"";
    EXPECT_TRUE(showing("Level3Lock"));
    tap(scenes::kObjectiveBackButton);
    EXPECT_TRUE(showing(scenes::kTimeModeButton));
    // Focus moves to the newly shown page in the frame after the page changes, not during the tap,
    // so it is read one frame later. The keyboard and pad test waits in the same way after each
    // change of page.
    frames(1);
    EXPECT_EQ(focusedButton(), scenes::kObjectiveModeButton) << "keys go on from the button that opened the page";
    EXPECT_EQ(st().getInt(keys::kLevels), 0) << "leaving the objective page keeps the hand-over";
    tap(scenes::kModeBackButton);
    EXPECT_TRUE(showing(scenes::kRiderNextButton));
    EXPECT_FALSE(showing(scenes::kTimeModeButton));
    tap(scenes::kGarageHomeButton);
    frames(1);
    EXPECT_EQ(eng().scenes().activeName(), scenes::kMainMenu);
    EXPECT_EQ(adverts().count("ADShowNative", "106"), 1);
}

TEST_F(GarageSceneTest, KnockoutWaitsForAFinishedTimeRunThenOffersItsTwoRoads) {
    enterGarage();
    tap(scenes::kGarageGoButton);
    EXPECT_TRUE(showing("knockoutLockHint"));
    tap(scenes::kKnockoutButton);
    EXPECT_EQ(logCount("knockout locked"), 1);
    EXPECT_FALSE(showing(scenes::kKnockoutDesertButton));

    // Written while the mode page is already open. One frame is enough for the hint to go, which
    // shows that the garage keeps reading the key during a visit and not only on entry.
    st().setString(keys::kKnockoutunlock, keys::kTrue);
    frames(1);
    EXPECT_FALSE(showing("knockoutLockHint"));
    tap(scenes::kKnockoutButton);
    EXPECT_TRUE(showing(scenes::kKnockoutDesertButton));
    EXPECT_TRUE(showing(scenes::kKnockoutCityButton));
    EXPECT_FALSE(showing(scenes::kTimeModeButton)) << "the road choice stands alone";
    EXPECT_FALSE(showing(scenes::kRiderNextButton));
    EXPECT_EQ(garage()->async, nullptr) << "nothing loads before a road is chosen";
    // The light bike's desert line says the bike cannot steer there.
    EXPECT_TRUE(showing("KnockoutDesertButtonLightNote"));
    EXPECT_FALSE(showing("KnockoutDesertButtonHeavyNote"));
    EXPECT_EQ(textOf("KnockoutDesertButtonLightNote"), racenotes::kDesertNoSteering);
    EXPECT_EQ(textOf("KnockoutCityButtonLabel"), "City");

    tap(scenes::kKnockoutBackButton);
    EXPECT_TRUE(showing(scenes::kKnockoutButton)) << "Back returns to the mode page";
    EXPECT_FALSE(showing(scenes::kKnockoutDesertButton));
    tap(scenes::kKnockoutButton);
    tap(scenes::kKnockoutDesertButton);
    // This store has no round in it, so choosing a road writes 1. A round already stored is kept,
    // as the test of all four class and road pairs shows with 3.
    EXPECT_EQ(st().getInt(keys::kKnockOutLevel), 1) << "a store that never raced starts at round 1";
    EXPECT_EQ(st().getString(keys::kBikeMesh), "bike_t1");
    waitForScene(scenes::kScene);
}

// Checks the choice of scene by itself, without an engine: a class and a road together pick one of
// four different scenes. The class None has no scene on any road and must give null, so callers
// can tell that there is nothing to load.
TEST(GarageKnockoutRoads, EachClassHasARaceSceneOnEachRoad) {
    using C = bikeSelection::BikeClass;
    using racenotes::RaceEnv;
    const struct {
        C bike;
        RaceEnv road;
        const char* scene;
    } cases[] = {{C::Light, RaceEnv::Desert, scenes::kScene},
                 {C::Light, RaceEnv::City, scenes::kSceneNewEnv},
                 {C::Heavy, RaceEnv::Desert, scenes::kHeavyBike},
                 {C::Heavy, RaceEnv::City, scenes::kHeavyBikeEnvoirment}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_NE(bikeSelection::knockoutScene(c.bike, c.road), nullptr);
        EXPECT_STREQ(bikeSelection::knockoutScene(c.bike, c.road), c.scene);
    }
    for (RaceEnv road : racenotes::kRaceEnvs) EXPECT_EQ(bikeSelection::knockoutScene(C::None, road), nullptr);
}

// Every class and road through the real garage, by taps: the scene of the class on the
// road loads, and the round it starts in is the stored one.
TEST_F(GarageSceneTest, TheChosenRoadLoadsTheRaceSceneOfTheBikeOnTheStand) {
    // The road's button name does double duty: it is what gets tapped, and with "LightNote" or
    // "HeavyNote" added it names the line beside that button which fits the bike on the stand.
    const struct {
        bool heavy;
        const char* road;
        const char* scene;
    } cases[] = {{false, scenes::kKnockoutDesertButton, scenes::kScene},
                 {false, scenes::kKnockoutCityButton, scenes::kSceneNewEnv},
                 {true, scenes::kKnockoutDesertButton, scenes::kHeavyBike},
                 {true, scenes::kKnockoutCityButton, scenes::kHeavyBikeEnvoirment}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.road) + (c.heavy ? " heavy" : " light"));
        st().setString(keys::kKnockoutunlock, keys::kTrue);
        st().setInt(keys::kKnockOutLevel, 3);
        // bikeCount is static and outlives the race scene, so a heavy pass leaves it at 2. Without
        // this reset the last pass would enter with the heavy bike, the class button would switch
        // 2 back to 1, and the light bike's scene would load instead.
        bikeSelection::bikeCount = 1;  // as the menu's Play leaves it
        enterGarage();
        if (c.heavy) tap(scenes::kBikeClassButton);
        tap(scenes::kGarageGoButton);
        adverts().clearRequests();
        tap(scenes::kKnockoutButton);
        ASSERT_TRUE(showing(c.road));
        EXPECT_TRUE(showing(std::string(c.road) + (c.heavy ? "HeavyNote" : "LightNote")));
        EXPECT_FALSE(showing(std::string(c.road) + (c.heavy ? "LightNote" : "HeavyNote")));
        tap(c.road);
        // Read before waiting for the scene, because the garage object goes away with its scene
        // once the race has loaded.
        EXPECT_EQ(garage()->levelname, c.scene);
        waitForScene(c.scene);
        EXPECT_EQ(st().getInt(keys::kKnockOutLevel), 3) << "a knockout under way carries on at its round";
    }
}

// The road choice without a pointer: keys and the pad move to it, open it, pick a road
// and back out of it.
TEST_F(GarageSceneTest, KeysAndThePadReachTheRoadChoiceAndBackOutOfIt) {
    const struct {
        const char *device, *up, *down, *confirm, *back;
    } cases[] = {{"keyboard", "up", "down", "return", "escape"},
                 {"pad", "gamepad dpad up", "gamepad dpad down", "gamepad a", "gamepad b"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        st().setString(keys::kKnockoutunlock, keys::kTrue);
        enterGarage();
        tap(scenes::kGarageGoButton);
        // Focus starts on the time mode button, the first of the page, and four downs bring it to
        // Back at the bottom. One step up from there is Knockout, so the test covers moving in
        // both directions.
        for (int i = 0; i < 4; ++i) key(c.down);  // the Back button, under Knockout
        ASSERT_EQ(focusedButton(), scenes::kModeBackButton);
        key(c.up);
        ASSERT_EQ(focusedButton(), scenes::kKnockoutButton);
        key(c.confirm);
        ASSERT_TRUE(showing(scenes::kKnockoutDesertButton));
        frames(1);
        EXPECT_EQ(focusedButton(), scenes::kKnockoutDesertButton) << "the page starts on its first road";
        key(c.back);
        EXPECT_TRUE(showing(scenes::kKnockoutButton)) << "back returns to the mode page";
        EXPECT_FALSE(showing(scenes::kKnockoutDesertButton));
        frames(1);
        EXPECT_EQ(focusedButton(), scenes::kKnockoutButton) << "on the button that opened the choice";
        key(c.back);
        EXPECT_TRUE(showing(scenes::kRiderNextButton)) << "and again to the stand";
        // Leaving for the stand forgets the button last used. Coming back from the road choice put
        // focus on Knockout, but opening the mode page again from the stand starts at the time
        // mode button.
        tap(scenes::kGarageGoButton);
        frames(1);
        EXPECT_EQ(focusedButton(), scenes::kTimeModeButton) << "a fresh visit starts on the first run";
        tap(scenes::kKnockoutButton);
        frames(1);
        key(c.down);
        EXPECT_EQ(focusedButton(), scenes::kKnockoutCityButton);
        key(c.confirm);
        waitForScene(scenes::kSceneNewEnv);
    }
}

// ---- the light/heavy bike switch ----

// The heavy bike's races are open: its Knockout asks for the road with the heavy notes and
// no word that they are coming.
TEST_F(GarageSceneTest, AHeavyBikesKnockoutAsksForTheRoadWithNoComingSoonWord) {
    // The checks below describe the open state only, so the test stops here if the constant says
    // otherwise.
    ASSERT_TRUE(racenotes::kHeavyRacesOpen);
    st().setString(keys::kKnockoutunlock, keys::kTrue);
    enterGarage();
    tap(scenes::kBikeClassButton);
    tap(scenes::kGarageGoButton);
    // Drops the requests made while entering and switching, so that the count of 0 below speaks
    // only for the tap on Knockout.
    adverts().clearRequests();
    tap(scenes::kKnockoutButton);
    EXPECT_EQ(adverts().count("ADShowAlert", racenotes::kHeavyRacesSoonEnglish), 0);
    for (const char* road : {scenes::kKnockoutDesertButton, scenes::kKnockoutCityButton}) {
        EXPECT_TRUE(showing(road)) << road;
        EXPECT_TRUE(showing(std::string(road) + "HeavyNote")) << road;
    }
    EXPECT_EQ(garage()->async, nullptr) << "nothing loads before a road is picked";
}

TEST(GarageBikeSwitch, EveryLightModelSwitchesToTheHeavyOneAndEverythingElseToTheLightOne) {
    // Models 1 to 10 split into six light and four heavy; 0, 11 and -1 lie outside and fall back
    // to the light bike. Switching is not its own inverse: from model 3 it gives 2, and from 2 it
    // gives 1, not 3.
    const int light[] = {1, 3, 5, 6, 7, 8}, heavy[] = {2, 4, 9, 10}, none[] = {0, 11, -1};
    for (int m : light) EXPECT_EQ(bikeSelection::switchedModel(m), 2) << m;
    for (int m : heavy) EXPECT_EQ(bikeSelection::switchedModel(m), 1) << m;
    for (int m : none) EXPECT_EQ(bikeSelection::switchedModel(m), 1) << m;
}

TEST_F(GarageSceneTest, TheSwitchShowsTheHeavyBikeWithItsOwnSkinsAndItsTimeRunIsTheHeavyScene) {
    enterGarage();
    tap(scenes::kRiderNextButton);  // light rider skin 2, before the switch
    EXPECT_TRUE(showing("toHeavyLabel"));
    tap(scenes::kBikeClassButton);
    frames(1);
    EXPECT_EQ(bikeSelection::bikeCount, 2);
    EXPECT_TRUE(named("heavyBike")->activeInHierarchy());
    EXPECT_FALSE(named("harleyBike")->activeInHierarchy());
    EXPECT_TRUE(showing("toLightLabel"));
    EXPECT_FALSE(showing("toHeavyLabel"));
    EXPECT_EQ(garage()->skinCount, 1) << "the heavy bike's arrows start again at 1";

    // The heavy bike counts from position 1 with its own keys: one bike press stores 2 and two
    // rider presses store 3. The number is not the one in the texture name, as heavy bike skin 2
    // is crb97-t1 and heavy rider skin 3 is biker_t02.
    tap(scenes::kBikeNextButton);
    tap(scenes::kRiderNextButton);
    tap(scenes::kRiderNextButton);
    EXPECT_EQ(st().getInt(keys::kHeavybike), 2);
    EXPECT_EQ(st().getInt(keys::kHeavybikerslim), 3);
    // Bike 1 comes from the defaults of the first visit and rider 2 from the single press made
    // before the switch, so three presses on the heavy bike have changed neither.
    EXPECT_EQ(st().getInt(keys::kHarleybike), 1) << "the light bike's keys are left alone";
    EXPECT_EQ(st().getInt(keys::kHarleybikerfat), 2);
    EXPECT_EQ(textureOf("heavyBike", names::kBikeCrb), "crb97-t1");
    EXPECT_EQ(textureOf("heavyBike", names::kBikerV3), "biker_t02");

    tap(scenes::kGarageGoButton);
    tap(scenes::kTimeModeButton);
    EXPECT_EQ(st().getString(keys::kBikeMesh), "crb97-t1");
    EXPECT_EQ(st().getString(keys::kBikerMesh), "biker_t02");
    EXPECT_EQ(st().getInt(keys::kLevels), 1);
    // The same time mode button leads to another scene because the heavy bike is on the stand;
    // with the light one it loads kEndlessMode.
    waitForScene(scenes::kHeavybikeGame);
    frames(2);
    // Found by tag, so that the name can be checked as a result and not assumed by the search. The
    // control component and the two named parts then show that the heavy rider and bike were
    // built, these being the parts whose textures were read on the stand.
    GameObject* player = world().findWithTag(tags::kPlayer);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name(), names::kPlayer);
    EXPECT_NE(player->getComponent<endlessTallguyControl>(), nullptr);
    EXPECT_NE(player->transform().find(names::kBikerV3), nullptr);
    EXPECT_NE(player->transform().find(names::kBikeCrb), nullptr);
}

TEST_F(GarageSceneTest, AHeavyObjectiveLoadsTheHeavyMissionSceneAndPlayInTheMenuBringsBackTheLightBike) {
    enterGarage();
    tap(scenes::kBikeClassButton);
    tap(scenes::kGarageGoButton);
    tap(scenes::kObjectiveModeButton);
    EXPECT_EQ(st().getString(keys::kBikeMesh), "crb97-t2")
        << "a heavy skin never chosen hands over the stand's first paint";
    tap(scenes::levelButtonName(1));
    // The heavy bike also has its own scene for mission 1: the light bike's objective run loads
    // kKnockout at this point.
    waitForScene(scenes::kHeavybikeGameNew, 600);

    eng().scenes().loadNow(eng().scenes().indexOf(scenes::kMainMenu));
    frames(2);
    // The visit above left bikeCount at 2, and loading the menu directly does not show whether it
    // changed. Play is the step that puts it back to 1, so the garage opened from here must have
    // the light model active, the heavy one inactive and the switch offering the heavy bike again.
    tap(scenes::menu::kPlayButton);
    waitForScene(scenes::kGarage);
    frames(2);
    EXPECT_EQ(bikeSelection::bikeCount, 1);
    EXPECT_TRUE(named("harleyBike")->activeInHierarchy());
    EXPECT_FALSE(named("heavyBike")->activeInHierarchy());
    EXPECT_TRUE(showing("toHeavyLabel"));
}

}  // namespace
}  // namespace kr
