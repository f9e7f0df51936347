// The menus left running: the main menu and the garage, each with its showcase (riders on
// a road laid ahead without end), in a window paced to real time through the desktop front
// end, for KR_SOAK_SECONDS of wall clock (default 60; the soak runs 1800). Every minute it
// prints the scene's object count, live handles and memory on stderr, as the bot's soak
// sample line (app/bot/soak_sample.h) with the scene's name before it, which
// `tools/soak.sh --menus` reads; the counters give the first and last minute's. Needs a
// display (xvfb-run is enough). Goal: the object count stays flat (the last minute's
// within a road piece's worth of the first's).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench_support.h"

#ifdef KR_HAVE_DESKTOP

#include <algorithm>
#include <chrono>
#include <string>

#include "app/bot/soak_sample.h"
#include "app/game_setup.h"
#include "platform/backend/sdl/desktop_runtime.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "state/scene_names.h"

namespace {

using namespace kr;

void menuSoak(benchmark::State& state, const char* scene) {
    const char* env = std::getenv("KR_SOAK_SECONDS");
    const double seconds = env && std::atof(env) > 0 ? std::atof(env) : 60.0;
    log::setLevel(LogLevel::Warning);
    struct Sample {
        double minute;
        size_t objects, handles;
        double rss;
    };
    std::vector<Sample> samples;
    long frames = 0;
    for (auto _ : state) {
        auto engine = app::makeGame(app::GameSetup{});
        if (!app::startGame(*engine, scene)) {
            state.SkipWithError("no such scene");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        double nextSample = 60;
        backend::DesktopOptions o;
        o.width = 1280;
        o.height = 720;
        o.frames = 1 << 30;  // a scripted run: the window never holds for lost focus
        o.afterInput = [&](Engine& e) {
            ++frames;
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (wall < nextSample && wall < seconds) return;
            samples.push_back({wall / 60, e.world().objectCount(), HandleTable::liveCount(),
                               static_cast<double>(app::residentKiB()) / 1024.0});
            const app::bot::SizeSample line{wall, frames, 0, samples.back().objects, samples.back().handles};
            std::fprintf(stderr, "%s %s\n", scene, app::sampleLine(line).c_str());
            nextSample += 60;
            if (wall >= seconds) e.requestQuit();
        };
        if (backend::runDesktop(*engine, o) != 0) {
            state.SkipWithError("no window could be opened (is there a display?)");
            return;
        }
    }
    if (samples.empty()) return;
    size_t lo = samples.front().objects, hi = lo;
    for (const Sample& s : samples) lo = std::min(lo, s.objects), hi = std::max(hi, s.objects);
    state.counters["objects_first"] = static_cast<double>(samples.front().objects);
    state.counters["objects_last"] = static_cast<double>(samples.back().objects);
    state.counters["objects_min"] = static_cast<double>(lo);
    state.counters["objects_max"] = static_cast<double>(hi);
    state.counters["handles_first"] = static_cast<double>(samples.front().handles);
    state.counters["handles_last"] = static_cast<double>(samples.back().handles);
    state.counters["rss_first_mib"] = samples.front().rss;
    state.counters["rss_last_mib"] = samples.back().rss;
    state.counters["frames"] = static_cast<double>(frames);
}

void BM_MainMenuSoak(benchmark::State& state) { menuSoak(state, scenes::kMainMenu); }
void BM_GarageSoak(benchmark::State& state) { menuSoak(state, scenes::kGarage); }
BENCHMARK(BM_MainMenuSoak)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_GarageSoak)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

#endif  // KR_HAVE_DESKTOP

KR_DRAWN_BENCHMARK_MAIN("bench_menu_soak")
