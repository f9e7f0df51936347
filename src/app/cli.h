#pragma once
// The command line of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kr::app {

inline constexpr int kMaxFrames = 100000000;
inline constexpr int kHeadlessFrames = 600;  // a headless run without --frames (or --frames 0)
inline constexpr int kMaxBotSeconds = 7 * 24 * 3600;
inline constexpr int kMaxBotRuns = 1000000;
inline constexpr int kMinWindowWidth = 160, kMinWindowHeight = 120, kMaxWindowSide = 16384;

struct Options {
    bool headless = false;
    bool demo = false;      // the old name of --autoplay with its defaults
    bool autoplay = false;  // headless bot runs (the play command on a machine without a display)
    int seconds = 120;      // --autoplay: seconds of play per run at most
    int runs = 1;           // --autoplay: runs, each restarted from the panel
    int level = 0;          // --autoplay: the race round or endless level to start at (0: as stored)
    std::string report;     // --autoplay: also write the JSON lines to this file
    std::string botScript;  // --autoplay, a race: write the bot's input as a scenario file
    int sampleEvery = 0;    // --autoplay: print the game's size every this many wall-clock seconds (0: never)
    bool rotate = false;    // --autoplay: every scene the bot rides in turn, one run each
    std::string dataDir;    // empty: the default data folder
    std::string scene;      // empty: the start-up scene
    uint64_t seed = 1;
    int frames = -1;       // headless: frames to run (0 or -1: kHeadlessFrames); windowed: quit after N (0, -1: never)
    std::string language;  // "", "en" or "zh"
    int windowWidth = 1280, windowHeight = 720;
    bool fullscreen = false;
    bool mute = false;
    std::string screenshot;  // write a PNG of frame `screenshotAt`
    int screenshotAt = 60;
    std::string scenario;      // run this scenario file headless
    std::string record;        // record the session's input to this scenario file
    bool force = false;        // --record may replace an existing file
    std::string replay;        // play this recorded session back (a window, or headless)
    bool windowGiven = false;  // --window was on the command line
};

struct ParseResult {
    std::optional<Options> options;  // none: exit with `exitCode` after printing `message`
    int exitCode = 0;
    std::string message;
};

// Exit code 2 and a clear message for unknown options and bad values. `sceneNames` are
// listed by --help.
ParseResult parseCommandLine(int argc, const char* const* argv, const std::vector<std::string>& sceneNames = {});

}  // namespace kr::app
