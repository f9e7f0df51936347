// Track streaming and the time-mode clock of the endless road.
#include <gtest/gtest.h>

#include "endless/trackEndless.h"

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "frontend/LanguageManager.h"
#include "game/fixtures/endless_track_fixture.h"
#include "platform/ads/ads.h"
#include "platform/ads/fake_ad_service.h"

namespace {

TEST(TrackEndlessRules, CheckpointTime) {
    // Each row gives the clock and the stored bonus before a checkpoint, then what both must be
    // afterwards. The rule functions change both arguments in place.
    struct C {
        int kind;  // 1 first kind, 2 second kind, 3 gate exit
        float timer, value, wantTimer, wantValue;
    };
    // Kind 1 takes 5 off the bonus and adds the rest to the clock: 20 and 50 give 45 and 65. A
    // bonus of 5 stays at 5. Kind 2 does the same from 10 upwards, but 9.5 goes to 30, so 20
    // becomes 50. Kind 3 sets the bonus to 45 whatever it was. A clock at or below zero leaves
    // both values as they were.
    const C cases[] = {
        {1, 20, 50, 65, 45}, {1, 20, 10, 25, 5},       {1, 20, 5, 25, 5},     {1, 0, 50, 0, 50},
        {2, 20, 50, 65, 45}, {2, 20, 10, 25, 5},       {2, 20, 9.5f, 50, 30}, {2, -1, 50, -1, 50},
        {3, 20, 5, 65, 45},  {3, 0.5f, 50, 45.5f, 45}, {3, 0, 30, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " timer " << c.timer << " value " << c.value);
        // Fresh copies are needed because the call overwrites them, while the row's own timer is
        // still used below to work out the seconds added.
        float t = c.timer, v = c.value;
        float added = c.kind == 1   ? trackEndless::firstKindCheckpoint(t, v)
                      : c.kind == 2 ? trackEndless::secondKindCheckpoint(t, v)
                                    : trackEndless::gateExitCheckpoint(t, v);
        EXPECT_FLOAT_EQ(t, c.wantTimer);
        EXPECT_FLOAT_EQ(v, c.wantValue);
        // The return value is the time gained, so it is 0 in the rows where no time was left. In
        // the 9.5 row it is 50 - 20 = 30.
        EXPECT_FLOAT_EQ(added, c.wantTimer - c.timer);
    }
}

TEST(TrackEndlessRules, CheckpointTextAndGatePlace) {
    EXPECT_EQ(trackEndless::checkpointText(3, false), "Checkpoint 3 cleared");
    EXPECT_EQ(trackEndless::checkpointText(1, true), "检查点 1 已清除");
    // The second argument is an offset along the road from the slot: 976.12 - 1000 = -23.88. The
    // subtraction loses float digits, hence the wider tolerance on z than on x and y.
    kr::Vec3 g = trackEndless::gatePosition(976.12f, -1000);
    EXPECT_FLOAT_EQ(g.x, 2.46643f);
    EXPECT_FLOAT_EQ(g.y, -0.5104012f);
    EXPECT_NEAR(g.z, -23.88f, 1e-3f);
}

}  // namespace

// ---- the streamer in a small fixture ----

namespace kr::test {
namespace {

// Pins the state that the later time-mode tests start from: the clock, the slot position in
// endPoint, and the flags that decide which piece comes next.
TEST_F(EndlessTrackTest, TimeModeStartsWithFiftySecondsAndTheFirstGateAThousandBack) {
    build(1);
    EXPECT_EQ(trackEndless::checkPoints, 0);
    EXPECT_FLOAT_EQ(track->timer, 50);
    EXPECT_FLOAT_EQ(track->newTimer, 10);
    EXPECT_FLOAT_EQ(track->perTimer, 40);
    EXPECT_FLOAT_EQ(track->lastTime, 10);
    EXPECT_NEAR(track->endPoint, 976.12f, 1e-3f);
    ASSERT_NE(gateInPlace(), nullptr);
    // The opening gate is measured back from endPoint, 976.12 - 1000, whereas the road copy
    // checked below stands at endPoint itself.
    EXPECT_NEAR(gateInPlace()->transform().position().z, -23.88f, 1e-3f);
    EXPECT_NEAR(gateInPlace()->transform().eulerAngles().y, 90, 1e-3f);
    ASSERT_TRUE(track->SecondTrack);
    EXPECT_EQ(track->SecondTrack->name(), "road0(Clone)");
    EXPECT_NEAR(track->SecondTrack->transform().position().z, 976.12f, 1e-3f);
    EXPECT_FALSE(track->trackBool);
    // Still set here because no tunnel copy has been laid yet; laying the first one clears it.
    EXPECT_TRUE(track->tunnel);
}

// Two separate conditions hold the clock: the rider's startGame flag and the engine's time scale.
// Sixty frames are one second of game time, so 50 becomes 49 once and then stays there while
// paused.
TEST_F(EndlessTrackTest, TimeModeClockRunsOnlyOnceTheRaceHasStarted) {
    build(1);
    frames(60);
    EXPECT_FLOAT_EQ(track->timer, 50);  // countdown not over
    endlessmodeControl::startGame = true;
    frames(60);
    EXPECT_NEAR(track->timer, 49, 1e-3f);
    eng().clock().setTimeScale(0);  // paused: the clock stops
    frames(60);
    EXPECT_NEAR(track->timer, 49, 1e-3f);
}

TEST_F(EndlessTrackTest, DistanceCheckpointsAlternateKindsAndRearmAfterFiveSeconds) {
    build(1);
    endlessmodeControl::startGame = true;
    // Kept from before the first passage, since every later gate and slot position is measured
    // from it.
    float end0 = track->endPoint;
    // First kind: 45 s added (50 - 5), gate 95 beyond the slot, no piece laid.
    endlessmodeControl::distance = -1.6f;
    // The distance stays at -1.6 for the rest of the test, so the gate counts as passed on each
    // frame and the triggered flag alone holds back a second count.
    frames(1);
    EXPECT_EQ(trackEndless::checkPoints, 1);
    EXPECT_FLOAT_EQ(track->timerValue, 45);
    // The clock also ticks in the frame that pays the bonus, so the result is 50 - 1/60 + 45,
    // about 94.98.
    EXPECT_NEAR(track->timer, 50 - 1.0f / 60 + 45, 1e-3f);
    EXPECT_FLOAT_EQ(track->endPoint, end0);
    ASSERT_NE(gateInPlace(), nullptr);
    EXPECT_NEAR(gateInPlace()->transform().position().z, end0 + 95, 1e-3f);
    EXPECT_EQ(count("TimeFinishTimeMode(Clone)"), 1);  // the old gate is gone
    EXPECT_EQ(count("scorePop(Clone)"), 1);
    EXPECT_TRUE(track->triggered);
    // Still past the gate: nothing more until `setting` re-arms 5 s later.
    frames(299);
    EXPECT_EQ(trackEndless::checkPoints, 1);
    // Five seconds are 300 frames. The count is still 1 after 1 + 299 frames, and two more carry
    // it past the re-arming and into the next checkpoint.
    frames(2);
    EXPECT_EQ(trackEndless::checkPoints, 2);
    // Second kind: 40 s, the next slot filled with a tunnel copy, gate 150 beyond it.
    EXPECT_FLOAT_EQ(track->timerValue, 40);
    // This kind moves endPoint one slot on, by 1240, before placing the gate, so the gate lands
    // 1390 beyond the old slot.
    EXPECT_NEAR(track->endPoint, end0 + 1240, 1e-3f);
    ASSERT_TRUE(track->FirstTrack);
    EXPECT_EQ(track->FirstTrack->name(), "tunnelPiece(Clone)");
    EXPECT_NEAR(gateInPlace()->transform().position().z, end0 + 1240 + 150, 1e-3f);
    EXPECT_FALSE(track->tunnel);
}

// Odd passages create a tunnel copy and even ones reuse an existing road piece. Both go to the new
// slot, with the gate 100 beyond it.
TEST_F(EndlessTrackTest, EndlessPassagesLayTunnelAndRoadPiecesInTurn) {
    build(0);
    EXPECT_NEAR(gateInPlace()->transform().position().z, 976.12f - 55, 1e-3f);
    float end0 = track->endPoint;
    Ref<GameObject> firstTunnel;
    for (int passage = 1; passage <= 4; ++passage) {
        SCOPED_TRACE(passage);
        endlessmodeControl::triggerDistance = -2;
        frames(1);
        // Each passage moves the slot on by 1240, so passage 3 is expected at end0 + 3720.
        float slot = end0 + 1240.0f * passage;
        EXPECT_NEAR(track->endPoint, slot, 1e-2f);
        EXPECT_NEAR(gateInPlace()->transform().position().z, slot + 100, 1e-2f);
        if (passage % 2 == 1) {
            ASSERT_TRUE(track->FirstTrack);
            EXPECT_NEAR(track->FirstTrack->transform().position().z, slot, 1e-2f);
            // Held as a Ref so that it turns false once the object is destroyed, which the check
            // after the loop relies on when passage 3 has laid its own tunnel.
            if (passage == 1) firstTunnel = track->FirstTrack;
        } else {
            int moved = 0;
            for (auto* r : road) moved += std::abs(r->transform().position().z - slot) < 1e-2f;
            EXPECT_EQ(moved, 1);  // one of the three road pieces moved up
        }
        // The rider is put well before the gate prior to re-arming; left at -2, the next passage
        // would fire during the wait and the slot would run ahead of the loop.
        endlessmodeControl::triggerDistance = 500;
        frames(301);  // re-armed
    }
    EXPECT_FALSE(firstTunnel);  // a tunnel copy is replaced, never kept
    EXPECT_EQ(count("tunnelPiece(Clone)"), 1);
    EXPECT_EQ(trackEndless::checkPoints, 0);  // the distance rule counts no checkpoints here
    EXPECT_FLOAT_EQ(track->timer, 50);        // and runs no clock
}

// Builds a bare bike without the fixture's templates. Startup must survive the lack of a gate, and
// a passage the lack of a tunnel, leaving FirstTrack empty. The log counts are lower bounds, as a
// message may come more than once.
TEST_F(EndlessTrackTest, MissingContentIsLoggedNotFatal) {
    auto& st = eng().addModule(std::make_unique<ProgressStore>());
    st.setInt("levels", 0);
    GameObject* b = world().create("bike");
    auto* t = b->addComponent<trackEndless>();
    frames(1);
    EXPECT_GE(logCount("no time gate template"), 1);
    endlessmodeControl::triggerDistance = -2;
    frames(1);
    EXPECT_FALSE(t->FirstTrack);
    EXPECT_GE(logCount("no tunnel template"), 1);
}

}  // namespace
}  // namespace kr::test

// ---- time running out and the gate exit ----

namespace kr::test {
namespace {

// Adds a countable ad service to the track fixture, because a gate exit with no time left is
// reported through it.
class GateExitTest : public EndlessTrackTest {
protected:
    void SetUp() override {
        EndlessTrackTest::SetUp();
        // The module takes ownership of the service; the plain pointer is kept just for reading
        // its call counts and must not be deleted.
        fake = &Ads::install(eng()).setService(std::make_unique<FakeAdService>());
    }
    FakeAdService* fake = nullptr;
};

TEST_F(GateExitTest, TimeRunningOutEndsTheRunEveryFrame) {
    build(1);
    endlessmodeControl::startGame = true;
    bool warnedEarly = false;
    // About 2940 frames take the clock from 50 to 1. The cap of 3600 ends the loop if the clock is
    // stuck, and the assertion after it then fails instead of the test hanging.
    for (int n = 0; n < 60 * 60 && track->timer > 1; ++n) {
        // Sampled before each frame, while the clock is still above 1, so a cleared playOnce seen
        // here means that the warning came too soon.
        warnedEarly |= !track->playOnce;
        frames(1);
    }
    EXPECT_FALSE(warnedEarly);
    ASSERT_LE(track->timer, 1);
    // One frame takes off 1/60, so the clock cannot fall from above 1 to zero in a single step.
    EXPECT_GT(track->timer, 0);
    EXPECT_FALSE(track->playOnce);  // the last-second warning went off on entering [0, 1]
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
    while (track->timer > 0) frames(1);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    endlessmodeGraphics::gameMode = "Idle";  // the HUD's own write does not stick
    frames(1);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    // A passage with no time left counts nothing and adds no time.
    float t = track->timer;
    endlessmodeControl::distance = -2;
    frames(1);
    EXPECT_EQ(trackEndless::checkPoints, 0);
    // The clock keeps falling below zero, and this frame takes off its usual 1/60 with no bonus on
    // top.
    EXPECT_FLOAT_EQ(track->timer, t - 1.0f / 60);
}

TEST_F(GateExitTest, TimeModeGateExitAddsFortyFiveAndPutsTheGate640On) {
    build(1);
    float end0 = track->endPoint;
    float t0 = track->timer;
    // startGame is not set in this test, so the clock stands still and the bonus can be compared
    // exactly, with no frame time to subtract.
    leaveGate();
    EXPECT_EQ(trackEndless::checkPoints, 1);
    EXPECT_FLOAT_EQ(track->timer, t0 + 45);
    EXPECT_FLOAT_EQ(track->timerValue, 45);
    EXPECT_NEAR(track->endPoint, end0 + 1240, 1e-3f);
    ASSERT_NE(gateInPlace(), nullptr);
    // The gate is placed from the old slot, not the new one: 640 on is 600 short of the new
    // endPoint.
    EXPECT_NEAR(gateInPlace()->transform().position().z, end0 + 640, 1e-2f);
    EXPECT_FALSE(track->firstTrigger);
    // instantiate is the arming flag for gate exits: cleared by a handled exit and set again once
    // the five seconds are over.
    EXPECT_FALSE(track->instantiate);
    EXPECT_TRUE(track->triggered);
    EXPECT_EQ(count("scorePop(Clone)"), 1);
    frames(1);
    EXPECT_EQ(count("TimeFinishTimeMode(Clone)"), 1);  // the old gate is gone
    leaveGate();                                       // not re-armed yet: counted once
    EXPECT_EQ(trackEndless::checkPoints, 1);
    frames(300);
    EXPECT_TRUE(track->instantiate);
    EXPECT_FALSE(track->triggered);
    // Every later exit is of the second kind: 45 s again, the gate 640 on again.
    float end1 = track->endPoint;
    leaveGate();
    EXPECT_EQ(trackEndless::checkPoints, 2);
    EXPECT_FLOAT_EQ(track->timerValue, 45);
    // Measured from the slot as it was before this exit. With end1 at end0 + 1240, the gate stands
    // at end0 + 1880.
    EXPECT_NEAR(gateInPlace()->transform().position().z, end1 + 640, 1e-2f);
    EXPECT_EQ(fake->count("TestADShowNative", "104"), 0);
}

// The two kinds of exit treat a lost run differently. The first still counts the checkpoint and
// moves the slot on; the second reports the loss and returns with road, gate and arming untouched.
TEST_F(GateExitTest, GateExitWithNoTimeLeftReportsTheLoss) {
    build(1);
    track->timer = 0;
    float end0 = track->endPoint;
    leaveGate();  // first kind: lost, yet the road goes on
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    EXPECT_EQ(fake->count("TestADShowNative", "104"), 1);
    EXPECT_FLOAT_EQ(track->timer, 0);
    EXPECT_EQ(trackEndless::checkPoints, 1);
    EXPECT_NEAR(track->endPoint, end0 + 1240, 1e-3f);
    frames(301);
    ASSERT_TRUE(track->instantiate);
    // No frame runs between this reset and the exit below, so the "GameOver" that follows can only
    // come from the exit itself.
    endlessmodeGraphics::gameMode = "Idle";
    float end1 = track->endPoint;
    float gateZ = gateInPlace()->transform().position().z;
    leaveGate();  // second kind: lost, and nothing else
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    EXPECT_EQ(fake->count("TestADShowNative", "104"), 2);
    EXPECT_FLOAT_EQ(track->endPoint, end1);
    EXPECT_FLOAT_EQ(gateInPlace()->transform().position().z, gateZ);
    EXPECT_TRUE(track->instantiate);  // still armed: nothing was handled
    EXPECT_FLOAT_EQ(track->timer, 0);
}

// An exit does raise the checkpoint count in endless runs, unlike a passage seen by the distance
// rule. The gate goes 740 beyond the old slot, which is 500 short of the new one.
TEST_F(GateExitTest, EndlessGateExitCountsAndHidesTheNextGate740On) {
    build(0);
    float end0 = track->endPoint;
    leaveGate();
    EXPECT_EQ(trackEndless::checkPoints, 1);
    EXPECT_NEAR(track->endPoint, end0 + 1240, 1e-3f);
    ASSERT_NE(gateInPlace(), nullptr);
    EXPECT_NEAR(gateInPlace()->transform().position().z, end0 + 740, 1e-2f);
    EXPECT_FALSE(track->instantiate);
    EXPECT_FLOAT_EQ(track->timer, 50);       // no clock outside time mode
    EXPECT_EQ(count("scorePop(Clone)"), 0);  // nor checkpoint text
    EXPECT_EQ(fake->count("TestADShowNative", "104"), 0);
}

TEST_F(GateExitTest, OnlyGatesCountAndOtherLevelsOnlyMarkThePassage) {
    build(1);
    GameObject* other = world().create("lapComplete");
    auto* volume = other->addComponent<BoxCollider>();
    // The handler is called directly with a volume whose object is no gate. Even the triggered
    // flag must stay clear, or a stray volume would block the next real passage.
    track->onTriggerExit(*volume);
    EXPECT_EQ(trackEndless::checkPoints, 0);
    EXPECT_FALSE(track->triggered);

    // Changed after the build, so the exit has to look at the level at the moment it happens and
    // not at startup.
    track->level = 2;  // neither time mode nor endless
    float end0 = track->endPoint;
    leaveGate();
    EXPECT_TRUE(track->triggered);
    EXPECT_EQ(trackEndless::checkPoints, 0);
    EXPECT_FLOAT_EQ(track->endPoint, end0);
}

}  // namespace
}  // namespace kr::test

// ---- what the rider sees and hears ----

namespace kr::test {
namespace {

// Checks on what is drawn, written and played, as opposed to the clock and road figures tested
// above.
class TrackLookTest : public EndlessTrackTest {
protected:
    // The gate in place, and the one after a gate exit, are drawn exactly when `shown`.
    void expectGatesShown(bool shown) {
        ASSERT_NE(gateInPlace(), nullptr);
        EXPECT_EQ(gateInPlace()->getComponent<MeshRenderer>()->enabled(), shown);
        leaveGate();
        ASSERT_NE(gateInPlace(), nullptr);
        EXPECT_EQ(gateInPlace()->getComponent<MeshRenderer>()->enabled(), shown);
        // Copies are shown or hidden one by one. Were the template's own renderer switched off,
        // copies made from it later would start hidden.
        EXPECT_TRUE(gate->getComponent<MeshRenderer>()->enabled());  // the template is left alone
    }
};

// The track is built once and the language switched between passes, so the text must follow the
// language in force when the checkpoint is cleared.
TEST_F(TrackLookTest, CheckpointTextInTheRunLanguageOverTheRider) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        LanguageManager::mLanguage = chinese ? Language::Chinese : Language::English;
        if (!track) build(1);
        endlessmodeControl::startGame = true;
        bike->transform().setPosition({2, 0, 100});
        endlessmodeControl::distance = -2;
        frames(1);
        GameObject* copy = nullptr;
        // Objects already marked as destroyed may still be listed, so they are skipped to leave
        // this pass's own text.
        for (GameObject* go : world().objects())
            if (go->name() == "scorePop(Clone)" && !go->isDestroyed()) copy = go;
        ASSERT_NE(copy, nullptr);
        const int n = trackEndless::checkPoints;
        EXPECT_EQ(copy->getComponent<TextMesh>()->text, trackEndless::checkpointText(n, chinese));
        EXPECT_TRUE(copy->transform().position() == Vec3(2, 0, 100) + trackEndless::kCheckpointTextOffset);
        // Removed so that the second pass cannot pick up the first pass's text.
        destroy(copy);
        endlessmodeControl::distance = 500;
        frames(301);  // re-armed
    }
    EXPECT_EQ(trackEndless::checkPoints, 2);
}

TEST_F(TrackLookTest, TheGateShowsInTimeMode) {
    build(1);
    expectGatesShown(true);
}

TEST_F(TrackLookTest, TheGateIsHiddenInEndlessRuns) {
    build(0);
    expectGatesShown(false);
}

// From 1.5 the clock crosses 1 halfway through the 60 frames, which sets off the warning. The
// later ten frames in the last second must add no second one.
TEST_F(TrackLookTest, LastSecondWarningAndGateExitSoundOnTheBike) {
    build(1);
    endlessmodeControl::startGame = true;
    track->timer = 1.5f;
    frames(60);
    track->timer = 0.5f;  // back into the last second: the warning does not repeat
    frames(10);
    EXPECT_EQ(audio(eng()).playCount("timeupSound"), 1);
    // Gives the exit time to spare, so that it is a cleared checkpoint and not a loss.
    track->timer = 20;
    leaveGate();
    EXPECT_EQ(audio(eng()).playCount("lapclear"), 1);
    EXPECT_EQ(sound->clipName(), "lapclear");
    EXPECT_FALSE(sound->loop);
    int onBike = 0;
    // The comparison adds 1 for each one-shot played on the bike. The two expected are the time
    // warning and the gate sound.
    for (const PlayEvent& e : audio(eng()).events()) onBike += e.object == bike->name() && e.kind == PlayKind::OneShot;
    EXPECT_EQ(onBike, 2);
}

// Takes the audio source away after the build. The gate sound must still be played, and the
// fallback logged exactly once.
TEST_F(TrackLookTest, ABikeWithoutSoundSourceStillSoundsFromWhereItIs) {
    build(1);
    world().destroy(sound);
    frames(1);
    leaveGate();
    EXPECT_EQ(audio(eng()).playCount("lapclear"), 1);
    EXPECT_EQ(logCount("no audio source of its own"), 1);
}

}  // namespace
}  // namespace kr::test

// ---- the heavy bike's scenes feed it from their own rider ----

namespace kr::test {
namespace {

// Runs the same streamer under a heavy-bike scene name, where it reads endlessTallguyControl's
// static values instead of endlessmodeControl's.
class HeavyTrackTest : public EndlessTrackTest {
protected:
    void buildIn(const std::string& scene, int levels) {
        // A one-entry build list with an empty builder gives a scene that has the wanted name and
        // no content. It is loaded before the track is built, so the name is in place when the
        // streamer starts.
        eng().scenes().setBuildList({{scene, [](Engine&) {}, {}}});
        eng().scenes().loadNow(0);
        build(levels);
    }
};

TEST_F(HeavyTrackTest, TimeModeClockAndCheckpointsFollowTheHeavyRider) {
    buildIn("heavybikeGame", 1);
    endlessmodeControl::startGame = true;  // the light rider's values are not read here
    // Far enough past the gate to count a checkpoint if the streamer read it, so an unchanged
    // count shows that it does not.
    endlessmodeControl::distance = -5;
    frames(60);
    EXPECT_FLOAT_EQ(track->timer, 50);
    EXPECT_EQ(trackEndless::checkPoints, 0);
    endlessTallguyControl::startGame = true;
    frames(60);
    EXPECT_NEAR(track->timer, 49, 1e-3f);
    // The limit is inclusive, and -1.5 is exact in float, so the comparison does not hang on
    // rounding.
    endlessTallguyControl::distance = -1.5f;  // exactly 1.5 past counts
    frames(1);
    EXPECT_EQ(trackEndless::checkPoints, 1);
}

TEST_F(HeavyTrackTest, EndlessPassagesFollowTheHeavyRidersGateDistance) {
    buildIn("heavybikeGameNew", 0);
    float end0 = track->endPoint;
    // The light rider's value comes first, as a decoy: endPoint must not move until the heavy
    // rider's own triggerDistance passes the limit.
    endlessmodeControl::triggerDistance = -5;
    frames(1);
    EXPECT_FLOAT_EQ(track->endPoint, end0);
    endlessTallguyControl::triggerDistance = -1.6f;
    frames(1);
    EXPECT_NEAR(track->endPoint, end0 + 1240, 1e-3f);
    EXPECT_NEAR(gateInPlace()->transform().position().z, end0 + 1240 + 100, 1e-2f);
}

}  // namespace
}  // namespace kr::test
