#pragma once
// A session of bot runs on one game: the scene is loaded, the bot rides until the rider
// dies (or the run's seconds are up, or a race round ends), and answers the panel for the
// next run (a race goes on to the next round after a win, back to round 1 after a loss).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/bot/run_record.h"
#include "platform/core/engine.h"

namespace kr::app::bot {

struct AutoplaySettings {
    std::string scene = "endlessMode";
    double seconds = 120;  // of play per run at most
    int runs = 1;
    uint64_t seed = 1;  // the bot's own; the engine has its seed from the set-up
    int level = 0;      // > 0: the race's round, or the endless scene's level (1 time mode; missions 1-6)
    BotStyle style;
    double sampleEvery = 0;  // wall-clock seconds between samples of the game's size; 0: none
    // Records kept in the outcome (the latest); every run is still folded into its totals
    // and shown to `onRun`. 64 is plenty for a test to look back at and nothing for a soak.
    int keptRecords = 64;
    bool script = false;  // a race: keep the bot's input as scenario steps (AutoplayOutcome::scriptSteps)
    // Every scene the bot rides in turn (botScenes()), one run each, in the same game:
    // `scene` is then unused. What a soak needs, scene changes included.
    bool rotate = false;
};

// The game's size at a moment of the session, for soak runs.
struct SizeSample {
    double wallSeconds = 0;  // since the session started
    long frames = 0;         // frames run so far
    int run = 0;             // the run under way
    size_t objects = 0;      // live scene objects
    size_t handles = 0;      // live handles: objects and components, templates included
};

struct AutoplayOutcome {
    std::vector<RunRecord> runs;  // the latest settings.keptRecords runs, oldest first
    RunTotals totals;             // every run of the session
    bool interrupted = false;     // `stop` said so before the last run ended
    std::string error;            // empty when the session could be played
    Bot::Counts counts;
    std::string scriptSteps;  // settings.script in a race: the "steps" array of the bot's input
};

// The scenes the bot knows how to ride (in the order a rotation takes them), and a
// message naming them for anything else.
std::vector<std::string> botScenes();
bool botRidesScene(const std::string& scene);
bool isRaceSceneName(const std::string& scene);  // one of the races the bot rides
std::string botScenesText();

// `engine` is a fresh game (makeGame) with no scene loaded. `onRun` sees each run's record
// as it ends; `stop` is asked every frame.
AutoplayOutcome autoplay(Engine& engine, const AutoplaySettings& settings,
                         const std::function<void(const RunRecord&)>& onRun = {},
                         const std::function<bool()>& stop = {},
                         const std::function<void(const SizeSample&)>& onSample = {});

}  // namespace kr::app::bot
