// Cost of simulating an endless run headless: the real "endlessMode" scene with its six
// rivals in two columns, the streamed road, the traffic and the HUD's GUI passes, no
// drawing. The figure that matters is how many times faster than real time a run
// simulates (`x_realtime`: simulated seconds of riding per wall-clock second); only
// frames while the HUD shows the ride ("Idle") count, at most a minute of them.
//
// The headline figure is the bot's ride (BM_BotPlayedEndlessRuns): the game's own bot plays
// endless runs through the on-screen controls, with the rivals and the traffic, restarting
// from the result panel, exactly as `knuckleroad --autoplay` does. Goal: at least 1000x.
//
// Three more rides: straight down the middle (the rivals ride along out of reach, until the
// traffic ends the run); along the right road edge, where the tall rival beside the
// rider strikes, knocks it down and the columns regroup around it (rays, contacts,
// timed calls; the rider declines each skip offer); and that edge ride with the traffic
// off, so the fight goes on for the whole minute.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/bot/autoplay.h"
#include "app/game_setup.h"
#include "displays/handleArrow.h"
#include "endless/endlessmodeGraphics.h"
#include "frontend/SkipPanel.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace {

using namespace kr;

constexpr int kFramesPerRun = 60 * 60;  // one minute of play after the countdown

void endlessRun(benchmark::State& state, bool atTheEdge, bool traffic) {
    log::setQuiet(true);
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = app::makeGame(app::GameSetup{});
        engine->scenes().loadNow(engine->scenes().indexOf("endlessMode"));
        for (int i = 0; i < 600 && !handleArrow::start; ++i) engine->runFrames(1);
        if (atTheEdge) {
            // Hold the right steering button for the whole run: the bike stays at the edge.
            if (auto c = ui(*engine).elementCentre("MoveRightButton"))
                input(*engine).pressFinger(1, {c->x, static_cast<float>(engine->screen().height()) - c->y});
        }
        if (!traffic)
            if (GameObject* t = engine->world().find("TrafficManager")) t->setActive(false);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        int n = 0;
        while (n < kFramesPerRun && endlessmodeGraphics::gameMode == "Idle") {
            engine->runFrames(1);
            ++n;
            // A knock-down offers the skip video and holds game time: the rider declines it.
            if (engine->clock().timeScale() == 0.0f)
                if (GameObject* p = engine->world().findAny("skipPanel"))
                    if (auto* panel = p->getComponent<SkipPanel>()) panel->HidePanel();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        simulated += n / 60.0;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["x_realtime"] = wall > 0 ? simulated / wall : 0;
    state.counters["ms_per_frame"] = simulated > 0 ? wall * 1000.0 / (simulated * 60.0) : 0;
    state.counters["ridden_s"] = simulated / static_cast<double>(state.iterations());
    log::setQuiet(false);
}

void BM_EndlessRunMiddleOfTheRoad(benchmark::State& state) { endlessRun(state, false, true); }
void BM_EndlessRunFightingAtTheEdge(benchmark::State& state) { endlessRun(state, true, true); }
void BM_EndlessRunFightingNoTraffic(benchmark::State& state) { endlessRun(state, true, false); }

// Bot-played runs of at most a minute each, on three seeds; only the riding frames (and the
// few frames of the result panel) are counted, as the bot's own report counts them.
void botPlayedRuns(benchmark::State& state, const char* scene) {
    log::setQuiet(true);
    double simulated = 0, wall = 0;
    long frames = 0;
    int runs = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        app::GameSetup setup;
        setup.seed = seed;
        auto engine = app::makeGame(setup);
        app::bot::AutoplaySettings settings;
        settings.scene = scene;
        settings.seconds = 60;
        settings.runs = 2;
        settings.seed = seed++;
        state.ResumeTiming();
        app::bot::AutoplayOutcome out = app::bot::autoplay(*engine, settings);
        state.PauseTiming();
        if (!out.error.empty()) {
            state.SkipWithError(out.error.c_str());
            break;
        }
        for (const app::bot::RunRecord& r : out.runs) {
            frames += r.frames;
            simulated += r.frames / 60.0;
            wall += r.simFps > 0 ? r.frames / r.simFps : 0;
            ++runs;
        }
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["x_realtime"] = wall > 0 ? simulated / wall : 0;
    state.counters["ms_per_frame"] = frames > 0 ? wall * 1000.0 / frames : 0;
    state.counters["runs"] = runs;
    state.counters["ridden_s"] = simulated;
    log::setQuiet(false);
}

void BM_BotPlayedEndlessRuns(benchmark::State& state) { botPlayedRuns(state, "endlessMode"); }
// The same on the heavy bike's endless road ("heavybikeGame"); goal: at least 2500x.
void BM_BotPlayedHeavyRuns(benchmark::State& state) { botPlayedRuns(state, "heavybikeGame"); }

BENCHMARK(BM_BotPlayedEndlessRuns)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_BotPlayedHeavyRuns)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_EndlessRunMiddleOfTheRoad)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_EndlessRunFightingAtTheEdge)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_EndlessRunFightingNoTraffic)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
