// Frame cost of the desktop renderer on the endless road with its HUD, offscreen at
// 1280x720. Meant for Mesa's llvmpipe with two threads (LP_NUM_THREADS=2 unless set):
// the machines the game must run well on. Goal: median frame at most 8 ms.
//
// Each frame is one fixed 1/60 s simulation frame plus its drawing, waited for with
// glFinish so the software rasteriser's work is inside the measurement.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench_support.h"

#ifdef KR_HAVE_DESKTOP

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/game_setup.h"
#include "endless/Opponentendless.h"
#include "endless/WeaponBehavior.h"
#include "endless/endlessmodeControl.h"
#include "platform/ads/ads.h"
#include "platform/backend/gl/gl_fill_floor.h"
#include "platform/backend/sdl/desktop_runtime.h"
#include "platform/core/class_registry.h"
#include "platform/core/log.h"
#include "platform/core/startup_trace.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/media_modules.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "scenes/assets/traffic_meshes.h"
#include "scenes/catalogue.h"
#include "state/object_names.h"
#include "state/scene_names.h"
#include "world/TrafficManager.h"
#include "world/move.h"

namespace {

using namespace kr;

// CPU time of the whole process (the main thread and the rasteriser's threads), in ms.
// Wall time on a busy machine counts the waits for a core too; this counts only the work,
// so two builds compare more steadily.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// The game's engine as the app builds it, with an in-memory store.
std::unique_ptr<Engine> makeEngine() {
    return app::makeGame(app::GameSetup{});  // the game's set-up, store in memory, 1280x720
}

// A low-poly car of six boxes (body, cabin, four wheels; 72 triangles), one shared mesh
// drawn many times: what traffic costs the renderer.
MeshPtr carMesh() {
    static MeshPtr car = [] {
        MeshBuilder b("benchCar");
        Mesh box = primitives::cube();
        b.add(box, {0, 0.5f, 0}, {}, {1.8f, 0.7f, 4.0f}, Color{0.8f, 0.1f, 0.1f, 1});
        b.add(box, {0, 1.1f, -0.3f}, {}, {1.6f, 0.6f, 2.0f}, Color{0.2f, 0.2f, 0.3f, 1});
        for (int i = 0; i < 4; ++i)
            b.add(box, {i % 2 ? 0.9f : -0.9f, 0.3f, i / 2 ? 1.3f : -1.3f}, {}, {0.3f, 0.6f, 0.6f},
                  Color{0.05f, 0.05f, 0.05f, 1});
        return b.build();
    }();
    return car;
}

// The car copies a figure adds: one shared mesh drawn many times (`Boxes`, `Shells`: what
// a car costs the renderer alone) or the scene's own traffic car as the spawner copies it
// (`Game`: body, axles, collider, mover, animation, passing sound), which is what the game
// really carries per car.
enum class Cars { Boxes, Shells, Game };

// The scene's traffic car templates, in the spawner's order.
std::vector<GameObject*> trafficTemplates(Engine& engine) {
    std::vector<GameObject*> out;
    for (auto* m : engine.world().findObjectsOfType<TrafficManager>())
        for (const Ref<GameObject>& t : m->bike)
            if (t && t->getComponent<move>()) out.push_back(t.get());  // cars, not obstacles
    return out;
}

// `copies` cars ahead of the rider, kept there each frame so they stay in view whatever
// the ride does: rows 17 m apart, at most 25 rows (to 423 m, inside the far clip), in as
// many columns 2.5 m apart as that takes (at least three). The spacing is the game's own
// limit: a traffic car's look-ahead takes away any car within 12 m of its nose in its
// lane, so a real car can follow no closer, and the copies must not eat each other.
struct CarsInView {
    std::vector<Ref<GameObject>> cars;
    void add(Engine& engine, int copies, Cars kind) {
        std::vector<GameObject*> looks = kind == Cars::Game ? trafficTemplates(engine) : std::vector<GameObject*>{};
        if (kind == Cars::Game && looks.empty()) return;
        for (int i = 0; i < copies; ++i) {
            GameObject* car = nullptr;
            if (kind == Cars::Game) {
                car = engine.world().instantiate(*looks[static_cast<size_t>(i) % looks.size()]);
            } else {
                car = engine.world().create("benchCar");
                car->addComponent<MeshRenderer>(kind == Cars::Shells ? scenes::meshes::carShell() : carMesh());
            }
            cars.push_back(Ref<GameObject>(car));
        }
    }
    // The copies still on the road (the game's own rules may take one away).
    int alive() const {
        return static_cast<int>(
            std::count_if(cars.begin(), cars.end(), [](const Ref<GameObject>& c) { return bool(c); }));
    }
    void follow(Engine& engine) {
        GameObject* bike = app::bot::riderObject(engine);
        if (!bike) return;
        const Vec3 at = bike->transform().position();
        const int n = static_cast<int>(cars.size());
        const int columns = std::max((n + kRows - 1) / kRows, std::min(n, 3));
        for (int i = 0; i < n; ++i)
            if (GameObject* car = cars[static_cast<size_t>(i)].get())
                car->transform().setPosition({at.x + (float(i % columns) - 0.5f * float(columns - 1)) * kColumnGap,
                                              at.y, at.z + kFirstAhead + float(i / columns) * kRowGap});
    }
    static constexpr int kRows = 25;
    static constexpr float kFirstAhead = 15.0f, kRowGap = 17.0f, kColumnGap = 2.5f;
};

// What the timed frames held: the share with a rival rider alongside the player (within
// 10 m along the road) and the fewest traffic cars seen ahead (within 80 m).
struct BusyCount {
    int framesWithRival = 0, frames = 0, fewestCarsAhead = 1 << 30;
    void look(Engine& engine) {
        GameObject* bike = app::bot::riderObject(engine);
        if (!bike) return;
        const float z = bike->transform().position().z;
        bool rival = false;
        for (auto* o : engine.world().findObjectsOfType<Opponentendless>())
            rival |= std::abs(o->gameObject().transform().position().z - z) < 10.0f;
        int ahead = 0;
        for (GameObject* c : engine.world().findAllWithTag(tags::kHurdle)) {
            if (!c->getComponent<move>()) continue;  // cars only, not barriers or cones
            const float dz = c->transform().position().z - z;
            ahead += dz > 0 && dz < 80.0f;
        }
        ++frames;
        framesWithRival += rival;
        fewestCarsAhead = std::min(fewestCarsAhead, ahead);
    }
};

// The gun burst held for the whole measurement: a gun view again as soon as one ends,
// the trigger kept down and the clip kept full, so every frame has the muzzle flash,
// tracers, sparks and smoke, shells on the road and up to 30 s of bullet marks, and the
// cars the burst blows up.
void holdGunBurst(Engine& engine) {
    GameObject* bike = engine.world().find(names::kPlayerBike);
    auto* rider = bike ? bike->getComponent<endlessmodeControl>() : nullptr;
    if (!rider) return;
    if (!endlessmodeControl::camOn) rider->MotouAtk(1);
    endlessmodeControl::isFire = true;
    for (const char* mount : {"pistolMount", "pistol2Mount"})
        if (GameObject* m = engine.world().find(mount))
            if (auto* gun = m->getComponent<WeaponBehavior>()) gun->bulletsLeft = gun->bulletsPerClip;
}

// What a figure adds to the ride: `count` copies of a kind of car, and what to do before
// each frame; and the scene ridden.
struct Extra {
    int count = 0;
    Cars kind = Cars::Boxes;
    void (*beforeFrame)(Engine&) = nullptr;
    const char* shot = "endless";  // the picture's name under KR_BENCH_SHOTS
    const char* scene = "endlessMode";
};

void endlessFrames(benchmark::State& state, bool draw, Extra extra = {}) {
    log::setQuiet(true);
    auto engine = makeEngine();
    engine->scenes().loadNow(engine->scenes().indexOf(extra.scene));
    std::string error;
    auto session = backend::OffscreenSession::open(*engine, 1280, 720, &error);
    if (!session) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    // The bot rides as a player would (steering, fighting, dodging, restarting from the
    // result card), so the frames timed are frames of a ride with rivals and traffic in
    // view; untouched, the rider crashes within seconds and the frame is a result card.
    app::bot::Bot bot(*engine, 1);
    auto step = [&](bool drawIt) {
        bot.restartAfterResult();
        bot.act();
        if (extra.beforeFrame) extra.beforeFrame(*engine);
        session->frame(drawIt);
    };
    // Past the countdown, so the ride, the traffic and the whole HUD are on screen.
    for (int i = 0; i < 300; ++i) step(i % 30 == 0);
    CarsInView cars;
    cars.add(*engine, extra.count, extra.kind);
    if (extra.count > 0 && cars.alive() == 0) {
        state.SkipWithError("the scene has no traffic car to copy");
        return;
    }
    for (int i = 0; i < 5; ++i) cars.follow(*engine), step(true);
    std::vector<double> ms, cpu;
    BusyCount busy;
    for (auto _ : state) {
        bot.restartAfterResult();
        bot.act();
        cars.follow(*engine);
        if (extra.beforeFrame) extra.beforeFrame(*engine);
        auto t0 = std::chrono::steady_clock::now();
        double c0 = processCpuMs();
        session->frame(draw);
        cpu.push_back(processCpuMs() - c0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        busy.look(*engine);  // outside the timed span
    }
    // KR_BENCH_SHOTS=dir keeps the last drawn frame of each figure as a picture, to
    // compare the look of two renderer builds at the very same frame.
    const char* shots = std::getenv("KR_BENCH_SHOTS");
    backend::RenderReport r = session->report(false);
    if (draw && shots && *shots) {
        std::string path = std::string(shots) + "/" + extra.shot + ".png", why;
        session->report(true);
        if (!session->writePng(path, &why))
            std::fprintf(stderr, "bench_render: %s not written: %s\n", path.c_str(), why.c_str());
    }
    state.counters["median_ms"] = bench::median(ms);
    state.counters["p90_ms"] = bench::percentile(ms, 90);
    state.counters["cpu_ms"] = bench::median(cpu);  // all threads, median frame
    state.counters["rival_alongside_share"] = busy.frames ? double(busy.framesWithRival) / busy.frames : 0;
    state.counters["fewest_cars_ahead"] = busy.frames ? busy.fewestCarsAhead : 0;
    state.counters["cars_kept"] = cars.alive();
    if (draw) {
        state.counters["draw_calls"] = r.drawCalls;
        state.counters["gui_entries"] = r.guiEntries + r.uiEntries;
        state.counters["meshes"] = r.meshesDrawn;
        state.counters["triangles"] = r.trianglesSent;
        state.counters["gui_draws"] = r.guiDrawCalls;
        state.counters["gui_px"] = r.guiPixels;
    }
    state.SetLabel(r.glRenderer);
    session.reset();
    engine.reset();
    log::setQuiet(false);
}

// A busy stretch of the ride: the rivals alongside and, besides what the spawner sends,
// three of the scene's traffic cars kept ahead (goal: median at most 4 ms, p90 at most 6).
constexpr Extra kBusyStretch{3, Cars::Game, nullptr, "endless"};
void BM_EndlessModeFrame(benchmark::State& state) { endlessFrames(state, true, kBusyStretch); }
// The same frames simulated but not drawn: what the renderer adds is the difference.
void BM_EndlessModeSimulationOnly(benchmark::State& state) { endlessFrames(state, false, kBusyStretch); }
// A full road: 400 more copies of one car model in view.
void BM_EndlessModeFrame400Cars(benchmark::State& state) {
    endlessFrames(state, true, {400, Cars::Boxes, nullptr, "endless_400_box_cars"});
}
// The same with the body shell of the game's traffic car alone.
void BM_EndlessModeFrame400CarShells(benchmark::State& state) {
    endlessFrames(state, true, {400, Cars::Shells, nullptr, "endless_400_car_shells"});
}
// 400 of the scene's real traffic cars, as they ride (goal: median at most 8 ms).
void BM_EndlessModeFrame400GameCars(benchmark::State& state) {
    endlessFrames(state, true, {400, Cars::Game, nullptr, "endless_400_game_cars"});
}
// How the cost grows with real cars on the road: 0, 100, 400 and 1600, drawn (1) and
// simulated only (0).
void BM_EndlessModeGameCars(benchmark::State& state) {
    endlessFrames(state, state.range(1) != 0,
                  {static_cast<int>(state.range(0)), Cars::Game, nullptr, "endless_growth"});
}
// The gun burst's frame: tracers, flash, marks, shells and blown-up cars (goal: median
// at most 4 ms).
void BM_EndlessModeFrameGunBurst(benchmark::State& state) {
    endlessFrames(state, true, {0, Cars::Boxes, holdGunBurst, "endless_gun_burst"});
}

// The heavy bike's endless ride (goal: median at most 4 ms).
void BM_HeavybikeGameFrame(benchmark::State& state) {
    endlessFrames(state, true, {0, Cars::Boxes, nullptr, "heavybikeGame", "heavybikeGame"});
}

BENCHMARK(BM_EndlessModeFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();
BENCHMARK(BM_HeavybikeGameFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();
BENCHMARK(BM_EndlessModeSimulationOnly)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();
BENCHMARK(BM_EndlessModeFrame400Cars)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();
BENCHMARK(BM_EndlessModeFrame400CarShells)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();
BENCHMARK(BM_EndlessModeFrame400GameCars)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();
BENCHMARK(BM_EndlessModeGameCars)
    ->ArgsProduct({{0, 100, 400, 1600}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();
BENCHMARK(BM_EndlessModeFrameGunBurst)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

// The rasteriser's floor at the same size in the same kind of context: a clear and one
// (two) flat full-screen layers, nothing of ours. A drawn figure minus this is what our
// scene, shaders and HUD cost; a figure near it cannot be cut much by the renderer.
void BM_FillFloor(benchmark::State& state) {
    log::setQuiet(true);
    auto engine = makeEngine();
    std::string error;
    auto session = backend::OffscreenSession::open(*engine, 1280, 720, &error);
    auto floor = session ? backend::GlFillFloor::create(&error) : nullptr;
    if (!floor) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    const int layers = static_cast<int>(state.range(0));
    for (int i = 0; i < 30; ++i) floor->draw(1280, 720, layers);
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        double c0 = processCpuMs();
        floor->draw(1280, 720, layers);
        cpu.push_back(processCpuMs() - c0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["median_ms"] = bench::median(ms);
    state.counters["cpu_ms"] = bench::median(cpu);
    floor.reset();
    session.reset();
    engine.reset();
    log::setQuiet(false);
}
BENCHMARK(BM_FillFloor)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

// The light-bike race levels ("scene" = 0, "sceneNewEnv" = 1) in knockout round 1 (6 road
// pieces, 28 wrecks) and 5 (18 pieces, 79 wrecks): the longer road of a later round must
// not cost the frame more (the pieces out of view are culled). Counters: the scene's load
// with its first drawn frame, and the median frame while riding. Goal: median at most 8 ms.
void BM_RaceFrame(benchmark::State& state) {
    log::setQuiet(true);
    auto engine = makeEngine();
    engine->findModule<ProgressStore>()->setInt("KnockOutLevel", static_cast<int>(state.range(1)));
    std::string error;
    auto session = backend::OffscreenSession::open(*engine, 1280, 720, &error);
    if (!session) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    auto t0 = std::chrono::steady_clock::now();
    engine->scenes().loadNow(engine->scenes().indexOf(state.range(0) ? "sceneNewEnv" : "scene"));
    session->frame(true);
    const double loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // Past the countdown: the pack is riding.
    for (int i = 0; i < 300; ++i) session->frame(i % 30 == 0);
    std::vector<double> ms;
    for (auto _ : state) {
        auto t1 = std::chrono::steady_clock::now();
        session->frame(true);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count());
    }
    backend::RenderReport r = session->report(false);
    state.counters["load_ms"] = loadMs;
    state.counters["median_ms"] = bench::median(ms);
    state.counters["p90_ms"] = bench::percentile(ms, 90);
    state.counters["draw_calls"] = r.drawCalls;
    state.counters["meshes"] = r.meshesDrawn;
    state.SetLabel(r.glRenderer);
    session.reset();
    engine.reset();
    log::setQuiet(false);
}
BENCHMARK(BM_RaceFrame)->ArgsProduct({{0, 1}, {1, 5}})->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

// Menu to endless run: from the request to the first drawn frame of the run (the scene
// built, its meshes and textures sent, its shaders ready), on a renderer that has drawn
// only the menu so far; then the same entry again. Each iteration starts a new renderer
// (at the splash, as the game does); the process's very first entry also builds the
// shared meshes, and with MESA_SHADER_CACHE_DISABLE=true the driver's shaders as on a
// player's first run. Goal: at most 50 ms both.
void BM_EnterEndlessMode(benchmark::State& state) {
    log::setQuiet(true);
    std::vector<double> first, again;
    for (auto _ : state) {
        auto engine = makeEngine();
        engine->scenes().loadNow(engine->scenes().indexOf(scenes::kMainMenu));
        std::string error;
        auto session = backend::OffscreenSession::open(*engine, 1280, 720, &error);
        if (!session) {
            state.SkipWithError(("no GL context: " + error).c_str());
            return;
        }
        auto enter = [&] {
            for (int i = 0; i < 10; ++i) session->frame(true);
            auto t0 = std::chrono::steady_clock::now();
            engine->scenes().loadNow(engine->scenes().indexOf(scenes::kEndlessMode));
            session->frame(true);
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        };
        first.push_back(enter());
        engine->scenes().loadNow(engine->scenes().indexOf(scenes::kMainMenu));
        again.push_back(enter());
        session.reset();
        engine.reset();
    }
    state.counters["process_first_ms"] = first.empty() ? 0 : first.front();
    state.counters["first_ms"] = bench::median(first);
    state.counters["again_ms"] = bench::median(again);
    log::setQuiet(false);
}
BENCHMARK(BM_EnterEndlessMode)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The menus with their showcase running behind the buttons: the main menu's riders on the
// scrolling road, and the garage's stand riding its road. Timed after 10 s, once the road
// has laid new pieces. Goal: median at most 4 ms each.
void menuFrames(benchmark::State& state, const char* scene) {
    log::setQuiet(true);
    auto engine = makeEngine();
    engine->scenes().loadNow(engine->scenes().indexOf(scene));
    std::string error;
    auto session = backend::OffscreenSession::open(*engine, 1280, 720, &error);
    if (!session) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    for (int i = 0; i < 600; ++i) session->frame(i % 30 == 0);
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        double c0 = processCpuMs();
        session->frame(true);
        cpu.push_back(processCpuMs() - c0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    backend::RenderReport r = session->report(false);
    state.counters["median_ms"] = bench::median(ms);
    state.counters["p90_ms"] = bench::percentile(ms, 90);
    state.counters["cpu_ms"] = bench::median(cpu);  // all threads, median frame
    state.counters["draw_calls"] = r.drawCalls;
    state.counters["meshes"] = r.meshesDrawn;
    state.counters["triangles"] = r.trianglesSent;
    state.counters["objects"] = static_cast<double>(engine->world().objectCount());
    state.SetLabel(r.glRenderer);
    session.reset();
    engine.reset();
    log::setQuiet(false);
}
void BM_MainMenuFrame(benchmark::State& state) { menuFrames(state, scenes::kMainMenu); }
void BM_GarageFrame(benchmark::State& state) { menuFrames(state, scenes::kGarage); }
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

// Start-up to the first drawn frame of the main menu, as the game starts: the game's
// engine, the window and renderer, the start-up scene, then frames until "mainMenu3"
// has drawn one. Each iteration starts afresh; the first also counts from the process's
// own start (/proc's start time has a 10 ms grain). Goal: at most 150 ms with the
// driver's shader cache warm. KR_STARTUP_TRACE=1 prints where the time goes.
void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    log::setQuiet(true);
    std::vector<double> each;
    double fromProcess = -1;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto engine = makeEngine();
        startup::mark("game set up");
        std::string error;
        auto session = backend::OffscreenSession::open(*engine, 1280, 720, &error);
        if (!session) {
            state.SkipWithError(("no GL context: " + error).c_str());
            return;
        }
        startup::mark("window and renderer open");
        engine->scenes().loadNow(engine->scenes().indexOf(scenes::kStartup));
        for (int i = 0; i < 10 && engine->scenes().activeName() != scenes::kMainMenu; ++i) session->frame(true);
        session->frame(true);  // the menu's first frame
        startup::mark("first frame of the main menu drawn");
        each.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (fromProcess < 0) fromProcess = startup::msSinceProcessStart();
        if (engine->scenes().activeName() != scenes::kMainMenu) state.SkipWithError("the menu never came");
        session.reset();
        engine.reset();
    }
    state.counters["first_ms"] = bench::median(each);
    state.counters["process_first_ms"] = fromProcess;
    log::setQuiet(false);
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

#endif  // KR_HAVE_DESKTOP

KR_DRAWN_BENCHMARK_MAIN("bench_render")
