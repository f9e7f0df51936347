/*
 * Starts the game as a child process and collects its exit code and output; the body compiles only
 * where KR_GAME_EXE names the executable. The child's stdout and stderr go to files in the run's
 * directory, so the parent can poll for exit without draining pipes, and slurpFile reads them back
 * once the child has been reaped.
 */
#include "app/game_process.h"

#ifdef KR_GAME_EXE
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace kr::test {

// A file that cannot be opened gives an empty string, not an error.
std::string slurpFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

GameRun runGame(const std::filesystem::path& dir, const std::vector<std::string>& args, const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        // Dropped here so the values pushed below are the sole ones; with an empty `display` the
        // child gets no DISPLAY at all.
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 || v.rfind("XDG_DATA_HOME=", 0) == 0 ||
            v.rfind("SDL_VIDEODRIVER=", 0) == 0)
            continue;
        env.push_back(v);
    }
    env.push_back("XDG_DATA_HOME=" + (dir / "xdg").string());
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    std::vector<std::string> argv{KR_GAME_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::string outFile = (dir / "stdout.txt").string(), errFile = (dir / "stderr.txt").string();
    pid_t pid = ::fork();
    if (pid == 0) {
        int o = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = ::open("/dev/null", O_RDONLY);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::dup2(in, 0);
        // Comes after the opens, so a relative `dir` still resolves from the parent's directory
        // for the output files.
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        std::vector<char*> a, en;
        for (auto& s : argv) a.push_back(s.data());
        a.push_back(nullptr);
        for (auto& s : env) en.push_back(s.data());
        en.push_back(nullptr);
        ::execve(a[0], a.data(), en.data());
        ::_exit(127);
    }
    GameRun r;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "the game did not finish within a minute: it hangs";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A normal exit keeps its code; death by a signal gives 128 plus its number, so the SIGKILL
    // above (9) reads as 137.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = slurpFile(outFile);
    r.err = slurpFile(errFile);
    return r;
}

}  // namespace kr::test
#endif
