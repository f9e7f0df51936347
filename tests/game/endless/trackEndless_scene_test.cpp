// The track streamer in the real endless scene: the time-mode clock running out, and
// gate exits reported by the physics as the bike rides through the gate's volume.
#include <gtest/gtest.h>

#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/audio/audio.h"
#include "platform/store/progress_store.h"

namespace kr::test {
namespace {

class TrackSceneTest : public EndlessSceneTest {
protected:
    // The streamer's rules with the rider placed by the test: its own mover stays off.
    void start(int levels) {
        load(levels);
        holdStill();
        ASSERT_TRUE(runCountdown());
        track = bike()->getComponent<trackEndless>();
        ASSERT_NE(track, nullptr);
    }
    GameObject* gate() { return track->previousTime.get(); }
    // Rides the bike into the gate's volume and out past it in one jump: the physics
    // reports the exit before the distance rule sees the bike 1.5 past the gate.
    void rideThroughGate() {
        ASSERT_NE(gate(), nullptr);
        float gz = gate()->transform().position().z;
        GameObject* root = world().findAny("PlayerRoot");
        ASSERT_NE(root, nullptr);
        Vec3 p = root->transform().position();
        root->transform().setPosition({p.x, p.y, gz});
        frames(3);
        root->transform().setPosition({p.x, p.y, gz + 4});
        frames(3);
    }
    trackEndless* track = nullptr;
};

TEST_F(TrackSceneTest, TimeModeClockRunsOutIntoGameOver) {
    start(1);
    EXPECT_EQ(track->level, 1);
    EXPECT_NEAR(track->timer, 50, 0.1f);
    int n = 0;
    while (track->timer > 0 && n++ < 60 * 55) {
        EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
        frames(1);
    }
    EXPECT_LE(track->timer, 0);
    EXPECT_NEAR(n / 60.0f, 50, 0.1f);  // the clock counts game time from the end of the countdown
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    EXPECT_EQ(audio(eng()).playCount("timeupSound"), 1);
}

TEST_F(TrackSceneTest, TimeModeGateExitAddsTimeAndPutsTheNextGate640On) {
    start(1);
    float end0 = track->endPoint;
    float t0 = track->timer;
    rideThroughGate();
    EXPECT_EQ(trackEndless::checkPoints, 1);
    EXPECT_NEAR(track->timer, t0 + 45 - 6.0f / 60, 0.05f);
    EXPECT_NEAR(track->endPoint, end0 + 1240, 1e-2f);
    ASSERT_NE(gate(), nullptr);
    EXPECT_NEAR(gate()->transform().position().z, end0 + 640, 1e-2f);
    EXPECT_EQ(audio(eng()).playCount("lapclear"), 1);
    EXPECT_NE(world().find("scorePop(Clone)"), nullptr);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
}

TEST_F(TrackSceneTest, FiveGatesInTimeModeWinTheRun) {
    start(1);
    for (int gateNo = 1; gateNo <= 5; ++gateNo) {
        SCOPED_TRACE(gateNo);
        float end = track->endPoint;
        rideThroughGate();
        EXPECT_EQ(trackEndless::checkPoints, gateNo);
        EXPECT_NEAR(gate()->transform().position().z, end + 640, 1e-2f);
        if (gateNo < 5) {
            EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
            frames(301);  // re-armed
        }
    }
    frames(2);
    EXPECT_GT(track->timer, 0);
    EXPECT_TRUE(endlessmodeControl::startGame);
    EXPECT_TRUE(bike()->getComponent<endlessmodeControl>()->lapcompleted);  // the rider takes the win
    EXPECT_EQ(store().getString("knockoutunlock"), "True");
}

TEST_F(TrackSceneTest, EndlessGateExitCountsAndLaysTheRoadOn) {
    start(0);
    float end0 = track->endPoint;
    EXPECT_NEAR(gate()->transform().position().z, end0 - 55, 1e-2f);
    rideThroughGate();
    EXPECT_EQ(trackEndless::checkPoints, 1);
    EXPECT_NEAR(track->endPoint, end0 + 1240, 1e-2f);
    EXPECT_NEAR(gate()->transform().position().z, end0 + 740, 1e-2f);
    ASSERT_TRUE(track->FirstTrack);  // the first slot laid is a tunnel
    EXPECT_NEAR(track->FirstTrack->transform().position().z, end0 + 1240, 1e-2f);
    EXPECT_FLOAT_EQ(track->timer, 50);  // no clock outside time mode
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
}

}  // namespace
}  // namespace kr::test
