// The game executable: a window when there is a display, a headless run or bot runs when
// asked (or when there is none), or a scenario file.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/bot/autoplay_command.h"
#include "app/cli.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "app/output_file.h"
#include "app/replay/replay_command.h"
#include "app/scenario/scenario_runner.h"
#include "platform/core/log.h"
#include "platform/core/startup_trace.h"
#include "platform/store/progress_store.h"
#include "platform/store/signal_save.h"
#include "scenes/catalogue.h"

#if defined(KR_HAVE_DESKTOP) && __has_include("app/desktop/desktop.h")
#include "app/desktop/desktop.h"
#include "app/scenario/scenario_recorder.h"
#include "app/scenario/state_hash.h"
#include "platform/input/input.h"
#define KR_WITH_WINDOW 1
#endif

namespace {

using namespace kr::app;

// Ten seconds of play between the writes of a recording in progress.
constexpr int kRecordCheckpointFrames = 600;

GameSetup setupForScenario(const ScenarioSetup& s) {
    GameSetup g;
    g.seed = s.seed;
    g.screenWidth = s.width;
    g.screenHeight = s.height;
    g.language = s.language;
    g.store = s.dataDir.empty() ? StoreKind::Memory : StoreKind::File;
    g.dataDir = s.dataDir;
    return g;
}

ScenarioOptions scenarioOptions(const Options& o) {
    ScenarioOptions so;
    so.dataDir = o.dataDir;
    so.makeEngine = [](const ScenarioSetup& s) { return makeGame(setupForScenario(s)); };
#ifdef KR_WITH_WINDOW
    so.screenshot = [](kr::Engine& e, const std::string& file) {
        ScreenshotResult r;
        std::string why;
        if (!offscreenAvailable(&why)) {
            r.detail = why;  // a note line, and the run goes on
            return r;
        }
        RenderReport report;
        bool ok = renderOffscreen(e, e.screen().width(), e.screen().height(), 1, file, &report);
        r.kind = ok ? ScreenshotResult::Kind::Written : ScreenshotResult::Kind::Failed;
        r.detail = report.error;
        r.framesRun = report.frames;
        return r;
    };
#endif
    return so;
}

bool wantWindow(const Options& o) {
#ifdef KR_WITH_WINDOW
    if (o.headless || o.autoplay) return false;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
#else
    (void)o;
    return false;
#endif
}

#ifdef KR_WITH_WINDOW
int saidIfNoWindow(int code) {
    if (code == kr::backend::kNoWindowExit)
        std::fprintf(stderr,
                     "knuckleroad: no window could be opened here; --headless and --autoplay run without one\n");
    return code;
}

int runWindowed(const Options& o) {
    auto engine = makeGame(setupFrom(o));
    kr::startup::mark("game set up");
    warnIfStoreNotOwned();
    holdCommandLineDisplay(*engine, o);
    if (!startGame(*engine, o.scene)) return 2;

    kr::app::DesktopOptions d;
    d.width = o.windowWidth;
    d.height = o.windowHeight;
    // The first scene has applied the stored display mode (or --fullscreen): the window opens in it.
    d.fullscreen = engine->screen().wantsFullscreen();
    d.mute = o.mute;
    d.dataDir = o.dataDir;
    d.screenshot = o.screenshot;
    d.screenshotAt = o.screenshot.empty() ? -1 : o.screenshotAt;
    d.frames = o.frames;

    // "Watch replay" on a result card plays the film in this window.
    showLastRunFilmsInWindow(*engine);
    d.takeFilm = [&] { return takeLastRunFilm(*engine); };

    ScenarioRecorder recorder;
    if (!o.record.empty()) {
        recorder.begin(kr::store().entries(), o.scene.empty() ? engine->scenes().nameAt(0) : o.scene, o.seed,
                       o.windowWidth, o.windowHeight, engine->device().language);
        // The recorder sees each frame's input as that frame sees it.
        recorder.attach(kr::input(*engine));
        // Written as it goes: a full disk at the end (or a killed game) loses only the last seconds.
        d.afterInput = [&recorder, &o](kr::Engine&) {
            if (recorder.frames() > 0 && recorder.frames() % kRecordCheckpointFrames == 0)
                recorder.checkpoint(o.record);
        };
    }
    int code = saidIfNoWindow(runDesktop(*engine, d));
    if (!o.record.empty()) {
        // The hash a replay of this file ends with (its "done" line), kept in the file for
        // --replay to check against.
        std::string hash = stateHash(*engine);
        recorder.setFinalHash(hash);
        if (recorder.write(o.record)) {
            std::printf("recorded %d frames to %s; final state hash %s\n", recorder.frames(), o.record.c_str(),
                        hash.c_str());
        } else {
            if (recorder.framesKept() > 0)
                std::fprintf(stderr,
                             "knuckleroad: --record: the end of the session could not be written; %s keeps its first "
                             "%d of %d frames (without the final hash)\n",
                             o.record.c_str(), recorder.framesKept(), recorder.frames());
            else
                std::fprintf(stderr, "knuckleroad: --record: the session could not be written to %s\n",
                             o.record.c_str());
            if (code == 0) code = 4;
        }
    }
    return code;
}
#endif

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : kr::scenes::catalogue()) names.push_back(entry.name);
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    kr::startup::mark("main");
    ParseResult parsed = parseCommandLine(argc, argv, sceneNames());
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << (parsed.message.empty() ? "" : "\n");
        return parsed.exitCode;
    }
    const Options& o = *parsed.options;

    if (!o.scenario.empty()) {
        // Scenario output is the program's output on stdout; the log stays on stderr, where
        // a damaged save moved aside or a failed flush explains itself.
        return runScenarioFile(o.scenario, scenarioOptions(o), std::cout);
    }

    // Output files are checked before anything runs: a mistyped path must not cost a session.
    if (!o.record.empty()) {
        std::string problem = outputFileProblem(o.record, o.force);
        if (!problem.empty()) {
            std::cerr << "knuckleroad: --record: " << problem << "\n";
            return 2;
        }
    }
    if (!o.screenshot.empty()) {
        std::string problem = outputFileProblem(o.screenshot, true);
        if (!problem.empty()) {
            std::cerr << "knuckleroad: --screenshot: " << problem << "\n";
            return 2;
        }
    }

    // A folder that cannot hold the progress is refused as any bad value is: a game that
    // runs on would lose everything the player does in it.
    if (!o.dataDir.empty()) {
        std::string problem = dataFolderProblem(o.dataDir);
        if (!problem.empty()) {
            std::cerr << "knuckleroad: --data-dir: " << problem << "\n";
            return 2;
        }
    }

    kr::installSignalSave();
    if (!o.replay.empty()) {
        bool window = wantWindow(o);
        if (!window && !o.headless) {
            if (!o.screenshot.empty() || o.frames >= 0) {
                std::cerr << "knuckleroad: --replay with --frames or --screenshot needs a window (a display and the "
                             "desktop build)\n";
                return 2;
            }
            std::cerr << "knuckleroad: no window here: replaying headless\n";
        }
#ifdef KR_WITH_WINDOW
        if (window) return saidIfNoWindow(runReplay(o, window, std::cout));
#endif
        return runReplay(o, window, std::cout);
    }
    if (!o.record.empty() && !wantWindow(o)) {
        std::cerr << "knuckleroad: --record needs a window (a display and the desktop build)\n";
        return 2;
    }
#ifdef KR_WITH_WINDOW
    if (wantWindow(o)) return runWindowed(o);
#endif
    if (o.autoplay) return runAutoplay(o, std::cout);
    return runHeadless(o, std::cout);
}
