/*
 * Turns the command line into an Options value, or into a message and exit code for the caller to
 * show. CLI11 does the first pass and refuses unknown options and those missing a partner; numbers
 * arrive as text and are then checked one by one. After that come the rules between options, which
 * depend on the order: empty names are refused first, and the flags that imply others are settled
 * before the checks that read them. The first problem found ends the parse, so the user hears of
 * one at a time.
 */
#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <limits>
#include <regex>

namespace kr::app {

namespace {

// A whole decimal number in [lo, hi], or an explanation fit for the user: no ranges of
// 309 digits, no "1e3 is not in range".
template <class T>
std::optional<std::string> wholeNumber(const std::string& text, const char* option, T lo, T hi, const char* unit,
                                       T& out) {
    // Shared by all refusals, so each one names the option, its range and the text that was given.
    auto plain = [&] {
        return std::string("knuckleroad: ") + option + " takes a whole number" + unit + " from " + std::to_string(lo) +
               " to " + std::to_string(hi) + " (got \"" + text + "\")";
    };
    const char* b = text.data();
    const char* e = b + text.size();
    if (b == e || *b == '+') return plain();
    T v{};
    auto [p, ec] = std::from_chars(b, e, v);
    // Each test stops a different input: ec catches non-numbers and values too big for T, p != e
    // catches leftovers such as the "e3" of "1e3", and the rest is the range. out is written only
    // after all pass, so a refused value leaves the default alone.
    if (ec != std::errc() || p != e || v < lo || v > hi) return plain();
    out = v;
    return std::nullopt;
}

// An option that names a file or folder and was given "": said, never taken as "not given"
// (a script's unset variable would otherwise write nothing, or use the player's folder).
std::optional<std::string> emptyFileName(const CLI::App& cli) {
    for (const char* name :
         {"--screenshot", "--data-dir", "--record", "--report", "--replay", "--scenario", "--scene"}) {
        const CLI::Option* opt = cli.get_option_no_throw(name);
        // Skips options that were not given; only one that was typed with an empty value is an
        // error.
        if (!opt || opt->count() == 0) continue;
        const auto& given = opt->results();
        if (!given.empty() && given.back().empty())
            return std::string("knuckleroad: ") + name + " needs a " +
                   (std::string(name) == "--data-dir" ? "folder"
                    : std::string(name) == "--scene"  ? "scene name"
                                                      : "file name") +
                   " (got \"\")";
    }
    return std::nullopt;
}

bool hasPngName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // The name needs something before the extension: "shots/.png" is refused, "shots/a.PNG"
    // passes.
    if (base.size() <= 4) return false;
    std::string ext = base.substr(base.size() - 4);
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

}  // namespace

ParseResult parseCommandLine(int argc, const char* const* argv, const std::vector<std::string>& sceneNames) {
    Options o;
    // Kept as text so that wholeNumber can word the refusal, and so that empty can mean "not
    // given" in the checks below, which a default number could not show.
    std::string window, language, seed, frames, at;
    CLI::App cli{"Knuckle Road: a motorbike race-and-brawl game", "knuckleroad"};
    cli.add_flag("--headless", o.headless, "Run without a window, audio device or real time");
    std::string seconds, runs, sampleEvery, level;
    cli.add_flag("--autoplay", o.autoplay,
                 "Headless: a bot plays runs of the endless road or knockout races (--scene, default endlessMode), "
                 "prints a JSON line per run and a summary; --screenshot pictures the last frame");
    cli.add_flag("--demo", o.demo, "Same as --autoplay (its old name)");
    cli.add_option("--seconds", seconds, "--autoplay: seconds of play per run at most (default 120)");
    cli.add_option("--runs", runs, "--autoplay: runs, each restarted from the result panel (default 1)");
    cli.add_option("--level", level,
                   "--autoplay: start at this knockout round (race scenes, 1-5) or level (endless scenes: 1 time "
                   "mode, 2 endless; \"knockout\": mission 1-6)");
    cli.add_option("--bot-script", o.botScript,
                   "--autoplay in a race scene, one run: write the bot's input as a scenario file (FILE, replaced) "
                   "that rides the same race with --scenario");
    cli.add_option("--report", o.report, "--autoplay: also write the JSON lines to FILE (replaced)");
    cli.add_option("--sample-every", sampleEvery,
                   "--autoplay: a line of the memory and object counts every N seconds of wall clock (soak runs)");
    cli.add_flag("--rotate", o.rotate,
                 "--autoplay: ride every scene the bot knows in turn, one run each, in one game (soak runs; no "
                 "--scene)");
    cli.add_option("--data-dir", o.dataDir, "Folder of the saved progress (default: $XDG_DATA_HOME/knuckleroad)");
    cli.add_option("--scene", o.scene, "Scene to start in (default: the start-up scene; names below)");
    cli.add_option("--seed", seed, "Seed of the game's random numbers, 0 to 18446744073709551615 (default 1)");
    cli.add_option("--frames", frames,
                   "Frames to run (1/60 s each), then quit. Windowed, 0 (the default) runs until the window "
                   "closes; headless, 0 or none runs 600");
    // Any other language fails inside cli.parse and comes out as a ParseError.
    cli.add_option("--language", language, "Display language")->check(CLI::IsMember({"en", "zh"}));
    cli.add_option("--window", window, "Window size WxH (default 1280x720)");
    cli.add_flag("--fullscreen", o.fullscreen, "Start fullscreen (F11 toggles)");
    cli.add_flag("--mute", o.mute, "No sound");
    // The option is kept so that --at can require it: a frame number without a picture to take is
    // refused by the parser.
    auto* shot =
        cli.add_option("--screenshot", o.screenshot,
                       "Write a PNG of one frame to FILE (its folder must exist; exit 4 if it cannot be written)");
    cli.add_option("--at", at, "Frame of the screenshot, counted from 1 (default 60); not past --frames")->needs(shot);
    // The scenario file has to exist already when the command line is parsed.
    cli.add_option("--scenario", o.scenario, "Run a scenario file headless and print its JSON lines")
        ->check(CLI::ExistingFile);
    auto* record = cli.add_option("--record", o.record,
                                  "Record the session's input as a scenario file (checked before the window opens)");
    cli.add_flag("--force", o.force, "Let --record replace an existing file")->needs(record);
    cli.add_option("--replay", o.replay,
                   "Play a recorded session back: in a window as a film (Space pause, 1-4 speed 0.5x-4x, R restart, "
                   "Esc leave; --frames and --screenshot count shown frames), or with --headless at full speed; "
                   "either ends with whether the final state hash matches the recorded one")
        ->type_name("FILE");
    if (!sceneNames.empty()) {
        std::string names;
        // The names only fill the help text; --scene is not compared with them in this function.
        for (const std::string& n : sceneNames) names += "\n  " + n;
        cli.footer(
            "Scenes (--scene):" + names +
            "\n\nExit codes: 0 done; 2 bad options or values; 4 something asked for could not be done "
            "(a screenshot or recording not written, the game failed); 5 a replay's final state hash differs from the "
            "recorded one; 6 the replayed file has no recorded hash to compare with; 7 no window could be "
            "opened (no display that answers).");
    }
    ParseResult r;
    // Fills the shared result and returns a copy, so callers can write return bad(...). The
    // options in it keep their defaults, since they are only stored at the very end.
    auto bad = [&](std::string message) {
        r.message = std::move(message) + "\nRun with --help for the options.";
        r.exitCode = 2;
        return r;
    };
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help is a kind of ParseError in CLI11, so it has to be caught first or asking for it
        // would end with exit code 2.
        r.message = cli.help();
        r.exitCode = 0;
        return r;
    } catch (const CLI::ParseError& e) {
        return bad(std::string("knuckleroad: ") + e.what());
    }
    // The whole 64-bit range is allowed. A minus sign is refused, as from_chars does not take one
    // for an unsigned type.
    if (!seed.empty())
        if (auto m = wholeNumber<uint64_t>(seed, "--seed", 0, std::numeric_limits<uint64_t>::max(), "", o.seed))
            return bad(*m);
    if (!frames.empty())
        if (auto m = wholeNumber<int>(frames, "--frames", 0, kMaxFrames, " of frames", o.frames)) return bad(*m);
    if (!seconds.empty())
        if (auto m = wholeNumber<int>(seconds, "--seconds", 1, kMaxBotSeconds, " of seconds", o.seconds))
            return bad(*m);
    if (!runs.empty())
        if (auto m = wholeNumber<int>(runs, "--runs", 1, kMaxBotRuns, " of runs", o.runs)) return bad(*m);
    // One range serves every kind of scene, and 6 is the widest, for the missions; the narrower
    // limits in the help text are not checked here.
    if (!level.empty())
        if (auto m = wholeNumber<int>(level, "--level", 1, 6, " (a round or level)", o.level)) return bad(*m);
    if (!at.empty())
        if (auto m = wholeNumber<int>(at, "--at", 1, kMaxFrames, " (a frame)", o.screenshotAt)) return bad(*m);
    if (!window.empty()) {
        // The shape first, then the range, so "1x1" hears the sizes it may take.
        std::smatch m;
        // At most nine digits a side, so the stoi calls below cannot overflow: 999999999 still
        // fits a 32-bit int.
        static const std::regex re("^([0-9]{1,9})x([0-9]{1,9})$");
        if (!std::regex_match(window, m, re))
            return bad("knuckleroad: --window takes WIDTHxHEIGHT, for example 1280x720 (got \"" + window + "\")");
        o.windowWidth = std::stoi(m[1]);
        o.windowHeight = std::stoi(m[2]);
        if (o.windowWidth < kMinWindowWidth || o.windowHeight < kMinWindowHeight || o.windowWidth > kMaxWindowSide ||
            o.windowHeight > kMaxWindowSide)
            return bad("knuckleroad: --window must be between " + std::to_string(kMinWindowWidth) + "x" +
                       std::to_string(kMinWindowHeight) + " and " + std::to_string(kMaxWindowSide) + "x" +
                       std::to_string(kMaxWindowSide) + " (got \"" + window + "\")");
    }
    // Has to come before the rules below, which take an empty string as "not given" and would let
    // an option typed as "" slip past them.
    if (auto m = emptyFileName(cli)) return bad(*m);
    if (!o.screenshot.empty() && !hasPngName(o.screenshot))
        return bad("knuckleroad: --screenshot writes a PNG image: give the file a .png name (got \"" + o.screenshot +
                   "\")");
    o.language = language;
    // Folded in before the checks, so that they need to look at one flag only.
    if (o.demo) o.autoplay = true;
    // The numbers are tested by their text, because o.seconds and the like hold defaults even when
    // nothing was typed.
    if (!o.autoplay && (!seconds.empty() || !runs.empty() || !o.report.empty() || !sampleEvery.empty() ||
                        !level.empty() || !o.botScript.empty() || o.rotate))
        return bad(
            "knuckleroad: --seconds, --runs, --level, --bot-script, --report, --sample-every and --rotate go with "
            "--autoplay");
    if (o.rotate && (!o.scene.empty() || !o.botScript.empty() || !level.empty()))
        return bad(
            "knuckleroad: --rotate rides every scene the bot knows from its first round or level: drop "
            "--scene, --level and --bot-script");
    // Parsed later than the other numbers, so that without --autoplay the user first hears that
    // the two go together. The upper limit is one day.
    if (!sampleEvery.empty())
        if (auto m = wholeNumber<int>(sampleEvery, "--sample-every", 1, 86400, " of seconds", o.sampleEvery))
            return bad(*m);
    if (o.autoplay && !o.scenario.empty())
        return bad("knuckleroad: --autoplay and --scenario are two different runs: pick one");
    if (o.autoplay && !o.record.empty()) return bad("knuckleroad: --record records a player at a window, not the bot");
    if (!o.replay.empty()) {
        if (!o.scenario.empty() || o.autoplay || !o.record.empty())
            return bad(
                "knuckleroad: --replay plays a recording on its own: not with --scenario, --autoplay or --record");
        // The recording supplies these four, so a value given here would contradict it.
        if (!o.scene.empty() || !seed.empty() || !language.empty() || !o.dataDir.empty())
            return bad(
                "knuckleroad: --replay takes the scene, seed, language and store from the recording (and never "
                "touches saved progress): drop --scene, --seed, --language and --data-dir");
        // o.headless still holds just what the user typed, because the modes that imply it are
        // applied further down.
        if (o.headless && (!frames.empty() || !o.screenshot.empty()))
            return bad(
                "knuckleroad: --replay --headless runs the whole recording; --frames and --screenshot count the "
                "window's shown frames");
    }
    // Lets the caller tell a size the user asked for from the default one.
    o.windowGiven = !window.empty();
    // Must stand before the screenshot check, which picks its default last frame by this flag.
    if (!o.scenario.empty() || o.autoplay) o.headless = true;
    // A screenshot after the last frame would never be taken: say so now, not after the run.
    if (!o.screenshot.empty() && !o.autoplay) {
        // Without --frames, a headless run ends at kHeadlessFrames, so with the 600 named in the
        // help --at 700 is refused. A window without --frames has no last frame: the 0 switches
        // the check off. The bot's runs are left out, as their picture is of the last frame.
        int last = o.frames > 0 ? o.frames : (o.headless ? kHeadlessFrames : 0);
        if (last > 0 && o.screenshotAt > last)
            return bad("knuckleroad: --at " + std::to_string(o.screenshotAt) + " is past the last frame (" +
                       std::to_string(last) + (o.frames > 0 ? ", from --frames)" : ", the headless default)"));
    }
    // Reached only when every check has passed, so options in a result are either complete or
    // untouched defaults.
    r.options = o;
    return r;
}

}  // namespace kr::app
