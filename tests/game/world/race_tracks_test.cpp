// The race-track builders and the knockout field on a small fixture (the race scenes are
// built elsewhere): piece templates, the three markers and an in-memory store.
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

class RaceTrackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = &eng().addModule(std::make_unique<ProgressStore>());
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
                if (go->name == "piece" + std::to_string(i) + "(Clone)") out.push_back({i, go->transform().position().z});
        std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return out;
    }
    template <class T>
    T* builder() {
        GameObject* go = world().create("Track");
        T* t = go->addComponent<T>();
        t->finalLap = finalLap;
        t->lapComplete = lapComplete;
        t->snowEnterance = snow;
        return t;
    }
    ProgressStore* store = nullptr;
    GameObject* pieces[4] = {};
    GameObject *finalLap = nullptr, *lapComplete = nullptr, *snow = nullptr;
};

TEST_F(RaceTrackTest, EachKnockoutRoundLaysItsPiecesAndGates) {
    const struct {
        int round, pieces;
        float finalZ, gateZ, snowZ;
    } table[] = {{1, 6, 5015, 4452.92f, 4875.171f},
                 {2, 9, 6932.5f, 6385.473f, 6807.724f},
                 {3, 12, 8848.5f, 8318.026f, 8740.724f},
                 {4, 15, 10764, 10250.579f, 10672},
                 {5, 18, 12682, 12183.132f, 12605}};
    for (auto& row : table) {
        SCOPED_TRACE(row.round);
        TearDown();  // a fresh engine per round
        SetUp();
        store->setInt("KnockOutLevel", row.round);
        auto* t = builder<trackInstantiation>();
        for (int i = 0; i < 3; ++i) t->Track[static_cast<size_t>(i)] = pieces[i];
        t->Track[3] = pieces[3];  // never chosen
        frames(1);
        auto got = placed();
        ASSERT_EQ(static_cast<int>(got.size()), row.pieces);
        std::set<int> kinds;
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].second, 543.4663f + static_cast<float>(k + 1) * 638.875f, 0.01f) << k;
            EXPECT_LT(got[k].first, 3);
            kinds.insert(got[k].first);
        }
        EXPECT_GT(kinds.size(), 1u) << "pieces are picked at random";
        for (GameObject* go : world().objects())
            if (go->name.find("(Clone)") != std::string::npos) {
                EXPECT_NEAR(go->transform().position().x, 16.58725f, 1e-4f);
                EXPECT_NEAR(go->transform().position().y, 0, 1e-5f);
            }
        EXPECT_NEAR(finalLap->transform().position().z, row.finalZ, 0.01f);
        EXPECT_NEAR(lapComplete->transform().position().z, row.gateZ, 0.01f);
        EXPECT_NEAR(lapComplete->transform().position().y, -0.879f, 1e-4f);
        EXPECT_NEAR(snow->transform().position().z, row.snowZ, 0.01f);
        EXPECT_EQ(t->tracks, row.pieces);
        EXPECT_EQ(t->level, row.round);
        const float last = 543.4663f + static_cast<float>(row.pieces) * 638.875f;
        EXPECT_NEAR(t->endPoint, last + 2 * 638.875f, 0.05f);
        EXPECT_NEAR(t->distance, 105.705f + last + 638.875f - 127, 0.05f);
    }
}

TEST_F(RaceTrackTest, ARoundOutsideOneToFivePlacesNoMarkersAndOnlyTheScenesPieces) {
    for (int round : {0, 6}) {
        SCOPED_TRACE(round);
        TearDown();
        SetUp();
        store->setInt("KnockOutLevel", round);
        finalLap->transform().setPosition({1, 2, 3});
        auto* t = builder<trackInstantiation>();
        for (int i = 0; i < 3; ++i) t->Track[static_cast<size_t>(i)] = pieces[i];
        frames(1);
        EXPECT_TRUE(placed().empty());
        EXPECT_NEAR(distance(finalLap->transform().position(), {1, 2, 3}), 0, 1e-5f);
    }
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
        eng().random().reseed(static_cast<uint64_t>(seed) + 1);
        store->setInt("KnockOutLevel", 4);  // read and ignored
        auto* t = builder<tracks>();
        for (int i = 0; i < 4; ++i) t->Track[static_cast<size_t>(i)] = pieces[i];
        frames(1);
        auto got = placed();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_GE(got[0].first, 1);
        EXPECT_NEAR(got[0].second, 35.25512f + 1060.797f, 0.01f);
        EXPECT_EQ(got[1].first, 0);
        EXPECT_NEAR(got[1].second, 35.25512f + 2 * 1060.797f, 0.01f);
        EXPECT_NEAR(got[1].second, 35.25512f + 2 * 1060.797f, 0.01f);
        ASSERT_TRUE(t->trackName);
        EXPECT_EQ(t->trackName->name, "piece0(Clone)");
        EXPECT_EQ(t->level, 1);
        EXPECT_EQ(t->totaltracks, 1);
        EXPECT_NEAR(distance(lapComplete->transform().position(), {2.458419f, -0.8151281f, 3241.802f}), 0, 1e-3f);
        EXPECT_NEAR(distance(finalLap->transform().position(), {2.46643f, 0, 3219.242f}), 0, 1e-3f);
        EXPECT_NEAR(distance(snow->transform().position(), {24.14043f, 15.27667f, 3594.27f}), 0, 1e-3f);
        middles.insert(got[0].first);
    }
    EXPECT_GT(middles.size(), 1u) << "the middle piece is random among 1..3";
    EXPECT_TRUE(tracks::closingSlot(0) && tracks::closingSlot(6) && !tracks::closingSlot(-1) && !tracks::closingSlot(1));
}

TEST_F(RaceTrackTest, AMissingPieceTemplateLeavesAGapAndSaysSo) {
    store->setInt("KnockOutLevel", 1);
    auto* t = builder<trackInstantiation>();
    t->Track[0] = pieces[0];  // 1 and 2 empty
    frames(1);
    EXPECT_LT(placed().size(), 6u);
    EXPECT_NEAR(t->endPoint, 543.4663f + 8 * 638.875f, 0.05f) << "the gap keeps its length";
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
        Ref<GameObject>* slots[5] = {&oc->bike1, &oc->bike2, &oc->bike3, &oc->bike4, &oc->bike5};
        for (int i = 0; i < 5; ++i) {
            bikes[i] = world().create("bike" + std::to_string(i + 1));
            *slots[i] = bikes[i];
        }
        frames(1);
        const int racing = round <= 1 ? 5 : round >= 5 ? 1 : 6 - round;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(bikes[i]->activeSelf(), i < racing) << "bike" << i + 1;
        EXPECT_EQ(oc->level, round);
    }
}

}  // namespace
}  // namespace kr::test
