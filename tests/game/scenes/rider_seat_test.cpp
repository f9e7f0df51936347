// The rider seats in every scene of the build list, loaded by name on the game's own
// engine: each scene seats the endless and race family it is built for, every value of
// a seat is its own family's (the seats are built field by field, where two flags of
// the same type swap silently), and a seat without a rider is not riding.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "endless/endlessTallguyControl.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeControl.h"
#include "game/fixtures/game_modules.h"
#include "race/PlayerControl.h"
#include "race/newEnvPlayercontrol.h"
#include "race/race_seat.h"
#include "race/tallguyControls.h"
#include "state/object_names.h"
#include "state/scene_names.h"
#include "support/harness.h"

namespace kr::test {
namespace {

namespace en = kr::endless;
namespace rc = kr::race;

// Fixture for the seat tests. SetUp runs the base first and only then passes engine_ to
// useGameEngine, so each test body starts with the game's engine in place; load then swaps scenes
// on it as often as a test needs.
class RiderSeatTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useGameEngine(engine_);
    }
    // Returns void because ASSERT_GE needs it. A failed assert leaves only this function, so
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void load(const std::string& scene) {
        int i = eng().scenes().indexOf(scene);
        // A negative index means the name is not in the build list; stopping here keeps it from
        // reaching loadNow.
        ASSERT_GE(i, 0) << scene;
        eng().scenes().loadNow(i);
        frames(1);
    }
};

// One expected row per scene. The two flags are demands in one direction only: true requires a
// rider, while false leaves open whether the player carries one.
struct SceneSeats {
    const char* scene;
    en::Family endless;
    rc::Family race;
    bool lightEndlessRider;  // the player carries endlessmodeControl
    bool lightRaceRider;     // the player carries PlayerControl
};

TEST_F(RiderSeatTest, EachSceneSeatsItsOwnFamiliesAndTheRiderOnThePlayer) {
    using E = en::Family;
    using R = rc::Family;
    // A scene that belongs to neither mode still expects Light for both, as kStartup does, and no
    // row is Heavy in both. kSceneNewEnv expects race family Light too; R::NewEnv is never a
    // scene's family here.
    const SceneSeats cases[] = {
        {scenes::kStartup, E::Light, R::Light, false, false},
        {scenes::kMainMenu, E::Light, R::Light, false, false},
        {scenes::kGarage, E::Light, R::Light, false, false},
        {scenes::kEndlessMode, E::Light, R::Light, true, false},
        {scenes::kKnockout, E::Light, R::Light, true, false},
        {scenes::kHeavybikeGame, E::Heavy, R::Light, false, false},
        {scenes::kHeavybikeGameNew, E::Heavy, R::Light, false, false},
        {scenes::kScene, E::Light, R::Light, false, true},
        {scenes::kSceneNewEnv, E::Light, R::Light, false, true},
        {scenes::kHeavyBike, E::Light, R::Heavy, false, false},
        {scenes::kHeavyBikeEnvoirment, E::Light, R::Heavy, false, false},
    };
    // Compares counts only: with these 11 rows, a twelfth scene in the build list fails here until
    // it gets a row. A row whose name is not in the list fails later, in load.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(eng().scenes().sceneCount()))
        << "a scene of the build list is missing";
    for (const SceneSeats& c : cases) {
        SCOPED_TRACE(c.scene);
        // Going on after a failed load would check this row against the scene of the row before.
        ASSERT_NO_FATAL_FAILURE(load(c.scene));
        // May be null in a scene without a player; the lookups below guard for that, and the seat
        // must then have no rider.
        GameObject* player = findWithTag(tags::kPlayer);
        const en::Seat endless = en::seat(player);
        EXPECT_EQ(endless.family, c.endless);
        EXPECT_EQ(en::sceneFamily(), c.endless);
        const rc::Seat race = rc::seat(player);
        EXPECT_EQ(race.family, c.race);
        EXPECT_EQ(rc::sceneFamily(), c.race);
        // The rider is the family's controller on the player, whenever the player has one.
        Component* endlessRider = en::controllerOn(c.endless, player);
        // Compares controllers by address, with null standing for no rider, so two nulls agree.
        // That lets scenes without a rider pass through the same check.
        EXPECT_EQ(endless.rider ? &endless.rider->controller : nullptr, endlessRider);
        // The equality above also holds when both sides are null; this makes sure the scenes that
        // need a rider really have one.
        if (c.lightEndlessRider) {
            EXPECT_NE(endlessRider, nullptr) << "the light endless scenes seat their rider";
        }
        Component* raceRider = nullptr;
        // The expected rider is looked up by component type, independently of the seat. Any family
        // other than these two would leave raceRider null, so a new family in the table needs its
        // own line here.
        if (player && c.race == R::Light) raceRider = player->getComponent<PlayerControl>();
        if (player && c.race == R::Heavy) raceRider = player->getComponent<tallguyControls>();
        EXPECT_EQ(race.rider ? &race.rider->controller : nullptr, raceRider);
        if (c.lightRaceRider) {
            EXPECT_NE(raceRider, nullptr) << "the light race scenes seat their rider";
        }
    }
}

TEST_F(RiderSeatTest, TheSeatFollowsTheControllerAsItComesAndGoes) {
    // Seats are asked for many times a frame, and the rider found on the player is kept
    // between asks: it must still be the controller the player carries now.
    ASSERT_NO_FATAL_FAILURE(load(scenes::kEndlessMode));
    GameObject* player = findWithTag(tags::kPlayer);
    ASSERT_NE(player, nullptr);
    // Asks for a fresh seat on every call, so a result kept from an earlier ask would show up as a
    // mismatch. Passing nullptr checks that nobody is seated.
    auto riderIs = [&](const Component* c) {
        const en::Seat s = en::seat(player);
        return (s.rider ? &s.rider->controller : nullptr) == c;
    };
    auto* first = player->getComponent<endlessmodeControl>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(riderIs(first));
    world().destroy(first);
    // The empty seat is expected once a frame has run after destroy, not straight after the call.
    frames(1);
    EXPECT_TRUE(riderIs(nullptr));
    // Here no frame runs in between: the new controller must be seated at the very next ask.
    auto* second = player->addComponent<endlessmodeControl>();
    EXPECT_TRUE(riderIs(second));
    // Another object without one seats nobody, and the player seats its own again.
    GameObject* other = world().create("other");
    // Asking for another object between two asks for the player shows that a kept rider is not
    // handed to the wrong object.
    EXPECT_FALSE(en::seat(other).rider);
    EXPECT_TRUE(riderIs(second));
}

// Each row: a value of the seat, and where it lives in the light and in the heavy family.
template <class Seat>
struct Field {
    const char* name;
    // Gives the address the seat's member refers to. Addresses are compared, not values, since two
    // swapped flags that are both false would look equal by value.
    std::function<const void*(const Seat&)> of;
    const void* light;
    const void* heavy;
};

TEST_F(RiderSeatTest, EveryEndlessValueIsItsOwnFamilys) {
    using L = endlessmodeControl;
    using H = endlessTallguyControl;
    using S = en::Seat;
    // Names can differ between seat and families: blowLatch is soundOnce in the light one and
    // hitOnce in the heavy one. If isFire and camOn were swapped while building the light seat,
    // isFire would yield &L::camOn and fail its row.
    const Field<S> fields[] = {
        {"startGame", [](const S& s) { return &s.startGame; }, &L::startGame, &H::startGame},
        {"isdead", [](const S& s) { return &s.isdead; }, &L::isdead, &H::isdead},
        {"isFire", [](const S& s) { return &s.isFire; }, &L::isFire, &H::isFire},
        {"camOn", [](const S& s) { return &s.camOn; }, &L::camOn, &H::camOn},
        {"moveBackwords", [](const S& s) { return &s.moveBackwords; }, &L::moveBackwords, &H::moveBackwords},
        {"score", [](const S& s) { return &s.score; }, &L::score, &H::score},
        {"newScore", [](const S& s) { return &s.newScore; }, &L::newScore, &H::newscore},
        {"cash", [](const S& s) { return &s.cash; }, &L::cash, &H::cash},
        {"high", [](const S& s) { return &s.high; }, &L::high, &H::high},
        {"counter", [](const S& s) { return &s.counter; }, &L::counter, &H::counter},
        {"distance", [](const S& s) { return &s.distance; }, &L::distance, &H::distance},
        {"triggerDistance", [](const S& s) { return &s.triggerDistance; }, &L::triggerDistance, &H::triggerDistance},
        {"Playerattackcount", [](const S& s) { return &s.Playerattackcount; }, &L::Playerattackcount,
         &H::Playerattackcount},
        {"crashCount", [](const S& s) { return &s.crashCount; }, &L::crashCount, &H::crashCount},
        {"carHitCount", [](const S& s) { return &s.carHitCount; }, &L::carHitCount, &H::carHitCount},
        {"stunts", [](const S& s) { return &s.stunts; }, &L::stuntCount, &H::stuntcounter},
        {"scoreOnce", [](const S& s) { return &s.scoreOnce; }, &L::scoreOnce, &H::scoreOnce},
        {"blowLatch", [](const S& s) { return &s.blowLatch; }, &L::soundOnce, &H::hitOnce},
        {"rivalOnLeft", [](const S& s) { return &s.rivalOnLeft; }, &L::rivalOnLeft, &H::rivalOnLeft},
        {"rivalOnRight", [](const S& s) { return &s.rivalOnRight; }, &L::rivalOnRight, &H::rivalOnRight},
    };
    // Seats asked for by family alone, with no scene loaded and no player given.
    const S light = en::seat(en::Family::Light), heavy = en::seat(en::Family::Heavy);
    for (const auto& f : fields) {
        EXPECT_EQ(f.of(light), f.light) << f.name;
        EXPECT_EQ(f.of(heavy), f.heavy) << f.name;
    }
}

TEST_F(RiderSeatTest, EveryRaceValueIsItsOwnFamilys) {
    using L = PlayerControl;
    using H = tallguyControls;
    using N = newEnvPlayercontrol;
    using S = rc::Seat;
    // Wraps the two-family Field and adds the address for the third race family.
    struct Row {
        Field<S> field;
        const void* newEnv;
    };
    // Most rows take the address of a seat member. The last two return the member itself, because
    // it is a pointer that can be null; adding & there would give an address inside the seat,
    // which matches nothing.
    const Row rows[] = {
        {{"startGame", [](const S& s) { return &s.startGame; }, &L::startGame, &H::startGame}, &N::startGame},
        {{"isdead", [](const S& s) { return &s.isdead; }, &L::isdead, &H::isdead}, &N::isdead},
        {{"isReversing", [](const S& s) { return &s.isReversing; }, &L::isReversing, &H::isReversing}, &N::isReversing},
        {{"score", [](const S& s) { return &s.score; }, &L::score, &H::score}, &N::score},
        {{"cash", [](const S& s) { return &s.cash; }, &L::cash, &H::cash}, &N::cash},
        {{"high", [](const S& s) { return &s.high; }, &L::high, &H::high}, &N::high},
        {{"distance", [](const S& s) { return &s.distance; }, &L::distance, &H::distance}, &N::distance},
        {{"scoreOnce", [](const S& s) { return &s.scoreOnce; }, &L::scoreOnce, &H::scoreOnce}, &N::scoreOnce},
        {{"hitBonus", [](const S& s) { return &s.hitBonus; }, &L::soundOnce, &H::playAnimationOnce},
         &N::playAnimationOnce},
        {{"rivalOnLeft", [](const S& s) { return &s.rivalOnLeft; }, &L::rivalOnLeft, &H::rivalOnLeft}, &N::rivalOnLeft},
        {{"rivalOnRight", [](const S& s) { return &s.rivalOnRight; }, &L::rivalOnRight, &H::rivalOnRight},
         &N::rivalOnRight},
        {{"audioSource", [](const S& s) { return &s.audioSource; }, &L::audioSource, &H::audioSource}, &N::audioSource},
        // The light rider keeps these two per instance: without a rider there are none.
        {{"lapCompletebool", [](const S& s) { return s.lapCompletebool; }, nullptr, &H::lapCompletebool},
         &N::lapCompletebool},
        {{"boostbool", [](const S& s) { return s.boostbool; }, nullptr, &H::boostbool}, &N::boostbool},
    };
    const S light = rc::seat(rc::Family::Light), heavy = rc::seat(rc::Family::Heavy),
            newEnv = rc::seat(rc::Family::NewEnv);
    // Each row is checked against all three families, so a value borrowed from another family
    // fails under its field name.
    for (const Row& r : rows) {
        EXPECT_EQ(r.field.of(light), r.field.light) << r.field.name;
        EXPECT_EQ(r.field.of(heavy), r.field.heavy) << r.field.name;
        EXPECT_EQ(r.field.of(newEnv), r.newEnv) << r.field.name;
    }
}

// Started and alive, but nobody on the seat: not riding, not down, not finished, not attacking.
TEST_F(RiderSeatTest, ASeatWithoutARiderIsNotRiding) {
    for (en::Family f : {en::Family::Light, en::Family::Heavy}) {
        en::Seat s = en::seat(f);
        // Writes through to the family's own static flag, as the address test above shows. With
        // the flags saying started and alive, only the missing rider can make the answers below
        // false.
        s.startGame = true;
        s.isdead = false;
        EXPECT_FALSE(s.rider);
        EXPECT_FALSE(s.started());
        EXPECT_FALSE(s.riding());
        EXPECT_FALSE(s.down() || s.finished() || s.attacking());
    }
    // The race flags are left as they stand; without a rider, neither answer may be true.
    for (rc::Family f : {rc::Family::Light, rc::Family::Heavy, rc::Family::NewEnv}) {
        rc::Seat s = rc::seat(f);
        EXPECT_FALSE(s.rider);
        EXPECT_FALSE(s.down() || s.attacking());
    }
}

}  // namespace
}  // namespace kr::test
