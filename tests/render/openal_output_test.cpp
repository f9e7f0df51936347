// The OpenAL output on OpenAL Soft's loopback device: what the audio model submits is
// heard at its gain, pitch and place, and stops, pauses and the focus hold are silent.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/backend/openal/openal_output.h"
#include "platform/core/log.h"

namespace kr::backend {
namespace {

constexpr int kRate = 44100;

AudioClipPtr sine(float hz, float seconds) {
    std::vector<float> s(static_cast<size_t>(22050 * seconds));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.8f * std::sin(2 * kPi * hz * static_cast<float>(i) / 22050.0f);
    return makeAudioClip("sine", 22050, std::move(s));
}

struct Listen {
    float left = 0, right = 0;  // RMS per channel
    int crossings = 0;          // sign changes of the left channel
};

Listen listen(OpenAlOutput& out, int frames) {
    std::vector<float> s = out.renderLoopback(frames);
    Listen l;
    double ls = 0, rs = 0;
    for (int i = 0; i < frames; ++i) {
        ls += s[2 * i] * s[2 * i];
        rs += s[2 * i + 1] * s[2 * i + 1];
        if (i > 0 && (s[2 * i] >= 0) != (s[2 * i - 2] >= 0)) ++l.crossings;
    }
    l.left = static_cast<float>(std::sqrt(ls / frames));
    l.right = static_cast<float>(std::sqrt(rs / frames));
    return l;
}

class OpenAl : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        out = std::make_unique<OpenAlOutput>(OpenAlOutput::Loopback{kRate});
        if (!out->available()) GTEST_SKIP() << "OpenAL Soft's loopback device is not available";
        voice.id = 1;
        voice.clip = sine(441, 2.0f);
        voice.loop = true;
        voice.started = true;
    }
    void TearDown() override {
        out.reset();
        log::setQuiet(false);
    }
    void submit() { out->submit(listener, {voice}); }
    std::unique_ptr<OpenAlOutput> out;
    ListenerState listener;
    Voice voice;
};

TEST_F(OpenAl, AVoiceIsHeardAtItsGainAndStopsWhenItLeavesTheList) {
    submit();
    Listen full = listen(*out, 4410);
    EXPECT_GT(full.left, 0.1f);
    EXPECT_EQ(out->liveSources(), 1u);
    voice.gain = 0.5f;
    voice.started = false;
    submit();
    listen(*out, 2205);  // OpenAL Soft eases gain changes in
    Listen half = listen(*out, 4410);
    EXPECT_NEAR(half.left / full.left, 0.5f, 0.05f);
    out->submit(listener, {});
    EXPECT_EQ(out->liveSources(), 0u);
    EXPECT_LT(listen(*out, 4410).left, 1e-4f);
}

TEST_F(OpenAl, PitchIsThePlaybackRate) {
    submit();
    Listen normal = listen(*out, 8820);
    voice.pitch = 2.0f;
    voice.started = false;
    submit();
    listen(*out, 441);  // let the change settle
    Listen fast = listen(*out, 8820);
    EXPECT_NEAR(static_cast<float>(fast.crossings) / static_cast<float>(normal.crossings), 2.0f, 0.1f);
}

TEST_F(OpenAl, PausedVoicesPitchZeroAndTheFocusHoldAreSilentAndResume) {
    submit();
    EXPECT_GT(listen(*out, 2205).left, 0.1f);
    voice.started = false;
    voice.paused = true;
    submit();
    EXPECT_LT(listen(*out, 2205).left, 1e-4f);
    EXPECT_EQ(out->liveSources(), 1u) << "a paused voice keeps its source";
    voice.paused = false;
    submit();
    EXPECT_GT(listen(*out, 2205).left, 0.1f);
    voice.pitch = 0.0f;
    submit();
    EXPECT_LT(listen(*out, 2205).left, 1e-4f);
    voice.pitch = 1.0f;
    submit();
    out->setHeld(true);
    EXPECT_LT(listen(*out, 2205).left, 1e-4f);
    submit();  // the model keeps submitting while held: still silent
    EXPECT_LT(listen(*out, 2205).left, 1e-4f);
    out->setHeld(false);
    EXPECT_GT(listen(*out, 2205).left, 0.1f);
}

TEST_F(OpenAl, ASoundAtAPointOnTheRightIsLouderOnTheRight) {
    voice.spatial = true;
    voice.position = {5, 0, 0};  // the listener looks along +z: +x is its right
    voice.minDistance = 1;
    submit();
    Listen r = listen(*out, 4410);
    EXPECT_GT(r.right, r.left * 1.5f);
    voice.position = {-5, 0, 0};
    voice.started = false;
    submit();
    listen(*out, 441);
    Listen l = listen(*out, 4410);
    EXPECT_GT(l.left, l.right * 1.5f);
    // Turned round, the same sound is on the other side.
    listener.rotation = Quat::euler(0, 180, 0);
    submit();
    listen(*out, 441);
    Listen turned = listen(*out, 4410);
    EXPECT_GT(turned.right, turned.left * 1.5f);
}

TEST_F(OpenAl, ANewVoiceStartsWhereTheModelsPlayheadIs) {
    // A clip that is silent for its first half: starting at 1.5 s is heard at once.
    std::vector<float> s(22050 * 2, 0.0f);
    for (size_t i = 22050; i < s.size(); ++i) s[i] = 0.8f * std::sin(2 * kPi * 441 * static_cast<float>(i) / 22050.0f);
    voice.clip = makeAudioClip("late", 22050, std::move(s));
    voice.loop = false;
    voice.playhead = 1.5f;
    submit();
    EXPECT_GT(listen(*out, 2205).left, 0.1f);
    voice.id = 2;
    voice.playhead = 0.0f;
    out->submit(listener, {voice});
    EXPECT_LT(listen(*out, 2205).left, 1e-4f);
}

}  // namespace
}  // namespace kr::backend
