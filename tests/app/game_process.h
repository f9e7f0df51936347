#pragma once
// The game executable run in a child process, as a player or a CI job runs it.
#include <filesystem>
#include <string>
#include <vector>

namespace kr::test {

struct GameRun {
    int code = -1;
    std::string out, err;
};

// Runs the game with `args` in `dir` (its stdout and stderr kept there); no display
// unless `display` is given, the data folder defaulting into `dir`/xdg. Killed (and
// failed) after a minute.
GameRun runGame(const std::filesystem::path& dir, const std::vector<std::string>& args,
                const std::string& display = "");

std::string slurpFile(const std::string& path);

}  // namespace kr::test
