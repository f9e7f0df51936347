#include "app/headless_run.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "platform/core/engine.h"
#include "platform/store/progress_store.h"
#include "platform/store/signal_save.h"

#if defined(KR_HAVE_DESKTOP) && __has_include("app/desktop/desktop.h")
#include "app/desktop/desktop.h"
#define KR_WITH_OFFSCREEN 1
#endif

namespace kr::app {

namespace {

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

void printSummary(Engine& engine, std::ostream& out, double wallMs) {
    out << "  " << engine.clock().frameCount() << " frames, " << time::now() << " s of game time in " << wallMs
        << " ms; scene \"" << engine.scenes().activeName() << "\", " << engine.world().objectCount() << " objects, "
        << store().entries().size() << " store keys\n";
}

}  // namespace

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

int runHeadless(const Options& o, std::ostream& out) {
    auto engine = makeGame(setupFrom(o));
    SceneLog scenes;
    warnIfStoreNotOwned();
    followScenes(*engine, scenes, out, true);
    out << "knuckleroad (headless): seed " << o.seed << ", screen " << o.windowWidth << "x" << o.windowHeight << "\n";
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
                std::fprintf(stderr, "knuckleroad: --screenshot %s not written: %s\n", o.screenshot.c_str(),
                             why.c_str());
                code = 4;
            } else {
                out << "  screenshot of frame " << engine->clock().frameCount() << " written to " << o.screenshot
                    << "\n";
            }
        }
    }
    if (whole) whole = run(*engine, frames - static_cast<int>(engine->clock().frameCount()));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    printSummary(*engine, out, ms);
    if (!whole) out << "  stopped by signal " << quitSignalNumber() << "; progress saved\n";
    return code;
}

}  // namespace kr::app
