// What a player waits for between scenes, drawn offscreen at 1280x720 (llvmpipe with two
// threads unless LP_NUM_THREADS says otherwise). Every press goes through the input
// model onto the retained-UI button, as a finger's would; frames run back to back and
// each one waits for the rasteriser (glFinish).
//
// BM_GarageToEndlessRun: the garage's Endless button to the first drawn frame of
// "endlessMode". The button starts an asynchronous load whose loading bar the game holds
// for a fixed SceneManager::kAsyncFrames frames (so that runs replay exactly). The figure
// is the whole wait, from the frame that takes the press to the end of the frame that
// activates the new scene and draws it, the held frames included (`press_to_frame_ms`;
// goal: at most 100 ms both); the held frames (`held_frames`, `loading_frame_ms` each)
// and the rest (`first_ms`, `again_ms`) are reported apart. `first` is the first
// entry of a fresh renderer (textures sent, programs built; with
// MESA_SHADER_CACHE_DISABLE=true the driver compiles them as on a player's first run),
// `again` the next entry in the same game. `open_ms` is what
// opening the window costs, the renderer's start-up included (its shader warm-up follows
// in the garage's first frames, which come before the press).
//
// BM_RestartRun: the pause panel's Restart to the first drawn frame of the new run's
// countdown. Restart asks for the load; the old run goes and the new one is built at the
// end of that frame, and the next frame draws the countdown. The figure runs from the
// moment the old run starts to go to the end of that drawn frame (`restart_ms`); the
// whole of the two frames, the pause panel's last drawing included, is `press_to_frame_ms`.
// Goal: restart_ms at most 17 ms (one frame at 60 Hz).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench_support.h"

#ifdef KR_HAVE_DESKTOP

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "displays/handleArrow.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/backend/sdl/desktop_runtime.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"
#include "scenes/prefabs/endless_result_panels.h"
#include "scenes/prefabs/garage_panels.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace {

using namespace kr;
using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Notes when the engine starts to take the old scene down.
class UnloadClock : public EngineModule {
public:
    Clock::time_point unloading{};
    void sceneUnloading() override { unloading = Clock::now(); }
};

struct Game {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<backend::OffscreenSession> session;
    UnloadClock* unload = nullptr;
    std::string error;
    double openMs = 0;

    Game() {
        engine = app::makeGame(app::GameSetup{});
        unload = &engine->addModule(std::make_unique<UnloadClock>());
        // A player who has unlocked the endless road (the lock would take the tap).
        engine->findModule<ProgressStore>()->setInt(keys::kEndlessModeUnLock, 1);
        engine->scenes().loadNow(engine->scenes().indexOf(scenes::kStartup));
        const auto open = Clock::now();
        session = backend::OffscreenSession::open(*engine, 1280, 720, &error);
        openMs = msBetween(open, Clock::now());
    }
    ~Game() {
        session.reset();
        engine.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) session->frame(true);
    }
    // Finger down on the control for two frames; the release happens in the next frame run.
    void pressAndHold(const std::string& control) {
        input(*engine).pressControl(control);
        frames(2);
        input(*engine).releaseControl(control);
    }
    void tap(const std::string& control) {
        pressAndHold(control);
        frames(3);
    }
    void loadScene(const char* name) {
        engine->scenes().loadNow(engine->scenes().indexOf(name));
        frames(10);
    }
};

struct SwitchTimes {
    double switchMs = 0, totalMs = 0, loadingFrameMs = 0;
    int frames = 0, heldFrames = 0;
    bool ok = false;
};

// From the garage's mode page: the Endless button to the first drawn frame of the run.
SwitchTimes garageToEndless(Game& g) {
    SwitchTimes t;
    g.loadScene(scenes::kGarage);
    g.tap(scenes::kGarageGoButton);
    g.pressAndHold(scenes::kEndlessModeButton);
    const auto start = Clock::now();
    bool asked = false;
    std::vector<double> loading;
    for (int i = 0; i < 300; ++i) {
        const auto f0 = Clock::now();
        g.session->frame(true);
        const double ms = msBetween(f0, Clock::now());
        ++t.frames;
        if (g.engine->scenes().activeName() == scenes::kEndlessMode) {
            t.switchMs += ms;
            t.ok = true;
            break;
        }
        if (!asked) {
            // The frames up to the one whose click starts the load are the press's.
            t.switchMs += ms;
            asked = g.engine->scenes().loading();
        } else {
            loading.push_back(ms);
        }
    }
    t.totalMs = msBetween(start, Clock::now());
    t.loadingFrameMs = bench::median(loading);
    t.heldFrames = static_cast<int>(loading.size());
    return t;
}

void BM_GarageToEndlessRun(benchmark::State& state) {
    log::setQuiet(true);
    std::vector<double> first, again, firstTotal, total, loadingFrame, open;
    int held = 0;
    double processFirst = -1;
    for (auto _ : state) {
        Game g;
        if (!g.session) {
            state.SkipWithError(("no GL context: " + g.error).c_str());
            return;
        }
        SwitchTimes a = garageToEndless(g);
        SwitchTimes b = garageToEndless(g);
        if (!a.ok || !b.ok) {
            state.SkipWithError("the Endless button did not lead to the endless run");
            return;
        }
        if (processFirst < 0) processFirst = a.switchMs;
        open.push_back(g.openMs);
        first.push_back(a.switchMs);
        again.push_back(b.switchMs);
        firstTotal.push_back(a.totalMs);
        total.push_back(b.totalMs);
        held = b.heldFrames;
        loadingFrame.push_back(b.loadingFrameMs);
    }
    state.counters["process_first_ms"] = processFirst;
    state.counters["first_ms"] = bench::median(first);
    state.counters["again_ms"] = bench::median(again);
    state.counters["first_press_to_frame_ms"] = bench::median(firstTotal);
    state.counters["press_to_frame_ms"] = bench::median(total);
    state.counters["held_frames"] = held;
    state.counters["loading_frame_ms"] = bench::median(loadingFrame);
    state.counters["open_ms"] = bench::median(open);
    log::setQuiet(false);
}
BENCHMARK(BM_GarageToEndlessRun)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_RestartRun(benchmark::State& state) {
    log::setQuiet(true);
    Game g;
    if (!g.session) {
        state.SkipWithError(("no GL context: " + g.error).c_str());
        return;
    }
    g.loadScene(scenes::kEndlessMode);
    std::vector<double> restart, total;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 600 && !handleArrow::start; ++i) g.frames(1);
        g.frames(60);  // riding among the rivals and the traffic
        // The HUD's pause button is drawn by the immediate GUI: a finger on its centre.
        GameObject* hudObject = g.engine->world().find(names::kGraphics);
        auto* hud = hudObject ? hudObject->getComponent<endlessmodeGraphics>() : nullptr;
        if (!hud) {
            state.SkipWithError("no endless HUD");
            return;
        }
        const Rect p = hud->pausePosBtn;
        Input& in = input(*g.engine);
        in.pressFinger(7, {p.x + p.width / 2, static_cast<float>(g.engine->screen().height()) - (p.y + p.height / 2)});
        g.frames(2);
        in.releaseFinger(7);
        for (int i = 0; i < 30 && endlessmodeGraphics::gameMode != runstate::kPause; ++i) g.frames(1);
        if (endlessmodeGraphics::gameMode != runstate::kPause) {
            state.SkipWithError("the pause panel did not come up");
            return;
        }
        g.frames(5);
        Ref<GameObject> oldBike = g.engine->world().find(names::kPlayerBike);
        g.pressAndHold(scenes::kRestartButton);
        state.ResumeTiming();
        const auto start = Clock::now();
        Clock::time_point end{};
        for (int i = 0; i < 10; ++i) {
            g.session->frame(true);
            if (!oldBike) {  // this frame took the old run down and built the new one
                g.session->frame(true);
                end = Clock::now();
                break;
            }
        }
        state.PauseTiming();
        if (oldBike || end == Clock::time_point{}) {
            state.SkipWithError("Restart did not load a new run");
            return;
        }
        restart.push_back(msBetween(g.unload->unloading, end));
        total.push_back(msBetween(start, end));
        state.ResumeTiming();
    }
    state.counters["restart_ms"] = bench::median(restart);
    state.counters["restart_p90_ms"] = bench::percentile(restart, 90);
    state.counters["press_to_frame_ms"] = bench::median(total);
    log::setQuiet(false);
}
BENCHMARK(BM_RestartRun)->Unit(benchmark::kMillisecond)->Iterations(9)->UseRealTime();

}  // namespace

#endif  // KR_HAVE_DESKTOP

KR_DRAWN_BENCHMARK_MAIN("bench_scene_switch")
