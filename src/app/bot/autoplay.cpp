#include "app/bot/autoplay.h"

#include <chrono>
#include <type_traits>

#include "app/bot/bot_script.h"
#include "app/bot/race_bot.h"
#include "app/bot/race_tally.h"
#include "app/bot/run_tally.h"
#include "displays/handleArrow.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/audio/audio.h"
#include "platform/core/handle.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr::app::bot {

namespace {

constexpr long kCountdownFrames = 60 * 30;  // a countdown (or a scene change) that takes longer is a fault
constexpr int kAfterDeathFrames = 10;       // the HUD credits the run's cash as the panel comes up

// The endless bot and its tally.
struct EndlessSession {
    using Player = Bot;
    using Tally = RunTally;
    static bool riding() {
        return handleArrow::start && endless::seat().startGame && endlessmodeGraphics::gameMode == runstate::kIdle;
    }
    static const std::string& gameMode() { return endlessmodeGraphics::gameMode; }
    static std::string endFrom(const std::string& mode) {
        if (mode == runstate::kGameOver) return "death";
        if (mode == runstate::kLevelComplete) return "level";
        return "";
    }
    static BotStyle style(const AutoplaySettings& s) { return s.style; }
};

// The race bot and its tally: a run is one round.
struct RaceSession {
    using Player = RaceBot;
    using Tally = RaceTally;
    static bool riding() { return RaceBot::riding(); }
    static const std::string& gameMode() { return RaceBot::gameMode(); }
    static std::string endFrom(const std::string& mode) { return RaceTally::endFrom(mode); }
    static RaceBotStyle style(const AutoplaySettings&) { return {}; }
};

// Races the bot rides; the heavy race scenes join this list once they can be raced.
const char* const kRaceScenes[] = {scenes::kScene, scenes::kSceneNewEnv};

bool isRaceScene(const std::string& scene) {
    for (const char* r : kRaceScenes)
        if (scene == r) return true;
    return false;
}

template <class Session>
void session(Engine& engine, const AutoplaySettings& settings, AutoplayOutcome& out,
             const std::function<void(const RunRecord&)>& onRun, const std::function<bool()>& stop,
             const std::function<void(const SizeSample&)>& onSample);

}  // namespace

bool isRaceSceneName(const std::string& scene) { return isRaceScene(scene); }

bool botRidesScene(const std::string& scene) {
    return scene == scenes::kEndlessMode || scene == scenes::kKnockout || scene == scenes::kHeavybikeGame ||
           scene == scenes::kHeavybikeGameNew || isRaceScene(scene);
}

std::string botScenesText() {
    std::string races;
    for (const char* r : kRaceScenes) races += std::string(races.empty() ? "" : ", ") + "\"" + r + "\"";
    return std::string("the bot rides the endless scenes: \"") + scenes::kEndlessMode + "\", \"" + scenes::kKnockout +
           "\", \"" + scenes::kHeavybikeGame + "\" and \"" + scenes::kHeavybikeGameNew + "\", and the races " + races;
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
    // A headless bot's runs on the silent output are heard by no one: their sounds play
    // on unheard (the same runs, no voices gathered at each frame end) until the bot is
    // done. An output that renders them (a test's mix) still gets every voice.
    struct Unheard {
        Audio* audio;
        bool was;
        ~Unheard() {
            if (audio) audio->setHeard(was);
        }
    } unheard{engine.findModule<Audio>(), true};
    if (unheard.audio && !unheard.audio->output().silent()) unheard.audio = nullptr;
    if (unheard.audio) {
        unheard.was = unheard.audio->heard();
        unheard.audio->setHeard(false);
    }
    const bool race = isRaceScene(settings.scene);
    // The run to start with: a race's round, an endless scene's level (1: time mode,
    // in "knockout" the mission).
    if (settings.level > 0) {
        const bool mission = settings.scene == scenes::kKnockout || settings.scene == scenes::kHeavybikeGameNew;
        const char* key = race ? keys::kKnockOutLevel : mission ? keys::kMission : keys::kLevels;
        store().setInt(key, settings.level);
    }
    engine.scenes().loadNow(index);
    if (race)
        session<RaceSession>(engine, settings, out, onRun, stop, onSample);
    else
        session<EndlessSession>(engine, settings, out, onRun, stop, onSample);
    return out;
}

namespace {

template <class Session>
void session(Engine& engine, const AutoplaySettings& settings, AutoplayOutcome& out,
             const std::function<void(const RunRecord&)>& onRun, const std::function<bool()>& stop,
             const std::function<void(const SizeSample&)>& onSample) {
    typename Session::Player bot(engine, settings.seed, Session::style(settings));
    typename Session::Tally tally(engine);
    BotScript script;
    if constexpr (std::is_same_v<typename Session::Player, RaceBot>)
        if (settings.script) bot.recordTo(&script);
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
        while (!Session::riding() || !riderObject(engine)) {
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
            const std::string ended = Session::endFrom(Session::gameMode());
            if (!ended.empty()) {
                end = ended;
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
    if (settings.script) out.scriptSteps = script.stepsJson(input(engine));
}

}  // namespace

}  // namespace kr::app::bot
