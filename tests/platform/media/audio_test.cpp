/*
 * Plays sounds through the engine's audio module into a null output that records what it was
 * handed, then checks voices, gains, timing and the event log. A test starts sounds on an
 * AudioSource or at a point, runs frames, and reads the last submission: voices are handed over
 * during a frame, so changes show up there after the next one. Sound lengths are checked by
 * counting frames of 1/60 s. The last tests check the synthesized clips themselves, sample by
 * sample, without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/backend/null/null_audio_output.h"
#include "platform/core/game_object.h"
#include "platform/render/media_modules.h"
#include "support/harness.h"

namespace kr {
namespace {

// Owns two short clips and a recording output for each test. `clip` serves as a source's own sound
// and `bang` as the short one layered over it.
class AudioTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The media modules go in before audio() is first used, as the output is set on it just
        // below.
        installMediaModules(eng());
        auto o = std::make_unique<NullAudioOutput>();
        // The plain pointer is taken before the move, because the audio module owns the output
        // from then on. It is for reading what was submitted and must not be deleted here.
        out = o.get();
        audio().setOutput(std::move(o));
        // 0.51 s: frame counts land well clear of the 1/60 s boundaries.
        clip = synth::tone("beep", 440, 0.51f);
        // 0.2 s is 12 frames, well short of the 31 of `clip`, so a layered bang ends while the
        // source is still playing.
        bang = synth::noiseBurst("bang", 0.2f);
    }
    // The false turns off play-on-wake, so a test decides when the sound starts. Without a clip
    // argument the source gets the 0.51 s beep.
    AudioSource* source(const std::string& name, AudioClipPtr c = nullptr) {
        GameObject* go = world().create(name);
        auto* s = go->addComponent<AudioSource>(c ? c : clip, false);
        return s;
    }
    // Frames until `done` holds, at most `limit`; -1 if it never does.
    template <class F>
    int framesUntil(F done, int limit = 400) {
        // Runs a frame before asking, so the answer is at least 1. Callers that have already run
        // frames add them to the result themselves.
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (done()) return n;
        }
        return -1;
    }
    NullAudioOutput* out = nullptr;
    AudioClipPtr clip, bang;
};

TEST_F(AudioTest, SourcePlaysForTheClipLengthOverPitchOrLoops) {
    struct Case {
        float pitch;
        bool loop;
        int framesToEnd;  // ceil(0.51 s x 60 / pitch); -1: still playing after 400
    };
    // The clip is 30.6 frames long at pitch 1 and ends on the frame that passes its end: 31. At
    // pitch 2 that is 15.3, so 16; at 0.5 it is 61.2, so 62.
    for (const Case& c : {Case{1, false, 31}, Case{2, false, 16}, Case{0.5f, false, 62}, Case{3, false, 11},
                          Case{7, false, 11} /* clamped to 3 */, Case{1, true, -1}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop);
        AudioSource* s = source("engine");
        s->pitch = c.pitch;
        s->loop = c.loop;
        s->play();
        EXPECT_TRUE(s->isPlaying());
        frames(1);
        ASSERT_EQ(out->lastVoices().size(), 1u);
        EXPECT_EQ(out->lastVoices()[0].kind, VoiceKind::Source);
        // `started` marks the first submission of a voice, which this is.
        EXPECT_TRUE(out->lastVoices()[0].started);
        EXPECT_FLOAT_EQ(out->lastVoices()[0].pitch, std::min(c.pitch, 3.0f));
        EXPECT_EQ(out->lastVoices()[0].loop, c.loop);
        int n = framesUntil([&] { return !s->isPlaying(); });
        // Adds the one frame run before counting, but keeps -1 as it is so that a looping case can
        // expect it.
        EXPECT_EQ(n < 0 ? -1 : n + 1, c.framesToEnd);
        if (c.loop) {
            // 1 + 400 frames have run, 6.683 s. Thirteen full loops take 6.63 s of that, leaving
            // about 0.053 s into the fourteenth.
            EXPECT_NEAR(s->time(), std::fmod(401.0f / 60.0f, 0.51f), 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(s->time(), 0.0f);
            // One more frame makes the output receive a list put together after the sound ended.
            frames(1);
            EXPECT_TRUE(out->lastVoices().empty());
        }
        // A looping source would otherwise still sound in the next case, which expects exactly one
        // voice.
        world().destroy(&s->gameObject());
        frames(1);
    }
}

TEST_F(AudioTest, OneShotLayersAtTheScaledVolumeAndEndsByItself) {
    AudioSource* s = source("player");
    s->volume = 0.5f;
    audio().setVolume(0.8f);
    s->play();
    s->playOneShot(bang, 0.5f);
    frames(1);
    ASSERT_EQ(out->lastVoices().size(), 2u);
    // The source's own voice is listed before its one-shots, and other tests here rely on that
    // order too.
    const Voice& own = out->lastVoices()[0];
    const Voice& shot = out->lastVoices()[1];
    EXPECT_EQ(own.kind, VoiceKind::Source);
    EXPECT_FLOAT_EQ(own.gain, 0.5f * 0.8f);
    EXPECT_EQ(shot.kind, VoiceKind::OneShot);
    EXPECT_EQ(shot.clip, bang);
    // A one-shot's gain is its own scale times the source volume times the listener volume: 0.5 x
    // 0.5 x 0.8 = 0.2, against 0.4 for the source's own clip.
    EXPECT_FLOAT_EQ(shot.gain, 0.5f * 0.5f * 0.8f);
    EXPECT_NE(own.id, shot.id);
    // 0.2 s: gone after 12 frames, the own clip carries on.
    EXPECT_EQ(framesUntil([&] { return s->oneShotCount() == 0; }) + 1, 12);
    EXPECT_TRUE(s->isPlaying());
    // A one-shot leaves the own clip alone: alone, it does not count as playing.
    s->stop();
    // Follows a stop(), so the one-shot is the sole sound of the source here.
    s->playOneShot(bang);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 1);
    // stop() ends one-shots as well as the own clip, even when the own clip isn't playing.
    s->stop();
    EXPECT_EQ(s->oneShotCount(), 0);
}

TEST_F(AudioTest, UnheardSoundsPlayAndEndAsHeardButReachNoOutput) {
    // The same sounds twice, heard and unheard: each ends on the same frame, and only the
    // heard run hands the output its voices.
    for (bool heard : {true, false}) {
        SCOPED_TRACE(heard ? "heard" : "unheard");
        audio().setHeard(heard);
        // The output's counter runs on over both rounds, so each round looks at the difference.
        const int64_t submitsBefore = out->submits();
        AudioSource* s = source("horn");
        s->play();
        s->playOneShot(bang);
        audio().playClipAtPoint(bang, {1, 0, 0});
        frames(1);
        EXPECT_EQ(out->submits() - submitsBefore, heard ? 1 : 0);
        EXPECT_EQ(audio().lastSubmitted().size(), heard ? 3u : 0u);
        // Unheard sounds remain active voices: the horn, its one-shot and the bang at a point. The
        // two lines above show that they are held back from the output.
        EXPECT_EQ(audio().activeVoices().size(), 3u);
        // 0.2 s for the bang, 0.51 s for the horn, as SourcePlaysForTheClipLength counts.
        EXPECT_EQ(framesUntil([&] { return s->oneShotCount() == 0 && audio().atPointCount() == 0; }) + 1, 12);
        // The 12 frames spent waiting for the bangs are added, so the horn ends on frame 31 in
        // both rounds.
        EXPECT_EQ(framesUntil([&] { return !s->isPlaying(); }) + 12, 31);
        world().destroy(&s->gameObject());
        frames(1);
    }
    audio().setHeard(true);
}

TEST_F(AudioTest, PauseHoldsAndUnPauseResumes) {
    AudioSource* s = source("radio");
    s->play();
    frames(6);
    float t = s->time();
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // Half a second is close to the clip's whole length, so a pause that let time run on would
    // show.
    frames(30);
    EXPECT_FLOAT_EQ(s->time(), t);
    // A paused voice is still handed to the output, flagged as paused, rather than left out as an
    // ended one would be.
    ASSERT_EQ(out->lastVoices().size(), 1u);
    EXPECT_TRUE(out->lastVoices()[0].paused);
    // A one-shot started while paused still sounds.
    s->playOneShot(bang);
    frames(1);
    ASSERT_EQ(out->lastVoices().size(), 2u);
    EXPECT_FALSE(out->lastVoices()[1].paused);
    s->unPause();
    // The time goes on from where it was held, 0.1 s, to 0.2 s; the 30 paused frames add nothing.
    frames(6);
    EXPECT_NEAR(s->time(), t + 6.0f / 60.0f, 1e-4f);
    // Play restarts from the beginning, as a new voice for the output.
    frames(1);
    // By now the voice has been submitted several times, so `started` is false. Its id is kept to
    // show that play() makes a new voice.
    uint64_t id = out->lastVoices()[0].id;
    EXPECT_FALSE(out->lastVoices()[0].started);
    // Unlike Animation's play(), this restarts a source that is already playing.
    s->play();
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    frames(1);
    EXPECT_NE(out->lastVoices()[0].id, id);
    EXPECT_TRUE(out->lastVoices()[0].started);
    // `started` lasts for a single submission, so an output can act on it once.
    frames(1);
    EXPECT_FALSE(out->lastVoices()[0].started);
}

TEST_F(AudioTest, SoundRunsOnRealTimeAndTheListenerPauseHoldsEverything) {
    AudioSource* s = source("music");
    s->loop = true;
    s->play();
    eng().clock().setTimeScale(0);  // a pause screen: game time stops, sound does not
    frames(12);
    EXPECT_NEAR(s->time(), 12.0f / 60.0f, 1e-4f);
    audio().setPaused(true);  // focus lost
    // Started under the listener pause, the 0.2 s bang must still be there after the 0.5 s that
    // follow, as held sounds don't age.
    audio().playClipAtPoint(bang, {1, 2, 3});
    frames(30);
    EXPECT_NEAR(s->time(), 12.0f / 60.0f, 1e-4f);
    EXPECT_EQ(audio().atPointCount(), 1);
    ASSERT_EQ(out->lastVoices().size(), 2u);
    for (const Voice& v : out->lastVoices()) EXPECT_TRUE(v.paused);
    EXPECT_TRUE(out->lastListener().paused);
    audio().setPaused(false);
    // One unpaused frame brings the time to 13/60 s: it resumes from 12/60 with none of the held
    // time added.
    frames(1);
    EXPECT_NEAR(s->time(), 13.0f / 60.0f, 1e-4f);
}

TEST_F(AudioTest, ClipAtPointIsASpatialVoiceThatEndsByItself) {
    audio().setVolume(0.5f);
    audio().playClipAtPoint(bang, {4, 0, 9}, 0.6f);
    // A null clip is refused with a log line and adds no voice, which is why just one is expected
    // below.
    audio().playClipAtPoint(nullptr, {0, 0, 0});
    EXPECT_EQ(logCount("sound at a point without a clip"), 1);
    frames(1);
    ASSERT_EQ(out->lastVoices().size(), 1u);
    const Voice& v = out->lastVoices()[0];
    EXPECT_EQ(v.kind, VoiceKind::AtPoint);
    EXPECT_TRUE(v.spatial);
    EXPECT_TRUE(v.position.bitEqual({4, 0, 9}));
    // The call's volume times the listener's: 0.6 x 0.5.
    EXPECT_FLOAT_EQ(v.gain, 0.3f);
    // No source stands behind a sound at a point, so the key is zero.
    EXPECT_EQ(v.sourceKey, 0u);
    EXPECT_EQ(framesUntil([&] { return audio().atPointCount() == 0; }) + 1, 12);
    frames(1);
    EXPECT_TRUE(out->lastVoices().empty());
}

TEST_F(AudioTest, ListenerVolumeAndMuteScaleEveryGain) {
    struct Case {
        float listener, expected;  // for a source at volume 0.6
        bool mute;
    };
    AudioSource* s = source("hum");
    s->volume = 0.6f;
    s->loop = true;
    s->play();
    // The listener volume is held between 0 and 1: 1.7 counts as 1 and leaves the gain at 0.6, -1
    // counts as 0. In between it multiplies, 0.6 x 0.25 = 0.15, and mute gives 0 whatever the
    // volume.
    for (const Case& c : {Case{1, 0.6f, false}, Case{0.25f, 0.15f, false}, Case{0, 0, false}, Case{1.7f, 0.6f, false},
                          Case{-1, 0, false}, Case{1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "listener " << c.listener << " mute " << c.mute);
        audio().setVolume(c.listener);
        s->mute = c.mute;
        // One looping source serves all the cases, and a frame after each change gets the new gain
        // to the output.
        frames(1);
        ASSERT_EQ(out->lastVoices().size(), 1u);
        EXPECT_FLOAT_EQ(out->lastVoices()[0].gain, c.expected);
        EXPECT_FALSE(out->lastVoices()[0].paused);  // silent, still running
    }
}

TEST_F(AudioTest, PlayOnWakeStartsCopiesAndReactivatedObjects) {
    GameObject* tpl = world().createTemplate("horn");
    tpl->addComponent<AudioSource>(clip, true);
    GameObject* quiet = world().createTemplate("quiet");
    quiet->addComponent<AudioSource>(clip, false);
    EXPECT_EQ(audio().events().size(), 0u);  // templates never play

    GameObject* a = world().instantiate(*tpl);
    GameObject* b = world().instantiate(*quiet);
    EXPECT_TRUE(a->getComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(b->getComponent<AudioSource>()->isPlaying());

    // The engine sound object switched on mid-run starts its clip; switched off, it stops.
    a->setActive(false);
    EXPECT_FALSE(a->getComponent<AudioSource>()->isPlaying());
    a->setActive(true);
    EXPECT_TRUE(a->getComponent<AudioSource>()->isPlaying());
    // One entry from the instantiation and one from switching the object on again. The quiet copy
    // adds none, and neither does switching off.
    ASSERT_EQ(audio().events().size(), 2u);
    for (const PlayEvent& e : audio().events()) EXPECT_EQ(e.object, "horn(Clone)");
}

TEST_F(AudioTest, EventLogRecordsWhatPlayedWhere) {
    AudioSource* s = source("rider");
    s->play();
    // The log notes the count of frames finished when a sound starts: 0 for the first play, 2 for
    // the pair started after these two frames and 3 for the last.
    frames(2);
    s->playOneShot(bang);
    audio().playClipAtPoint(bang, {0, 0, 5});
    frames(1);
    s->volume = 0;  // inaudible plays are still recorded
    s->play();
    std::vector<std::tuple<std::string, std::string, PlayKind, int64_t>> got;
    for (const PlayEvent& e : audio().events()) got.emplace_back(e.clip, e.object, e.kind, e.frame);
    decltype(got) want = {{"beep", "rider", PlayKind::Play, 0},
                          {"bang", "rider", PlayKind::OneShot, 2},
                          {"bang", "", PlayKind::AtPoint, 2},
                          {"beep", "rider", PlayKind::Play, 3}};
    EXPECT_EQ(got, want);
    // Counts plays of every kind: one one-shot and one at a point.
    EXPECT_EQ(audio().playCount("bang"), 2);
    EXPECT_STREQ(playKindName(PlayKind::AtPoint), "atpoint");
}

// Nothing in the game reads the log, so a long session keeps only its last entries: the
// oldest go first, in order, and are counted.
TEST_F(AudioTest, EventLogKeepsTheLastEntriesOfALongSession) {
    AudioSource* s = source("rider");
    const size_t cap = Audio::kDefaultEventCapacity;
    ASSERT_EQ(audio().eventCapacity(), cap);
    // Goes round the log several times and 7 entries further, so that the end doesn't fall on a
    // multiple of the capacity.
    const int total = static_cast<int>(cap) * 4 + 7;
    for (int i = 0; i < total; ++i) {
        // Beep on even turns, bang on odd ones, so an entry out of place would put two equal names
        // side by side.
        s->playOneShot(i % 2 ? bang : clip);
        if (i % 5 == 0) frames(1);
    }
    EXPECT_EQ(audio().events().size(), cap);
    EXPECT_EQ(audio().droppedEvents(), total - cap);
    // The kept ones are the last `cap`, in order: the clips alternate, ending on the last.
    EXPECT_EQ(audio().events().back().clip, (total - 1) % 2 ? "bang" : "beep");
    // Entry `total - cap` is the oldest one kept, since exactly that many were dropped; its parity
    // gives the expected clip.
    EXPECT_EQ(audio().events().front().clip, (total - cap) % 2 ? "bang" : "beep");
    for (size_t i = 1; i < cap; ++i) EXPECT_NE(audio().events()[i].clip, audio().events()[i - 1].clip) << i;
    EXPECT_EQ(audio().playCount("bang") + audio().playCount("beep"), static_cast<int>(cap));
    // Clearing resets the dropped count along with the entries.
    audio().clearEvents();
    EXPECT_EQ(audio().droppedEvents(), 0u);
    EXPECT_TRUE(audio().events().empty());
}

// A test that reads a whole run asks for a longer log; a shorter one drops the oldest at
// once. An object renamed later in the frame it played in (a spawned copy getting its
// name) is logged under its new name even when the ring turned over meanwhile.
TEST_F(AudioTest, EventLogCapacityCanBeSetAndNamesSurviveTheRingTurning) {
    AudioSource* s = source("rider");
    AudioSource* car = source("car");
    // Three plays, by rider, car and rider, leave the last two in a log of this size. The rename
    // then comes with no frame run in between, while the car's entry has already moved to the
    // front.
    audio().setEventCapacity(2);
    s->playOneShot(bang);
    car->playOneShot(bang);
    s->playOneShot(bang);  // pushes the first out
    car->gameObject().setName("car(Clone)");
    std::vector<std::string> objects;
    for (const PlayEvent& e : audio().events()) objects.push_back(e.object);
    EXPECT_EQ(objects, (std::vector<std::string>{"car(Clone)", "rider"}));
    EXPECT_EQ(audio().droppedEvents(), 1u);

    // Shrinking keeps the newest entry, the rider's, and drops the car's.
    audio().setEventCapacity(1);
    ASSERT_EQ(audio().events().size(), 1u);
    EXPECT_EQ(audio().events()[0].object, "rider");
    audio().setEventCapacity(0);
    EXPECT_EQ(audio().eventCapacity(), 1u) << "the log always keeps the latest entry";

    // Enlarging keeps what was there: the one remaining entry plus 5000 new plays make 5001.
    audio().setEventCapacity(10000);
    for (int i = 0; i < 5000; ++i) s->playOneShot(bang);
    EXPECT_EQ(audio().events().size(), 5001u);
}

TEST_F(AudioTest, SourceStopsWithItsObjectOrComponent) {
    enum class End { Destroy, Deactivate, Disable };
    for (End how : {End::Destroy, End::Deactivate, End::Disable}) {
        SCOPED_TRACE(static_cast<int>(how));
        AudioSource* s = source("siren");
        s->loop = true;
        s->play();
        s->playOneShot(bang);
        frames(1);
        ASSERT_EQ(out->lastVoices().size(), 2u);
        // Taken while the source is known to exist. After Destroy neither `s` nor `go` may be
        // used, which the check further down respects.
        GameObject& go = s->gameObject();
        if (how == End::Destroy) world().destroy(&go);
        if (how == End::Deactivate) go.setActive(false);
        // Switches off the component alone and leaves its object active, yet must silence the
        // one-shot as well as the loop.
        if (how == End::Disable) s->setEnabled(false);
        frames(1);
        EXPECT_TRUE(audio().activeVoices().empty());
        EXPECT_TRUE(out->lastVoices().empty());
        if (how != End::Destroy) {
            EXPECT_FALSE(s->isPlaying());
            s->play();  // refused while off, with a log line
            EXPECT_FALSE(s->isPlaying());
            world().destroy(&go);
            frames(1);
        }
    }
    // One line each from Deactivate and Disable; the Destroy round makes no second play() call.
    EXPECT_EQ(logCount("ignored while it is disabled or its object inactive"), 2);
}

TEST_F(AudioTest, MissingClipsAreLoggedOnce) {
    AudioSource* s = source("empty");
    s->clip = nullptr;
    s->play();
    // The repeated call must not log again.
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(logCount("has no clip to play"), 1);
    EXPECT_EQ(audio().clip("nope"), nullptr);
    EXPECT_EQ(audio().clip("nope"), nullptr);
    EXPECT_EQ(logCount("no sound named \"nope\""), 1);
    // Clips are registered under their own name, so none is passed here.
    audio().registerClip(bang);
    EXPECT_EQ(audio().clip("bang"), bang);
}

TEST_F(AudioTest, SwappingTheClipWhilePlayingEndsTheOldOne) {
    AudioSource* s = source("deck");
    // Looping rules out that the old sound simply reached its end.
    s->loop = true;
    s->play();
    frames(2);
    // A new clip doesn't take over the running voice. The source stops within the next frame and
    // needs its own play() to sound again.
    s->clip = bang;
    frames(1);
    EXPECT_FALSE(s->isPlaying());
    s->play();
    frames(1);
    ASSERT_EQ(out->lastVoices().size(), 1u);
    EXPECT_EQ(out->lastVoices()[0].clip, bang);
}

TEST(Synth, ClipsHaveTheirLengthLevelAndSeed) {
    struct Case {
        AudioClipPtr clip;
        float seconds, peakMax;
    };
    for (const Case& c : {Case{synth::tone("t", 440, 0.25f, 0.5f), 0.25f, 0.5f},
                          Case{synth::tone("sq", 220, 0.1f, 0.3f, synth::Wave::Square), 0.1f, 0.3f},
                          Case{synth::chirp("c", 300, 900, 0.3f, 0.4f), 0.3f, 0.4f},
                          Case{synth::noiseBurst("n", 0.2f, 0.6f, 0.05f, 0.5f, 7), 0.2f, 0.6f},
                          Case{synth::silence("s", 0.5f), 0.5f, 0.0f}}) {
        SCOPED_TRACE(c.clip->name());
        // The length may be off by one sample, as it has to be a whole number of them.
        EXPECT_NEAR(c.clip->length(), c.seconds, 1.0f / synth::kSampleRate);
        float peak = 0;
        for (float v : c.clip->samples()) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, c.peakMax + 1e-5f);
        // The peak must also reach half the requested level, so an almost silent clip can't pass.
        // Silence is left out, since its peak of 0 can't be above 0.
        if (c.peakMax > 0) {
            EXPECT_GT(peak, c.peakMax * 0.5f);
        }
        // Faded edges: no click at either end.
        EXPECT_LT(std::fabs(c.clip->samples().front()), 0.01f);
        EXPECT_LT(std::fabs(c.clip->samples().back()), 0.05f);
    }
    // The last argument is the seed: equal seeds give identical samples whatever the clip's name,
    // and changing it from 3 to 4 gives others.
    EXPECT_EQ(synth::noiseBurst("a", 0.1f, 0.6f, 0.1f, 0, 3)->samples(),
              synth::noiseBurst("b", 0.1f, 0.6f, 0.1f, 0, 3)->samples());
    EXPECT_NE(synth::noiseBurst("a", 0.1f, 0.6f, 0.1f, 0, 3)->samples(),
              synth::noiseBurst("b", 0.1f, 0.6f, 0.1f, 0, 4)->samples());
}

TEST(Synth, EngineHumLoopsWithoutAStep) {
    auto hum = synth::engineHum("hum", 55, 1.0f);
    const auto& s = hum->samples();
    // Keeps front() and back() valid below, and gives enough neighbouring samples for a meaningful
    // largest step.
    ASSERT_GT(s.size(), 100u);
    // The wrap from the last sample to the first is no bigger a step than the clip's
    // usual sample-to-sample steps.
    float maxStep = 0;
    for (size_t i = 1; i < s.size(); ++i) maxStep = std::max(maxStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), maxStep + 1e-6f);
    // The hum may miss the requested second by up to 0.02 s, far more than the one sample allowed
    // to the clips above.
    EXPECT_NEAR(hum->length(), 1.0f, 0.02f);
}

}  // namespace
}  // namespace kr
