// What a played endless run sounds like: the bot rides the real game headless while the
// offline mix renders every frame's voices. The blows, the crashes, the pick-ups and the
// engine must be heard, at a mix where the engine and the swings stay under the hits;
// with "SoundOff" stored nothing at all reaches the mix. The rendered run is left in the
// build folder (sound_mix_endless.wav) for a listen, and its figures are printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/bot/autoplay.h"
#include "app/game_setup.h"
#include "platform/audio/audio.h"
#include "platform/audio/offline_mix.h"
#include "platform/core/log.h"
#include "platform/store/progress_store.h"
#include "state/store_keys.h"

namespace kr::test {
namespace {

struct MixedRun {
    OfflineMix mix;
    app::bot::AutoplayOutcome outcome;
};

// One bot run of `seconds` on seed 2 (a run that shoots, picks up and dies of its hits), its sound rendered into `out`.
void ride(MixedRun& out, bool soundOff, double seconds) {
    log::setQuiet(true);
    app::GameSetup setup;
    setup.seed = 2;
    auto engine = app::makeGame(setup);
    engine->findModule<ProgressStore>()->setInt(keys::kSoundOff, soundOff ? 1 : 0);
    struct Tap : AudioOutput {
        OfflineMix* to;
        explicit Tap(OfflineMix* m) : to(m) {}
        std::string name() const override { return "tap"; }
        void submit(const ListenerState& l, const std::vector<Voice>& v) override { to->submit(l, v); }
    };
    audio(*engine).setOutput(std::make_unique<Tap>(&out.mix));
    app::bot::AutoplaySettings s;
    s.seed = 2;
    s.seconds = seconds;
    out.outcome = app::bot::autoplay(*engine, s);
    log::setQuiet(false);
}

TEST(SoundMix, APlayedRunIsHeardWithTheHitsOnTopAndSoundOffSilencesAllOfIt) {
    MixedRun on;
    ride(on, false, 120);
    ASSERT_TRUE(on.outcome.error.empty()) << on.outcome.error;
    const OfflineMix& m = on.mix;

    std::printf("bot: %d strikes, %d stunts, %d shots, %zu run(s)\n", on.outcome.counts.strikes,
                on.outcome.counts.stunts, on.outcome.counts.shots, on.outcome.runs.size());
    std::printf("mix of a %.1f s bot run: peak %.3f, RMS %.4f, %ld clipped samples\n",
                static_cast<double>(m.samples().size()) / m.sampleRate(), m.peak(), m.rms(), m.clippedSamples());
    std::printf("  %-16s %6s %8s %8s %8s\n", "clip", "voices", "seconds", "peak", "RMS");
    for (const auto& [name, st] : m.clips())
        std::printf("  %-16s %6d %8.2f %8.3f %8.4f\n", name.c_str(), st.voices,
                    static_cast<double>(st.samples) / m.sampleRate(), st.peak, st.rms());
    m.writeWav(std::string(KR_BINARY_DIR) + "/sound_mix_endless.wav");

    // Each loud path of the run reaches the mix: a path wired to a wrong or missing clip
    // would be silent here.
    auto heard = [&](const char* clip) { return m.clip(clip).peak > 0.03f; };
    EXPECT_TRUE(heard("engineLoop"));
    EXPECT_TRUE(heard("bikeStartUp"));
    EXPECT_TRUE(heard("startSound"));
    EXPECT_TRUE(heard("punchSound") || heard("kickSound")) << "no blow heard";
    EXPECT_TRUE(heard("punchAttack") || heard("kickAttack")) << "no swing heard";
    EXPECT_TRUE(heard("surviveSound") || heard("hurdleSound") || heard("deathSound") || heard("rivalCrash"))
        << "no crash heard";
    EXPECT_TRUE(heard("boostCollect") || heard("healthCollect")) << "no pick-up heard";
    EXPECT_TRUE(heard("expoSound")) << "the gun's explosion not heard";
    EXPECT_TRUE(heard("deathSound")) << "the run ended without its sound";

    // The mix: the hits stand well clear of the engine bed (6 dB in peak at least), the
    // swings and rivals' swishes under the hits, and the sum all but never clips (a
    // sample in ten thousand).
    const float blow = std::max(m.clip("punchSound").peak, m.clip("kickSound").peak);
    EXPECT_GT(blow, 2.0f * m.clip("engineLoop").peak);
    EXPECT_GT(blow, m.clip("attackairSound").peak);
    EXPECT_GT(blow, std::max(m.clip("punchAttack").peak, m.clip("kickAttack").peak));
    EXPECT_LT(m.clip("carSound").peak, 0.5f) << "the passing swish stacks up too loud";
    EXPECT_LT(static_cast<double>(m.clippedSamples()), 1e-4 * static_cast<double>(m.samples().size()));

    MixedRun off;
    ride(off, true, 45);
    ASSERT_TRUE(off.outcome.error.empty()) << off.outcome.error;
    EXPECT_GT(off.mix.samples().size(), 0u);
    EXPECT_EQ(off.mix.peak(), 0.0f);
    EXPECT_EQ(off.mix.audibleVoiceFrames(), 0);
    EXPECT_TRUE(off.mix.clips().empty());
}

}  // namespace
}  // namespace kr::test
