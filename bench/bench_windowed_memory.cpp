// Resident memory of the game in a window while the bot plays: the desktop front end
// (SDL window, GL renderer, OpenAL when a device exists, SDL input) paced to real time,
// the bot answering through the on-screen controls and restarting from the result panel
// after every death, for two minutes of wall clock (KR_MEMORY_SECONDS overrides it).
// Needs a display (xvfb-run is enough). Goal: at most 150 MB resident at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench_support.h"

#ifdef KR_HAVE_DESKTOP

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "app/bot/bot.h"
#include "app/game_setup.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/backend/sdl/desktop_runtime.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "state/run_states.h"
#include "state/scene_names.h"

namespace {

using namespace kr;

// Resident and peak resident memory in MiB (Linux /proc); -1 where unreadable.
double statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size()) / 1024.0;
    return -1;
}

void BM_WindowedBotPlay(benchmark::State& state) {
    const char* env = std::getenv("KR_MEMORY_SECONDS");
    const double seconds = env && std::atof(env) > 0 ? std::atof(env) : 120.0;
    log::setLevel(LogLevel::Warning);
    double rss = -1, peak = -1, played = 0;
    long frames = 0;
    int restarts = 0;
    for (auto _ : state) {
        auto engine = app::makeGame(app::GameSetup{});
        if (!app::startGame(*engine, scenes::kEndlessMode)) {
            state.SkipWithError("no endless scene");
            return;
        }
        app::bot::Bot bot(*engine, 1);
        const auto start = std::chrono::steady_clock::now();
        backend::DesktopOptions o;
        o.width = 1280;
        o.height = 720;
        o.frames = 1 << 30;  // a scripted run: the window never holds for lost focus
        o.afterInput = [&](Engine& e) {
            ++frames;
            played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (played >= seconds) {
                rss = statusMiB("VmRSS");
                peak = statusMiB("VmHWM");
                e.requestQuit();
                return;
            }
            const std::string& mode = endlessmodeGraphics::gameMode;
            if ((mode == runstate::kGameOver || mode == runstate::kLevelComplete) && !bot.restartRequested()) {
                bot.requestRestart();
                ++restarts;
            }
            bot.act();
        };
        if (backend::runDesktop(*engine, o) != 0) {
            state.SkipWithError("no window could be opened (is there a display?)");
            return;
        }
        bot.letGo();
    }
    state.counters["rss_mib"] = rss;
    state.counters["peak_rss_mib"] = peak;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["fps"] = played > 0 ? frames / played : 0;
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_WindowedBotPlay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

#endif  // KR_HAVE_DESKTOP

KR_DRAWN_BENCHMARK_MAIN("bench_windowed_memory")
