// The offline mix: what a headless run would have sounded like, measured per clip, and
// the audio model's mute rule that the game's sound switch uses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/offline_mix.h"
#include "platform/audio/synth.h"
#include "platform/core/game_object.h"
#include "platform/render/media_modules.h"
#include "support/harness.h"

namespace kr {
namespace {

class OfflineMixTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installMediaModules(eng());
        auto o = std::make_unique<OfflineMix>();
        mix = o.get();
        audio().setOutput(std::move(o));
    }
    AudioSource* source(const std::string& name, AudioClipPtr c) {
        return world().create(name)->addComponent<AudioSource>(std::move(c), false);
    }
    OfflineMix* mix = nullptr;
};

TEST_F(OfflineMixTest, RendersEachVoiceAtItsGainPitchAndLoopForAFrameAtATime) {
    // A flat clip (a square wave at 1 Hz holds +amplitude for half a second) makes the
    // expected level exact.
    struct Case {
        float volume, pitch;
        bool loop;
        float listener, master;
        int frames;
        float peak;        // of the mix
        long soundingMin;  // samples the clip sounded in, at least
        long soundingMax;
    };
    const Case cases[] = {
        {1.0f, 1, false, 1, 1, 30, 0.8f, 22050 * 30 / 60 - 150, 22050 * 30 / 60},  // half a second, within the clip
        {0.5f, 1, false, 1, 1, 30, 0.4f, 22050 * 30 / 60 - 150, 22050 * 30 / 60},  // source volume
        {1.0f, 1, false, 0.5f, 0.5f, 30, 0.2f, 22050 * 30 / 60 - 150, 22050 * 30 / 60},  // listener x master
        {1.0f, 2, false, 1, 1, 60, 0.8f, 22050 / 4 - 150, 22050 / 4 + 10},  // 0.5 s clip at pitch 2: a quarter second
        {1.0f, 2, true, 1, 1, 60, 0.8f, 22050 - 400, 22050},                // looping, never stops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pitch " << c.pitch << " loop " << c.loop);
        mix->clear();
        audio().setVolume(c.listener);
        audio().setMasterVolume(c.master);
        AudioSource* s = source("flat", synth::tone("flat", 1, 0.5f, 0.8f, synth::Wave::Square));
        s->volume = c.volume;
        s->pitch = c.pitch;
        s->loop = c.loop;
        s->play();
        frames(c.frames);
        EXPECT_NEAR(mix->peak(), c.peak, 1e-4f);
        EXPECT_EQ(mix->samples().size(), static_cast<size_t>(22050 * c.frames / 60));
        OfflineMix::ClipStats st = mix->clip("flat");
        EXPECT_EQ(st.voices, 1);
        EXPECT_GE(st.samples, c.soundingMin);
        EXPECT_LE(st.samples, c.soundingMax);
        EXPECT_EQ(mix->clippedSamples(), 0);
        world().destroy(&s->gameObject());
        frames(1);
    }
}

TEST_F(OfflineMixTest, OneShotsReplayedEveryFrameStackInTheClipsShareAndLoudSumsAreCounted) {
    AudioSource* s = source("car", nullptr);
    AudioClipPtr swish = synth::tone("swish", 1, 0.12f, 0.3f, synth::Wave::Square);  // flat +0.3
    for (int i = 0; i < 8; ++i) {
        s->playOneShot(swish);
        frames(1);
    }
    // 0.12 s is 7.2 frames: seven copies sound at once, 2.1 in all, clamped in the mix.
    OfflineMix::ClipStats st = mix->clip("swish");
    EXPECT_EQ(st.voices, 8);
    EXPECT_NEAR(st.peak, 7 * 0.3f, 0.31f);
    EXPECT_GT(mix->clippedSamples(), 0);
    EXPECT_FLOAT_EQ(mix->peak(), 1.0f);
}

TEST_F(OfflineMixTest, PausedAndFarVoicesAreQuietAndTheMuteRuleSilencesEverythingWithoutStoppingIt) {
    AudioClipPtr hum = synth::tone("hum", 1, 0.5f, 0.5f, synth::Wave::Square);
    AudioSource* music = source("music", hum);
    music->loop = true;
    music->play();
    AudioSource* far = source("far", synth::tone("far", 1, 0.5f, 0.5f, synth::Wave::Square));
    far->spatial = true;
    far->minDistance = 1;
    far->transform().setPosition({0, 0, 10});  // the listener is at the origin: a tenth
    far->loop = true;
    far->play();
    frames(10);
    EXPECT_NEAR(mix->clip("hum").peak, 0.5f, 1e-4f);
    EXPECT_NEAR(mix->clip("far").peak, 0.05f, 1e-4f);

    bool off = true;
    audio().setMuteRule([&] { return off; });
    mix->clear();
    frames(20);
    EXPECT_TRUE(audio().muted());
    EXPECT_EQ(mix->peak(), 0.0f);
    EXPECT_EQ(mix->audibleVoiceFrames(), 0);
    EXPECT_TRUE(music->isPlaying());  // still running underneath
    EXPECT_EQ(audio().lastSubmitted().size(), 2u);
    for (const Voice& v : audio().lastSubmitted()) EXPECT_EQ(v.gain, 0.0f);

    off = false;
    music->pause();
    mix->clear();
    frames(5);
    EXPECT_EQ(mix->clip("hum").samples, 0);  // paused
    EXPECT_GT(mix->clip("far").samples, 0);  // back with the switch
    EXPECT_NEAR(distanceGain(0.5f, 1, 500), 1.0f, 1e-6f);
    EXPECT_NEAR(distanceGain(1000, 1, 500), 1.0f / 500, 1e-6f);
}

TEST_F(OfflineMixTest, WritesTheMixAsSixteenBitMonoWav) {
    AudioSource* s = source("beep", synth::tone("beep", 440, 0.25f, 0.5f));
    s->play();
    frames(30);
    const auto path = std::filesystem::temp_directory_path() /
                      ("kr_mix_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".wav");
    ASSERT_TRUE(mix->writeWav(path.string()));
    std::ifstream f(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    ASSERT_EQ(bytes.size(), 44 + 2 * mix->samples().size());
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
    // The loudest sample comes back at 16 bits.
    int16_t loudest = 0;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
        int16_t v = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(v)));
    }
    EXPECT_NEAR(loudest / 32767.0f, mix->peak(), 1.0f / 16000);
    EXPECT_FALSE(mix->writeWav("/nonexistent-folder/x.wav"));
}

TEST(SynthLevels, MixesScaleDownInsteadOfClippingAndScaledToPeakKeepsTheShape) {
    // +0.8 then -0.8, over +0.7 -0.7 +0.7 -0.7: the sum peaks at 1.5 and is brought back
    // to full scale as a whole, so the quiet eighths keep their place under it.
    AudioClipPtr a = synth::tone("a", 1, 1.0f, 0.8f, synth::Wave::Square);
    AudioClipPtr b = synth::tone("b", 2, 1.0f, 0.7f, synth::Wave::Square);
    AudioClipPtr sum = synth::mix("sum", {a, b});
    EXPECT_NEAR(synth::peakOf(sum), 1.0f, 1e-6f);
    const auto& s = sum->samples();
    EXPECT_NEAR(s[s.size() / 8], 1.0f, 1e-5f);
    EXPECT_NEAR(s[3 * s.size() / 8], 0.1f / 1.5f, 1e-5f);
    AudioClipPtr quiet = synth::scaledToPeak(b, 0.25f);
    EXPECT_EQ(quiet->name(), "b");
    EXPECT_NEAR(synth::peakOf(quiet), 0.25f, 1e-6f);
    EXPECT_NEAR(synth::rmsOf(quiet) / synth::rmsOf(b), 0.25f / 0.7f, 1e-4f);
    EXPECT_EQ(synth::peakOf(synth::scaledToPeak(synth::silence("q", 0.1f), 0.5f)), 0.0f);
}

}  // namespace
}  // namespace kr
