#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <regex>

namespace kr::app {

ParseResult parseCommandLine(int argc, const char* const* argv) {
    Options o;
    std::string window, language;
    CLI::App cli{"Knuckle Road: a motorbike race-and-brawl game", "knuckleroad"};
    cli.add_flag("--headless", o.headless, "Run without a window, audio device or real time");
    cli.add_flag("--demo", o.demo, "Headless demo: ride the endless road for a while and print what happened");
    cli.add_option("--data-dir", o.dataDir, "Folder of the saved progress (default: $XDG_DATA_HOME/knuckleroad)");
    cli.add_option("--scene", o.scene, "Scene to start in (default: the start-up scene)");
    cli.add_option("--seed", o.seed, "Seed of the game's random numbers")->check(CLI::NonNegativeNumber);
    cli.add_option("--frames", o.frames, "Frames to run (1/60 s each), then quit")->check(CLI::Range(0, 100000000));
    cli.add_option("--language", language, "Display language")->check(CLI::IsMember({"en", "zh"}));
    cli.add_option("--window", window, "Window size WxH (default 1280x720)");
    cli.add_flag("--fullscreen", o.fullscreen, "Start fullscreen (F11 toggles)");
    cli.add_flag("--mute", o.mute, "No sound");
    auto* shot = cli.add_option("--screenshot", o.screenshot, "Write a PNG of one frame to FILE");
    cli.add_option("--at", o.screenshotAt, "Frame of the screenshot (default 60)")->check(CLI::Range(1, 100000000))->needs(shot);
    cli.add_option("--scenario", o.scenario, "Run a scenario file headless and print its JSON lines")->check(CLI::ExistingFile);
    cli.add_option("--record", o.record, "Record the session's input as a scenario file");
    ParseResult r;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        r.message = cli.help();
        r.exitCode = 0;
        return r;
    } catch (const CLI::ParseError& e) {
        r.message = std::string("knuckleroad: ") + e.what() + "\nRun with --help for the options.";
        r.exitCode = 2;
        return r;
    }
    if (!window.empty()) {
        std::smatch m;
        static const std::regex re("^([0-9]{2,5})x([0-9]{2,5})$");
        if (!std::regex_match(window, m, re)) {
            r.message = "knuckleroad: --window takes WIDTHxHEIGHT, for example 1280x720 (got \"" + window + "\")";
            r.exitCode = 2;
            return r;
        }
        o.windowWidth = std::stoi(m[1]);
        o.windowHeight = std::stoi(m[2]);
        if (o.windowWidth < 160 || o.windowHeight < 120 || o.windowWidth > 16384 || o.windowHeight > 16384) {
            r.message = "knuckleroad: --window must be between 160x120 and 16384x16384";
            r.exitCode = 2;
            return r;
        }
    }
    o.language = language;
    if (!o.scenario.empty() || o.demo) o.headless = true;
    r.options = o;
    return r;
}

}  // namespace kr::app
