#include "app/bot/autoplay.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <type_traits>

#include "app/bot/bot_script.h"
#include "app/bot/race_bot.h"
#include "app/bot/race_tally.h"
#include "app/bot/run_tally.h"
#include "displays/MissionSet.h"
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
    static RaceBotStyle style(const AutoplaySettings& s) {
        RaceBotStyle style;
        // The heavy rider's probes reach 1.7 to either side (the light rider's 1.8): it
        // rides a little closer to the rival it hunts.
        if (s.scene == scenes::kHeavyBike || s.scene == scenes::kHeavyBikeEnvoirment) {
            style.laneOffset = 1.6f;
            // In the heavy races' pack (a rival near the rider takes its speed) the rider is
            // nearly always fighting, with rivals on both sides to steer round as well: it
            // keeps a better eye out for wrecks, and further ahead.
            style.wreckLook = 90.0f;
            style.wreckSeenWhileFighting = 0.99f;
        }
        return style;
    }
};

// Races the bot rides.
const char* const kRaceScenes[] = {scenes::kScene, scenes::kSceneNewEnv, scenes::kHeavyBike,
                                   scenes::kHeavyBikeEnvoirment};

bool isRaceScene(const std::string& scene) {
    for (const char* r : kRaceScenes)
        if (scene == r) return true;
    return false;
}

// The endless scenes whose level is an objective mission.
bool isMissionScene(const std::string& scene) {
    return scene == scenes::kKnockout || scene == scenes::kHeavybikeGameNew;
}

// The wall clock and frames of a whole autoplay, across the scenes of a rotation, so
// that size samples keep their pace through scene changes.
struct Sampling {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    long frames = 0;
    double next = 0;
};

// The runs of one scene, numbered from `firstRun`.
struct SceneRuns {
    const AutoplaySettings& settings;
    int firstRun = 1;
    Sampling& sampling;
};

template <class Session>
void session(Engine& engine, const SceneRuns& runs, AutoplayOutcome& out,
             const std::function<void(const RunRecord&)>& onRun, const std::function<bool()>& stop,
             const std::function<void(const SizeSample&)>& onSample);

void playScene(Engine& engine, const SceneRuns& runs, AutoplayOutcome& out,
               const std::function<void(const RunRecord&)>& onRun, const std::function<bool()>& stop,
               const std::function<void(const SizeSample&)>& onSample);

void addCounts(Bot::Counts& to, const Bot::Counts& c) {
    to.strikes += c.strikes, to.stunts += c.stunts, to.shots += c.shots, to.dodges += c.dodges;
    to.skipsTaken += c.skipsTaken, to.restarts += c.restarts, to.replaysWatched += c.replaysWatched;
}

}  // namespace

bool isRaceSceneName(const std::string& scene) { return isRaceScene(scene); }

std::vector<std::string> botScenes() {
    std::vector<std::string> all = {scenes::kEndlessMode, scenes::kHeavybikeGame, scenes::kKnockout,
                                    scenes::kHeavybikeGameNew};
    all.insert(all.end(), std::begin(kRaceScenes), std::end(kRaceScenes));
    return all;
}

bool botRidesScene(const std::string& scene) {
    const std::vector<std::string> all = botScenes();
    return std::find(all.begin(), all.end(), scene) != all.end();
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
    Sampling sampling;
    sampling.next = settings.sampleEvery;
    if (!settings.rotate) {
        playScene(engine, {settings, 1, sampling}, out, onRun, stop, onSample);
        return out;
    }
    const std::vector<std::string> rotation = botScenes();
    for (int run = 1; run <= settings.runs && !out.interrupted && out.error.empty(); ++run) {
        AutoplaySettings one = settings;
        one.scene = rotation[static_cast<size_t>(run - 1) % rotation.size()];
        one.runs = 1;
        // Each time round, the mission scenes ride the next objective mission.
        const int round = (run - 1) / static_cast<int>(rotation.size());
        if (isMissionScene(one.scene)) one.level = 1 + round % MissionSet::kMissions;
        playScene(engine, {one, run, sampling}, out, onRun, stop, onSample);
    }
    return out;
}

namespace {

void playScene(Engine& engine, const SceneRuns& runs, AutoplayOutcome& out,
               const std::function<void(const RunRecord&)>& onRun, const std::function<bool()>& stop,
               const std::function<void(const SizeSample&)>& onSample) {
    const AutoplaySettings& settings = runs.settings;
    if (!botRidesScene(settings.scene)) {
        out.error = "scene \"" + settings.scene + "\": " + botScenesText();
        return;
    }
    int index = engine.scenes().indexOf(settings.scene);
    if (index < 0) {
        out.error = "scene \"" + settings.scene + "\" is not in the build list";
        return;
    }
    const bool race = isRaceScene(settings.scene);
    // The run to start with: a race's round, an endless scene's level (1: time mode,
    // in "knockout" the mission).
    if (settings.level > 0) {
        const char* key = race ? keys::kKnockOutLevel : isMissionScene(settings.scene) ? keys::kMission : keys::kLevels;
        store().setInt(key, settings.level);
    }
    // The garage enters a knockout at round 1 when the store holds none; the heavy HUD counts
    // no riders outside rounds 1..5 (the light race's scene counts them from round 1), so a
    // heavy race on a fresh store starts where the garage would start it.
    const bool heavyRace = settings.scene == scenes::kHeavyBike || settings.scene == scenes::kHeavyBikeEnvoirment;
    if (heavyRace && settings.level <= 0) {
        const int stored = store().getInt(keys::kKnockOutLevel);
        if (stored < 1 || stored > 5) store().setInt(keys::kKnockOutLevel, 1);
    }
    engine.scenes().loadNow(index);
    if (race)
        session<RaceSession>(engine, runs, out, onRun, stop, onSample);
    else
        session<EndlessSession>(engine, runs, out, onRun, stop, onSample);
}

template <class Session>
void session(Engine& engine, const SceneRuns& runs, AutoplayOutcome& out,
             const std::function<void(const RunRecord&)>& onRun, const std::function<bool()>& stop,
             const std::function<void(const SizeSample&)>& onSample) {
    const AutoplaySettings& settings = runs.settings;
    typename Session::Player bot(engine, settings.seed, Session::style(settings));
    typename Session::Tally tally(engine);
    BotScript script;
    if constexpr (std::is_same_v<typename Session::Player, RaceBot>)
        if (settings.script) bot.recordTo(&script);
    Sampling& sampling = runs.sampling;
    int run = runs.firstRun;
    const int lastRun = runs.firstRun + settings.runs - 1;
    auto frame = [&] {
        bot.act();
        engine.runFrame();
        ++sampling.frames;
        if (onSample && settings.sampleEvery > 0 && (sampling.frames & 63) == 0) {
            double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - sampling.start).count();
            if (wall >= sampling.next) {
                sampling.next += settings.sampleEvery;
                onSample({wall, sampling.frames, run, engine.world().objectCount(), HandleTable::liveCount()});
            }
        }
    };
    auto stopped = [&] { return (stop && stop()) || engine.quitRequested(); };

    for (; run <= lastRun; ++run) {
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
        if (out.interrupted || run == lastRun) break;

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
    addCounts(out.counts, bot.counts());
    if (settings.script) out.scriptSteps = script.stepsJson(input(engine));
}

}  // namespace

}  // namespace kr::app::bot
