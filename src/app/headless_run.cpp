#include "app/headless_run.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_setup.h"
#include "app/scenario/field_path.h"
#include "platform/core/class_registry.h"
#include "platform/core/engine.h"
#include "platform/store/progress_store.h"
#include "platform/store/signal_save.h"

#if defined(KR_HAVE_DESKTOP) && __has_include("app/desktop/desktop.h")
#include "app/desktop/desktop.h"
#define KR_WITH_OFFSCREEN 1
#endif

namespace kr::app {

namespace {

// ---- reaching components by class name, as a player's buttons would ----

Component* findComponent(Engine& engine, const std::string& className) {
    for (GameObject* go : engine.world().objects())
        if (Component* c = go->getComponentByClassName(className)) return c;
    return nullptr;
}

bool callAction(Component* c, const std::string& action, const std::vector<Value>& args = {}) {
    if (!c) return false;
    const ActionInfo* a = c->classInfo().findAction(action);
    return a && a->call(c, args);
}

std::string positionText(Engine& engine, const std::string& objectName) {
    GameObject* go = engine.world().find(objectName);
    if (!go) return "(absent)";
    Vec3 p = go->transform().position();
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return buf;
}

struct SceneLog {
    std::vector<std::string> loads;  // "name@frame"
};

void followScenes(Engine& engine, SceneLog& log, std::ostream& out, bool print) {
    engine.scenes().onLoaded([&engine, &log, &out, print](const std::string& name) {
        log.loads.push_back(name);
        if (print) out << "  frame " << engine.clock().frameCount() << ": scene \"" << name << "\" loaded\n";
    });
}

// Runs `frames` frames, stopping early on a quit signal or when the game asks to quit;
// true when it ran them all or the game ended itself.
bool run(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (quitSignalled()) return false;
        if (engine.quitRequested()) return true;
        engine.runFrame();
    }
    return true;
}

// Runs one frame and writes its picture; false with the reason when it could not.
bool takeScreenshot(Engine& engine, int width, int height, const std::string& file, std::string& why) {
#ifdef KR_WITH_OFFSCREEN
    if (!offscreenAvailable(&why)) {
        why = "offscreen rendering is not available here (" + why + ")";
        engine.runFrame();  // the frame is still played, as it would be with a picture
        return false;
    }
    RenderReport report;
    if (renderOffscreen(engine, width, height, 1, file, &report)) return true;
    why = report.error.empty() ? "the image could not be written" : report.error;
    return false;
#else
    (void)width, (void)height, (void)file;
    why = "this build has no renderer";
    engine.runFrame();
    return false;
#endif
}

void printSummary(Engine& engine, std::ostream& out, double wallMs) {
    out << "  " << engine.clock().frameCount() << " frames, " << time::now() << " s of game time in " << wallMs
        << " ms; scene \"" << engine.scenes().activeName() << "\", " << engine.world().objectCount()
        << " objects, " << store().entries().size() << " store keys\n";
}

}  // namespace

int runHeadless(const Options& o, std::ostream& out) {
    auto engine = makeGame(setupFrom(o));
    SceneLog scenes;
    warnIfStoreNotOwned();
    followScenes(*engine, scenes, out, true);
    out << "knuckleroad (headless): seed " << o.seed << ", screen " << o.windowWidth << "x" << o.windowHeight
        << "\n";
    if (!startGame(*engine, o.scene)) return 2;
    const int frames = o.frames > 0 ? o.frames : kHeadlessFrames;
    auto t0 = std::chrono::steady_clock::now();
    bool whole = true;
    int code = 0;
    if (!o.screenshot.empty()) {
        // The picture is of frame `--at` itself, as the window takes it: the renderer runs
        // and draws that frame (the command line refuses an --at past the last frame).
        whole = run(*engine, o.screenshotAt - 1);
        if (whole) {
            std::string why;
            if (!takeScreenshot(*engine, o.windowWidth, o.windowHeight, o.screenshot, why)) {
                out << "  no screenshot: " << why << "\n";
                std::fprintf(stderr, "knuckleroad: --screenshot %s not written: %s\n", o.screenshot.c_str(), why.c_str());
                code = 4;
            } else {
                out << "  screenshot of frame " << engine->clock().frameCount() << " written to " << o.screenshot << "\n";
            }
        }
    }
    if (whole) whole = run(*engine, frames - static_cast<int>(engine->clock().frameCount()));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    printSummary(*engine, out, ms);
    if (!whole) out << "  stopped by signal " << quitSignalNumber() << "; progress saved\n";
    return code;
}

int runHeadlessDemo(const Options& o, std::ostream& out) {
    out << "Knuckle Road headless demo (no display found; run with a display for the window)\n";
    // The demo plays on a store of its own: it must not spend a player's coins.
    GameSetup setup = setupFrom(o);
    setup.store = StoreKind::Memory;

    // ---- the start-up scene and what it leads to ----
    {
        auto engine = makeGame(setup);
        SceneLog scenes;
        followScenes(*engine, scenes, out, true);
        out << "start-up:\n";
        if (!startGame(*engine)) return 4;
        auto t0 = std::chrono::steady_clock::now();
        if (!run(*engine, 300)) return 0;
        printSummary(*engine, out, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }

    // ---- a ride in the endless scene: countdown, steering, blows, the gun ----
    auto engine = makeGame(setup);
    SceneLog scenes;
    followScenes(*engine, scenes, out, true);
    out << "endless ride:\n";
    if (!startGame(*engine, "endlessMode")) return 4;
    const std::string rider = "Fatguy-on-harley_animated-FBX 1";
    auto t0 = std::chrono::steady_clock::now();

    // Read the way a scenario file's "until" reads it. A name the game does not register
    // is the demo's own fault: said, never read as "not yet".
    const std::string countdownField = "handleArrow.start";
    int waited = 0;
    for (;;) {
        FieldAccess a = readFieldNamed(*engine, countdownField);
        if (!a.ok && a.miss == FieldAccess::Miss::Refused) {
            std::fprintf(stderr, "knuckleroad: demo: cannot read %s: %s\n", countdownField.c_str(), a.error.c_str());
            return 4;
        }
        if ((a.ok && a.value == Value{true}) || waited >= 600) break;
        if (!run(*engine, 1)) return 0;
        ++waited;
    }
    out << "  countdown over after " << waited << " frames; rider at " << positionText(*engine, rider) << "\n";

    Component* panel = findComponent(*engine, "GamePanel");
    Component* control = findComponent(*engine, "endlessmodeControl");
    struct Move {
        const char* what;
        std::function<void()> act;
        int frames;
    };
    const std::vector<Move> moves = {
        {"hold right", [&] { callAction(panel, "MoveRight"); }, 60},
        {"hold left", [&] { callAction(panel, "MoveLeft"); }, 60},
        {"let go", [&] { callAction(panel, "MoveStop"); }, 30},
        {"punch", [&] { callAction(control, "MotouAtk", {3}); }, 60},
        {"kick", [&] { callAction(control, "MotouAtk", {2}); }, 60},
        {"stunt", [&] { callAction(control, "MotouAtk", {4}); }, 120},
        {"fire", [&] { callAction(control, "MotouAtk", {1}); }, 90},
    };
    for (const Move& m : moves) {
        for (int f = 0; f < m.frames; ++f) {
            // Hold buttons renew their input every frame while a finger is on them.
            if (f == 0 || std::string_view(m.what).starts_with("hold")) m.act();
            if (!run(*engine, 1)) return 0;
        }
        out << "  " << m.what << ": rider at " << positionText(*engine, rider) << "\n";
    }
    printSummary(*engine, out, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());

    // The demo's own picture is a bonus where a renderer is there; one the player asked
    // for with --screenshot is a result, and its failure is the exit code's business.
    std::string shot = o.screenshot.empty() ? "knuckleroad-demo.png" : o.screenshot;
    std::string why;
    if (takeScreenshot(*engine, o.windowWidth, o.windowHeight, shot, why)) {
        out << "screenshot written to " << shot << "\n";
        return 0;
    }
    out << "no screenshot: " << why << "\n";
    return o.screenshot.empty() ? 0 : 4;
}

}  // namespace kr::app
