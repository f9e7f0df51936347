#include "app/bot/autoplay.h"

#include <chrono>

#include "app/bot/bot.h"
#include "app/bot/run_tally.h"
#include "displays/handleArrow.h"
#include "platform/core/handle.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"

namespace kr::app::bot {

namespace {

constexpr long kCountdownFrames = 60 * 30;  // a countdown (or a scene change) that takes longer is a fault
constexpr int kAfterDeathFrames = 10;       // the HUD credits the run's cash as the panel comes up

bool riding() {
    return handleArrow::start && endless::seat().startGame && endlessmodeGraphics::gameMode == runstate::kIdle;
}

}  // namespace

bool botRidesScene(const std::string& scene) {
    return scene == scenes::kEndlessMode || scene == scenes::kKnockout || scene == scenes::kHeavybikeGame ||
           scene == scenes::kHeavybikeGameNew;
}

std::string botScenesText() {
    return std::string("the bot rides the endless scenes: \"") + scenes::kEndlessMode + "\", \"" + scenes::kKnockout +
           "\", \"" + scenes::kHeavybikeGame + "\" and \"" + scenes::kHeavybikeGameNew + "\"";
}

AutoplayOutcome autoplay(Engine& engine, const AutoplaySettings& settings,
                         const std::function<void(const RunRecord&)>& onRun, const std::function<bool()>& stop,
                         const std::function<void(const SizeSample&)>& onSample) {
    AutoplayOutcome out;
    if (!botRidesScene(settings.scene)) {
        out.error = "scene \"" + settings.scene + "\": " + botScenesText();
        return out;
    }
    int index = engine.scenes().indexOf(settings.scene);
    if (index < 0) {
        out.error = "scene \"" + settings.scene + "\" is not in the build list";
        return out;
    }
    engine.scenes().loadNow(index);

    Bot bot(engine, settings.seed, settings.style);
    RunTally tally(engine);
    const auto start = std::chrono::steady_clock::now();
    long framesRun = 0;
    int run = 1;
    double nextSample = settings.sampleEvery;
    auto frame = [&] {
        bot.act();
        engine.runFrame();
        ++framesRun;
        if (onSample && settings.sampleEvery > 0 && (framesRun & 63) == 0) {
            double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (wall >= nextSample) {
                nextSample += settings.sampleEvery;
                onSample({wall, framesRun, run, engine.world().objectCount(), HandleTable::liveCount()});
            }
        }
    };
    auto stopped = [&] { return (stop && stop()) || engine.quitRequested(); };

    for (; run <= settings.runs; ++run) {
        long waited = 0;
        while (!riding() || !riderObject(engine)) {
            if (stopped()) {
                out.interrupted = true;
                break;
            }
            if (++waited > kCountdownFrames) {
                out.error = "run " + std::to_string(run) + " did not start within " +
                            std::to_string(kCountdownFrames / 60) + " s";
                break;
            }
            frame();
        }
        if (out.interrupted || !out.error.empty()) break;

        tally.begin(settings.scene);
        const Bot::Counts before = bot.counts();
        const auto t0 = std::chrono::steady_clock::now();
        long frames = 0;
        std::string end = "time";
        while (tally.secondsPlayed() < settings.seconds) {
            if (stopped()) {
                out.interrupted = true;
                end = "stopped";
                break;
            }
            frame();
            tally.sample();
            ++frames;
            const std::string& mode = endlessmodeGraphics::gameMode;
            if (mode == runstate::kGameOver || mode == runstate::kLevelComplete) {
                end = mode == runstate::kGameOver ? "death" : "level";
                for (int i = 0; i < kAfterDeathFrames; ++i, ++frames) frame();
                break;
            }
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        RunRecord r = tally.finish(run, end, frames, wall);
        const Bot::Counts& now = bot.counts();
        r.skipsTaken = now.skipsTaken - before.skipsTaken;
        r.strikes = now.strikes - before.strikes;
        r.stunts = now.stunts - before.stunts;
        r.shots = now.shots - before.shots;
        r.dodges = now.dodges - before.dodges;
        out.totals.add(r);
        if (settings.keptRecords > 0) {
            if (out.runs.size() >= static_cast<size_t>(settings.keptRecords))
                out.runs.erase(out.runs.begin(), out.runs.end() - (settings.keptRecords - 1));
            out.runs.push_back(r);
        }
        if (onRun) onRun(r);
        if (out.interrupted || run == settings.runs) break;

        // The next run starts from the panel's Restart, which loads the scene afresh.
        Ref<GameObject> oldBike = riderObject(engine);
        bot.requestRestart();
        waited = 0;
        while (oldBike) {
            if (stopped()) {
                out.interrupted = true;
                break;
            }
            if (++waited > kCountdownFrames) {
                out.error = "the restart after run " + std::to_string(run) + " did not load a new run";
                break;
            }
            frame();
        }
        if (out.interrupted || !out.error.empty()) break;
    }
    bot.letGo();
    out.counts = bot.counts();
    return out;
}

}  // namespace kr::app::bot
