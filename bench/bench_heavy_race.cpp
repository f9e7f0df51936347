// Frame cost of a heavy-bike knockout race (the road, the rivals, the position numbers and
// the race HUD) drawn offscreen at 1280x720 while the race bot rides it: /1 the city
// ("heavyBikeEnvoirment", with the boost meter; the table's row), /0 the desert
// ("heavyBike"). Meant for Mesa's llvmpipe with two threads (LP_NUM_THREADS=2 unless set).
// Goal: median frame at most 4 ms.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#ifdef KR_HAVE_DESKTOP

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/bot/race_bot.h"
#include "app/game_setup.h"
#include "platform/backend/sdl/desktop_runtime.h"
#include "platform/core/log.h"
#include "platform/store/progress_store.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace {

using namespace kr;

void BM_HeavyRaceFrame(benchmark::State& state) {
    log::setQuiet(true);
    auto engine = app::makeGame(app::GameSetup{});                         // the game's set-up, store in memory
    engine->findModule<ProgressStore>()->setInt(keys::kKnockOutLevel, 1);  // as the garage enters it
    const bool city = state.range(0) != 0;
    engine->scenes().loadNow(engine->scenes().indexOf(city ? scenes::kHeavyBikeEnvoirment : scenes::kHeavyBike));
    std::string error;
    auto session = backend::OffscreenSession::open(*engine, 1280, 720, &error);
    if (!session) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    // The bot rides and fights as a player would, so the frames timed are of the pack
    // racing, not of a rider left on the grid.
    app::bot::RaceBot bot(*engine, 1);
    // Past the countdown (3 s) and into the pack.
    for (int i = 0; i < 600; ++i) {
        bot.act();
        session->frame(i % 30 == 0);
    }
    std::vector<double> ms;
    for (auto _ : state) {
        bot.act();
        auto t0 = std::chrono::steady_clock::now();
        session->frame(true);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    const char* shots = std::getenv("KR_BENCH_SHOTS");
    backend::RenderReport r = session->report(shots && *shots);
    if (shots && *shots)
        session->writePng(std::string(shots) + (city ? "/heavy_race_city.png" : "/heavy_race_desert.png"), &error);
    state.counters["median_ms"] = bench::median(ms);
    state.counters["p90_ms"] = bench::percentile(ms, 90);
    state.counters["draw_calls"] = r.drawCalls;
    state.counters["meshes"] = r.meshesDrawn;
    state.counters["still_racing"] = app::bot::RaceBot::riding() ? 1 : 0;
    state.SetLabel(r.glRenderer);
    session.reset();
    engine.reset();
    log::setQuiet(false);
}
BENCHMARK(BM_HeavyRaceFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

}  // namespace

#endif  // KR_HAVE_DESKTOP

KR_DRAWN_BENCHMARK_MAIN("bench_heavy_race")
