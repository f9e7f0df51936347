/*
 * Turns the command line's options into a bot session, runs it and maps what came of it to an exit
 * code. Options are checked and the report file is opened before a game exists, so a bad request
 * ends early. While the session runs, callbacks turn each run record and size sample into a line
 * of text at once. After it come the totals, then the error, script and report checks, and last
 * the picture, which needs the engine still alive.
 */
#include "app/bot/autoplay_command.h"

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "app/bot/autoplay.h"
#include "app/bot/soak_sample.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "platform/core/log.h"
#include "platform/store/signal_save.h"
#include "state/scene_names.h"

namespace kr::app {

namespace {

// The scenario file of a bot race: its set-up, the bot's input, and the result it came to.
bool writeBotScript(const Options& o, const bot::AutoplaySettings& s, const std::string& steps,
                    const std::string& end) {
    std::ofstream f(o.botScript, std::ios::trunc);
    if (!f) return false;
    const int round = s.level > 0 ? s.level : 1;
    // The race's HUD and rider classes, light or heavy.
    const bool heavy = s.scene == scenes::kHeavyBike || s.scene == scenes::kHeavyBikeEnvoirment;
    const std::string hud = heavy ? "graphicsStyle" : "styleGui", rider = heavy ? "tallguyControls" : "PlayerControl";
    // The steps arrive as a whole JSON array. Its closing bracket and the blanks before it are cut
    // so that the result checks below can be appended: "[a, b\n]" becomes "[a, b". An empty "[]"
    // leaves just "[", one character, which is why the comma further down depends on the size.
    std::string body = steps.substr(0, steps.rfind(']'));
    while (!body.empty() && (body.back() == '\n' || body.back() == ' ')) body.pop_back();
    // The checks follow from the result and the round: "won" in round 3 waits for LevelComplete
    // and RaceLapClearPanel, "won" in round 5 for RaceFinalWinPanel.
    f << "{\"seed\": " << o.seed << ", \"store\": {\"KnockOutLevel\": " << round << "}, \"scene\": \"" << s.scene
      << "\", \"steps\": " << body << (body.size() > 1 ? "," : "") << "\n  {\"until\": {\"value\": {\"" << hud
      << ".gameMode\": \"" << (end == "won" ? "LevelComplete" : "GameOver")
      << "\"}}, \"max_frames\": 600},\n  {\"dump\": [\"" << hud << ".gameMode\", \"component:Common.position\", \""
      << rider << ".score\"]},"
      << "\n  {\"until\": {\"shown\": {\""
      << (end != "won" ? "RaceOverPanel"
          : round < 5  ? "RaceLapClearPanel"
                       : "RaceFinalWinPanel")
      << "\": true}}, \"max_frames\": 5}\n]}\n";
    return static_cast<bool>(f);
}

}  // namespace

// Returns 2 for options that cannot be used, 4 when the session or one of its output files fails,
// and 0 otherwise, an interrupted session included.
int runAutoplay(const Options& o, std::ostream& out) {
    bot::AutoplaySettings settings;
    if (!o.scene.empty()) settings.scene = o.scene;
    if (!bot::botRidesScene(settings.scene)) {
        std::fprintf(stderr, "knuckleroad: --autoplay --scene %s: %s\n", settings.scene.c_str(),
                     bot::botScenesText().c_str());
        return 2;
    }
    settings.seconds = o.seconds;
    settings.runs = o.runs;
    settings.seed = o.seed;
    settings.level = o.level;
    settings.script = !o.botScript.empty();
    // With a single run, the last record kept is the one whose input was recorded, so its end fits
    // the script.
    if (settings.script && (!bot::isRaceSceneName(settings.scene) || settings.runs != 1)) {
        std::fprintf(stderr, "knuckleroad: --bot-script writes one race: a race scene and --runs 1\n");
        return 2;
    }
    settings.sampleEvery = o.sampleEvery;
    settings.rotate = o.rotate;

    std::ofstream report;
    if (!o.report.empty()) {
        report.open(o.report, std::ios::trunc);
        if (!report) {
            std::fprintf(stderr, "knuckleroad: --report %s cannot be written\n", o.report.c_str());
            return 2;
        }
    }
    // Flushed line by line, so a long session can be followed and what it has reported outlives a
    // sudden end.
    auto line = [&](const std::string& text) {
        out << text << "\n" << std::flush;
        if (report.is_open()) report << text << "\n" << std::flush;
    };

    // The bot plays on a store of its own: it must not spend (or earn) a player's coins.
    GameSetup setup = setupFrom(o);
    setup.store = StoreKind::Memory;
    auto engine = makeGame(setup);
    // The game's own chatter (knock-downs, adverts) would bury the report lines; warnings
    // and errors still reach stderr.
    const LogLevel level = log::level();
    // Only ever raised: a level already quieter than Warning stays as it is.
    if (level < LogLevel::Warning) log::setLevel(LogLevel::Warning);
    bot::AutoplayOutcome outcome = bot::autoplay(
        *engine, settings, [&](const bot::RunRecord& r) { line(bot::jsonLine(r)); }, [] { return quitSignalled(); },
        [&](const bot::SizeSample& s) { line(sampleLine(s)); });
    log::setLevel(level);
    // Printed ahead of the error check, so runs finished before a failure are still summed up.
    if (outcome.totals.runs > 0) line(bot::summaryLine(outcome.totals));
    if (!outcome.error.empty()) {
        std::fprintf(stderr, "knuckleroad: --autoplay: %s\n", outcome.error.c_str());
        return 4;
    }
    // A session stopped during the countdown has no record, hence the test before back().
    if (settings.script &&
        !writeBotScript(o, settings, outcome.scriptSteps, outcome.runs.empty() ? "" : outcome.runs.back().end)) {
        std::fprintf(stderr, "knuckleroad: --bot-script %s cannot be written\n", o.botScript.c_str());
        return 4;
    }
    // A stream's failure state sticks, so this one test catches any report line that failed
    // earlier.
    if (report.is_open() && !report) {
        std::fprintf(stderr, "knuckleroad: --report %s: writing failed\n", o.report.c_str());
        return 4;
    }
    if (outcome.interrupted) {
        out << "stopped by signal " << quitSignalNumber() << "\n";
        return 0;
    }
    if (!o.screenshot.empty()) {
        std::string why;
        if (!takeScreenshot(*engine, o.windowWidth, o.windowHeight, o.screenshot, why)) {
            std::fprintf(stderr, "knuckleroad: --screenshot %s not written: %s\n", o.screenshot.c_str(), why.c_str());
            return 4;
        }
        std::fprintf(stderr, "knuckleroad: screenshot of the last frame written to %s\n", o.screenshot.c_str());
    }
    return 0;
}

}  // namespace kr::app
