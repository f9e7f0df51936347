// The race-track builders and the knockout field on a small fixture, for what the race
// scenes cannot show: the builder with the component's own default piece count, the
// single-round builder (no race scene uses it), an empty template slot, and the field for
// every stored round. Each round's road and field in the race scenes: race_road_test and
// player_control_scene_test. Piece templates, the three markers and an in-memory store.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/store/progress_store.h"
#include "support/harness.h"
#include "world/ObjectController.h"
#include "world/trackInstantiation.h"
#include "world/tracks.h"

namespace kr::test {
namespace {

// Holds the shared world for the builder tests: a store for the round, four piece templates and
// the three markers. A test stores the round, attaches a builder, fills its Track slots, runs one
// frame and then reads back the clones and marker positions.
class RaceTrackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = &eng().addModule(std::make_unique<ProgressStore>());
        // The templates keep their bare names, so placed(), which matches only names ending in
        // "(Clone)", does not count them.
        for (int i = 0; i < 4; ++i) pieces[i] = world().createTemplate("piece" + std::to_string(i));
        finalLap = world().create("finalLap");
        lapComplete = world().create("lapComplete");
        snow = world().create("snowEnterance");
    }
    // Copies of the piece templates, by template index, with their z.
    std::vector<std::pair<int, float>> placed() {
        std::vector<std::pair<int, float>> out;
        for (int i = 0; i < 4; ++i)
            for (GameObject* go : world().objects())
                if (go->name() == "piece" + std::to_string(i) + "(Clone)")
                    out.push_back({i, go->transform().position().z});
        // Sorting by z turns the search order, which goes by template index, into the order along
        // the road, so got[0] is the nearest piece.
        std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return out;
    }
    // The Track slots are left to the caller, which must fill them before the first frames() call,
    // since the tests look for the pieces after that frame.
    template <class T>
    T* builder() {
        GameObject* go = world().create("Track");
        T* t = go->addComponent<T>();
        t->finalLap = finalLap;
        t->lapComplete = lapComplete;
        t->snowEnterance = snow;
        return t;
    }
    // The engine owns the store; this is a borrowed pointer. SetUp assigns it and the object
    // pointers afresh, so a test that calls TearDown and SetUp itself must not keep earlier ones.
    ProgressStore* store = nullptr;
    GameObject* pieces[4] = {};
    GameObject *finalLap = nullptr, *lapComplete = nullptr, *snow = nullptr;
};

TEST_F(RaceTrackTest, ARoundOutsideOneToFivePlacesNoMarkersAndOnlyTheScenesPieces) {
    for (int round : {0, 6}) {
        SCOPED_TRACE(round);
        TearDown();
        SetUp();
        store->setInt("KnockOutLevel", round);
        // A position away from the origin shows that the marker was left alone, not merely set to
        // zero.
        finalLap->transform().setPosition({1, 2, 3});
        auto* t = builder<trackInstantiation>();
        for (int i = 0; i < 3; ++i) t->Track[static_cast<size_t>(i)] = pieces[i];
        frames(1);
        EXPECT_TRUE(placed().empty());
        EXPECT_NEAR(distance(finalLap->transform().position(), {1, 2, 3}), 0, 1e-5f);
    }
    // This goes on in the world of the round 6 pass, where nothing was placed, so both clones
    // counted below come from the second builder.
    store->setInt("KnockOutLevel", 6);
    auto* t = builder<trackInstantiation>();
    for (int i = 0; i < 3; ++i) t->Track[static_cast<size_t>(i)] = pieces[i];
    t->tracks = 2;  // as the scene sets it
    frames(1);
    EXPECT_EQ(placed().size(), 2u);
}

TEST_F(RaceTrackTest, TheSingleRoundTrackLaysAMiddlePieceThenTheClosingOne) {
    std::set<int> middles;
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        // Each pass has its own fixed seed, 1 to 8, set before the frame that lays the pieces, so
        // the draws are repeatable.
        eng().random().reseed(static_cast<uint64_t>(seed) + 1);
        store->setInt("KnockOutLevel", 4);  // read and ignored
        auto* t = builder<tracks>();
        for (int i = 0; i < 4; ++i) t->Track[static_cast<size_t>(i)] = pieces[i];
        frames(1);
        auto got = placed();
        ASSERT_EQ(got.size(), 2u);
        // With the closing piece in slot 0, an index of 1 or more means a middle piece. The first
        // lies one length along, at about 1096.05, and the closing one two lengths along, at about
        // 2156.85.
        EXPECT_GE(got[0].first, 1);
        EXPECT_NEAR(got[0].second, 35.25512f + 1060.797f, 0.01f);
        EXPECT_EQ(got[1].first, 0);
        EXPECT_NEAR(got[1].second, 35.25512f + 2 * 1060.797f, 0.01f);
        EXPECT_NEAR(got[1].second, 35.25512f + 2 * 1060.797f, 0.01f);
        ASSERT_TRUE(t->trackName);
        EXPECT_EQ(t->trackName->name(), "piece0(Clone)");
        // The stored 4 must not show up here: the level stays 1.
        EXPECT_EQ(t->level, 1);
        EXPECT_EQ(t->totaltracks, 1);
        EXPECT_NEAR(distance(lapComplete->transform().position(), {2.458419f, -0.8151281f, 3241.802f}), 0, 1e-3f);
        EXPECT_NEAR(distance(finalLap->transform().position(), {2.46643f, 0, 3219.242f}), 0, 1e-3f);
        EXPECT_NEAR(distance(snow->transform().position(), {24.14043f, 15.27667f, 3594.27f}), 0, 1e-3f);
        middles.insert(got[0].first);
    }
    EXPECT_GT(middles.size(), 1u) << "the middle piece is random among 1..3";
    EXPECT_TRUE(tracks::closingSlot(0) && tracks::closingSlot(6) && !tracks::closingSlot(-1) &&
                !tracks::closingSlot(1));
}

TEST_F(RaceTrackTest, AMissingPieceTemplateLeavesAGapAndSaysSo) {
    store->setInt("KnockOutLevel", 1);
    auto* t = builder<trackInstantiation>();
    t->Track[0] = pieces[0];  // 1 and 2 empty
    frames(1);
    EXPECT_LT(placed().size(), 6u);
    // The end point moves on by eight full lengths, to about 5654.47, whether or not a slot had a
    // piece to copy.
    EXPECT_NEAR(t->endPoint, 543.4663f + 8 * 638.875f, 0.05f) << "the gap keeps its length";
    // One message is expected although two slots are empty.
    EXPECT_EQ(logCount("piece template slot empty"), 1);
}

TEST_F(RaceTrackTest, LaterKnockoutRoundsRaceFewerRivals) {
    for (int round = 0; round <= 6; ++round) {
        SCOPED_TRACE(round);
        TearDown();
        SetUp();
        store->setInt("KnockOutLevel", round);
        GameObject* go = world().create("ObjectController");
        auto* oc = go->addComponent<ObjectController>();
        GameObject* bikes[5];
        // Pointers to the component's own members let the loop fill five separately named fields.
        Ref<GameObject>* slots[5] = {&oc->bike1, &oc->bike2, &oc->bike3, &oc->bike4, &oc->bike5};
        for (int i = 0; i < 5; ++i) {
            bikes[i] = world().create("bike" + std::to_string(i + 1));
            *slots[i] = bikes[i];
        }
        frames(1);
        // Rounds 0 and 1 give 5 rivals, 2 gives 4, 3 gives 3, 4 gives 2, and 5 and 6 give 1.
        const int racing = round <= 1 ? 5 : round >= 5 ? 1 : 6 - round;
        // The lowest-numbered bikes stay: in round 4, bike1 and bike2 are active and the other
        // three are not.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(bikes[i]->activeSelf(), i < racing) << "bike" << i + 1;
        EXPECT_EQ(oc->level, round);
    }
}

}  // namespace
}  // namespace kr::test
