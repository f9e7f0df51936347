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
    int rideThrough(int gates) {
        int passed = 0, frame = 0;
        float lastGateZ = gateZ();
        for (; frame < 60 * 240 && passed < gates; ++frame) {
            frames(1);
            RaycastHit hit;
            Vec3 at = bike()->transform().position();
            bool onRoad = findPhysics()->raycast(at + Vec3{0, 1, 0}, {0, -1, 0}, hit, 5) && hit.gameObject &&
                          hit.gameObject->name == "roadSurface";
            if (!onRoad) {
                ADD_FAILURE() << "no road under the rider at z " << at.z << " after " << passed << " gates";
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

TEST_F(EndlessRoadTest, RoadStaysUnderTheRiderThroughFiveGatesInBothModes) {
    for (int levels : {0, 1}) {
        SCOPED_TRACE(levels);
        TearDown();
        SetUp();
        st().setInt("levels", levels);
        load("endlessMode");
        withoutRivals();
        named("TrafficManager")->setActive(false);  // no car to crash into: the ride goes on
        beginRun();
        rideThrough(5);
        EXPECT_GE(bike()->transform().position().z, levels == 0 ? 4000.0f : 2000.0f) << "the rider rode on";
    }
}

}  // namespace
}  // namespace kr::test
