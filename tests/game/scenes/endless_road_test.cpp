// The streamed road under a rider that rides on by the scene's own movers, through gate
// after gate: every frame a ray straight down from the rider meets road. The streamer
// lays, replaces and moves pieces at each gate; none of that may take the road from
// under the rider.
#include <gtest/gtest.h>

#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/physics/physics_world.h"

namespace kr::test {
namespace {

class EndlessRoadTest : public EndlessSceneTest {
protected:
    // Rides (the rider's own mover; no rivals or traffic, so nothing stops it) until `gates`
    // gate copies have been passed, checking the road under the bike every frame.
    // Returns the number of frames ridden.
    int rideThrough(int gates, bool boosting) {
        int passed = 0, frame = 0;
        float lastGateZ = gateZ();
        for (; frame < 60 * 240 && passed < gates; ++frame) {
            if (boosting) rider().boostbool = true;  // as a boost pickup sets it
            frames(1);
            RaycastHit hit;
            Vec3 at = bike()->transform().position();
            // Pickups floating over the lanes are triggers: the ground is what the ray looks for.
            bool onRoad = findPhysics()->raycast(at + Vec3{0, 1, 0}, {0, -1, 0}, hit, 5, kDefaultRaycastLayers,
                                                 TriggerInteraction::Ignore) &&
                          hit.gameObject && hit.gameObject->name() == "roadSurface";
            if (!onRoad) {
                ADD_FAILURE() << "no road under the rider at z " << at.z << " after " << passed << " gates"
                              << (hit.gameObject ? " (hit " + hit.gameObject->name() + ")" : std::string(" (nothing)"));
                return frame;
            }
            float z = gateZ();
            if (z != lastGateZ) {
                ++passed;
                lastGateZ = z;
            }
        }
        EXPECT_GE(passed, gates);
        return frame;
    }
    float gateZ() {
        GameObject* g = world().find("TimeFinishTimeMode(Clone)");
        return g ? g->transform().position().z : 0.0f;
    }
};

// Boosting too: a boosted rider reaches the next gate before the streamer re-arms.
TEST_F(EndlessRoadTest, RoadStaysUnderTheRiderThroughFiveGatesInBothModes) {
    for (auto [levels, boosting] : {std::pair{0, false}, {1, false}, {0, true}, {1, true}}) {
        SCOPED_TRACE(std::to_string(levels) + (boosting ? " boosting" : ""));
        TearDown();
        SetUp();
        st().setInt("levels", levels);
        load("endlessMode");
        withoutRivals();
        named("TrafficManager")->setActive(false);  // no car to crash into: the ride goes on
        named("pickups")->setActive(false);         // boosting only where the case says
        beginRun();
        rideThrough(5, boosting);
        EXPECT_GE(bike()->transform().position().z, levels == 0 ? 4000.0f : 2000.0f) << "the rider rode on";
    }
}

}  // namespace
}  // namespace kr::test

namespace kr::test {
namespace {

// The streamer moves a random one of its three road pieces to the next slot, but never
// one still under or ahead of the rider: that one would leave the bike over nothing.
TEST_F(EndlessSceneTest, StreamerNeverMovesThePieceUnderOrAheadOfTheRider) {
    load("endlessMode");
    auto* track = bike()->getComponent<trackEndless>();
    ASSERT_NE(track, nullptr);
    const float z = bike()->transform().position().z, half = track->other / 2;
    // Piece 0 far behind, piece 1 under the rider, piece 2 ahead.
    track->Track[0]->transform().setPosition({0, 0, z - 3 * half});
    track->Track[1]->transform().setPosition({0, 0, z});
    track->Track[2]->transform().setPosition({0, 0, z + 2 * half});
    struct Case {
        int random, moved;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}};
    for (const Case& c : cases) EXPECT_EQ(track->pieceToMove(c.random), c.moved) << c.random;
    // Two pieces behind: the random pick stands when it is one of them.
    track->Track[2]->transform().setPosition({0, 0, z - 5 * half});
    EXPECT_EQ(track->pieceToMove(2), 2);
    EXPECT_EQ(track->pieceToMove(0), 0);
    EXPECT_EQ(track->pieceToMove(1), 2) << "the one under the rider gives way to the furthest behind";
}

// A gate ridden through while the streamer was not yet re-armed (a boosting rider gets
// there within the 5 s): once re-armed, the distance rule still lays the next piece.
TEST_F(EndlessSceneTest, AGatePassedBeforeTheStreamerReArmsStillLaysTheRoad) {
    load("endlessMode");
    withoutRivals();
    named("TrafficManager")->setActive(false);
    beginRun();
    auto* track = bike()->getComponent<trackEndless>();
    GameObject* gate = world().find("TimeFinishTimeMode(Clone)");
    ASSERT_TRUE(track && gate);
    const float end = track->endPoint, gz = gate->transform().position().z;
    // As after the previous gate: a pass already taken, the re-arm still to come.
    track->triggered = true;
    track->instantiate = false;
    GameObject* root = named("PlayerRoot");
    root->transform().setPosition({root->transform().position().x, 0, gz + 40});
    frames(3);
    EXPECT_EQ(track->endPoint, end) << "not re-armed: nothing is laid yet";
    track->setting();
    frames(3);
    EXPECT_EQ(track->endPoint, end + track->other) << "the next piece is laid";
    GameObject* next = world().find("TimeFinishTimeMode(Clone)");
    ASSERT_NE(next, nullptr);
    EXPECT_GT(next->transform().position().z, gz) << "and the next gate stands ahead";
}

}  // namespace
}  // namespace kr::test
