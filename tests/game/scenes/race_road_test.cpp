// The race road of "scene" and "sceneNewEnv" as the track builder lays it per knockout
// round: the fixed stretch, the round's pieces copied from the three templates end to end,
// the finish gate, the final-lap marker at the road's end and the snow entrance, the
// wrecks short of the finish, a longer road for the next round, and rails that still
// bounce the rivals on a laid piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/race/race_scene_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/prefabs/race_layout.h"
#include "world/trackInstantiation.h"

namespace kr::test {
namespace {

constexpr float kFirst = 543.4663f, kLength = 638.875f;

struct Stretch {
    std::string name;
    float from, to;  // world z the stretch's rails span
    bool drawn;
};

class RaceRoadTest : public RaceSceneTest {
protected:
    // Every stretch of road in the scene, in order along it.
    std::vector<Stretch> road() {
        std::vector<Stretch> out;
        for (GameObject* go : world().objects()) {
            const bool piece = go->name().rfind("roadPiece", 0) == 0 && go->name().find("(Clone)") != std::string::npos;
            if (!piece && go->name() != "FirstTrack" && go->name() != "SecondTrack") continue;
            for (BoxCollider* b : go->getComponentsInChildren<BoxCollider>()) {
                if (b->gameObject().name().find(opponentControls::kRoadLeftSide) == std::string::npos) continue;
                const float z = b->gameObject().transform().position().z + b->center().z;
                out.push_back({go->name(), z - b->size().z / 2, z + b->size().z / 2,
                               !go->getComponentsInChildren<MeshRenderer>().empty()});
            }
        }
        std::sort(out.begin(), out.end(), [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
        return out;
    }
    std::vector<GameObject*> pieces() {
        std::vector<GameObject*> out;
        for (GameObject* go : world().objects())
            if (go->name().rfind("roadPiece", 0) == 0 && go->name().find("(Clone)") != std::string::npos)
                out.push_back(go);
        std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
            return a->transform().position().z < b->transform().position().z;
        });
        return out;
    }
    Vec3 at(const char* name) { return named(name)->transform().position(); }
    float lastWreckZ() {
        float z = 0;
        for (GameObject* go : world().objects())
            if (go->name().rfind("wreck", 0) == 0) z = std::max(z, go->transform().position().z);
        return z;
    }
    // The road from the grid on has no gap and no overlap, and every stretch is drawn.
    void expectContinuous(const std::vector<Stretch>& r) {
        ASSERT_FALSE(r.empty());
        EXPECT_NEAR(r.front().from, scenes::race::kRoadStart, 0.01f) << "the road begins behind the grid";
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_TRUE(r[i].drawn) << r[i].name;
            if (i > 0) {
                EXPECT_NEAR(r[i].from, r[i - 1].to, 0.01f) << r[i - 1].name << " then " << r[i].name;
            }
        }
    }
};

TEST_F(RaceRoadTest, EachRoundLaysItsPiecesEndToEndUpToItsMarkers) {
    const struct {
        int round, pieces;
        float finalZ, gateZ, snowZ;
    } table[] = {{1, 6, 5015, 4452.92f, 4875.171f},
                 {2, 9, 6932.5f, 6385.473f, 6807.724f},
                 {3, 12, 8848.5f, 8318.026f, 8740.724f},
                 {4, 15, 10764, 10250.579f, 10672},
                 {5, 18, 12682, 12183.132f, 12605}};
    for (const char* scene : {"scene", "sceneNewEnv"}) {
        std::set<std::string> kinds;
        for (auto& row : table) {
            SCOPED_TRACE(std::string(scene) + " round " + std::to_string(row.round));
            TearDown();
            SetUp();
            load(scene, row.round);
            frames(1);
            const std::vector<GameObject*> laid = pieces();
            ASSERT_EQ(static_cast<int>(laid.size()), row.pieces);
            for (size_t k = 0; k < laid.size(); ++k) {
                const Vec3 p = laid[k]->transform().position();
                EXPECT_NEAR(p.z, kFirst + static_cast<float>(k + 1) * kLength, 0.01f) << k;
                EXPECT_NEAR(p.x, 16.58725f, 1e-4f);
                EXPECT_NEAR(p.y, 0, 1e-5f);
                kinds.insert(laid[k]->name());
            }
            EXPECT_NEAR(distance(at("lapComplete"), {2.458419f, -0.879f, row.gateZ}), 0, 0.01f);
            EXPECT_NEAR(distance(at("finalLap"), {16.58725f, 0.07096714f, row.finalZ}), 0, 0.01f);
            EXPECT_NEAR(distance(at("snowEnterance"), {24.14043f, 15.27667f, row.snowZ}), 0, 0.01f);

            const std::vector<Stretch> r = road();
            expectContinuous(r);
            const float end = r.back().to;
            EXPECT_NEAR(end, kFirst + static_cast<float>(row.pieces + 1) * kLength, 0.01f);
            EXPECT_NEAR(at("finalLap").z, end, 2.0f) << "the final-lap marker closes the road";
            EXPECT_GT(end - row.gateZ, 400.0f) << "room to coast past the finish";
            EXPECT_LT(lastWreckZ(), row.gateZ - 100) << "no wreck near or past the finish";
            EXPECT_GT(lastWreckZ(), row.gateZ - 260) << "wrecks all the way to the finish";

            auto* builder = world().findObjectOfType<trackInstantiation>();
            ASSERT_NE(builder, nullptr);
            EXPECT_EQ(builder->level, row.round);
            EXPECT_EQ(builder->tracks, row.pieces);
            const float last = kFirst + static_cast<float>(row.pieces) * kLength;
            EXPECT_NEAR(builder->endPoint, last + 2 * kLength, 0.05f);
            EXPECT_NEAR(builder->distance, 105.705f + last + kLength - 127, 0.05f);
        }
        EXPECT_EQ(kinds.size(), 3u) << scene << ": the pieces are picked at random among the three";
    }
}

// A fresh store (round 0) or a round past 5 places no markers: the scene keeps round 1's
// pieces and marker places, so the race can be ridden and finished.
TEST_F(RaceRoadTest, ARoundTheBuilderDoesNotKnowRacesRoundOnesRoad) {
    for (int stored : {0, 6}) {
        SCOPED_TRACE(stored);
        TearDown();
        SetUp();
        load("scene", stored);
        frames(1);
        EXPECT_EQ(pieces().size(), 6u);
        EXPECT_NEAR(at("lapComplete").z, 4452.92f, 0.01f);
        EXPECT_NEAR(at("finalLap").z, 5015, 0.01f);
        const std::vector<Stretch> r = road();
        expectContinuous(r);
        EXPECT_NEAR(r.back().to, at("finalLap").z, 2.0f);
        EXPECT_LT(lastWreckZ(), 4452.92f - 100);
    }
}

// The next-round button writes the round and reloads the scene: the old road goes with
// the old scene and the builder lays the longer one.
TEST_F(RaceRoadTest, EachReloadForTheNextRoundLaysTheLongerRoad) {
    const int index = eng().scenes().indexOf("sceneNewEnv");
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        st().setInt("KnockOutLevel", round);
        eng().scenes().loadNow(index);
        frames(2);
        EXPECT_EQ(static_cast<int>(pieces().size()), 3 + 3 * round);
        expectContinuous(road());
        EXPECT_NEAR(at("lapComplete").z, trackInstantiation::layoutFor(round)->lapComplete.z, 0.01f);
    }
}

// The rails of a copied piece keep the names the rivals' contact rule reads.
TEST_F(RaceRoadTest, ARivalAgainstARailOfALaidPieceIsShovedBackOntoTheRoad) {
    load("scene", 2);
    ASSERT_TRUE(runCountdown());
    const float z = kFirst + 4.5f * kLength;  // inside the fourth piece laid
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        GameObject* r = rivalObject(1);
        const float x = right ? scenes::race::kRailRight - 0.4f : scenes::race::kRailLeft + 0.4f;
        r->transform().setPosition({x, scenes::race::kRideHeight, z});
        frames(3);
        const float moved = r->transform().position().x - x;
        if (right) {
            EXPECT_LT(moved, -0.4f);
        } else {
            EXPECT_GT(moved, 0.4f);
        }
    }
}

}  // namespace
}  // namespace kr::test
