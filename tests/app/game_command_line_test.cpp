// The game executable run as a player or a CI job runs it: every failure here must show
// in the exit code and say its real cause, before a session is spent where it can.
#ifdef KR_GAME_EXE
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_process.h"
#include "platform/store/file_store_backend.h"
#include "platform/store/progress_store.h"
#include "platform/store/store_format.h"

extern char** environ;

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own and runs the game in it. A bare name in the arguments, such
// as "taken.json", therefore means the same file as path("taken.json") in the test.
class GameCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time apart; the removal
        // below clears what an earlier run with the same id may have left.
        dir_ = fs::temp_directory_path() / ("kr_cli_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // Creates dir_ along with the subfolder. The subfolder also serves as the existing folder
        // that --record must refuse.
        fs::create_directories(dir_ / "xdg");
    }
    void TearDown() override {
        // With an error code the removal does not throw, so a failed cleanup does not fail the
        // test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Gives back an empty string when the file cannot be opened, so a missing file shows up as a
    // failed comparison, not as an exception. Binary mode keeps the bytes as they are.
    static std::string slurp(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the text
    // is on disk before a game starts. An existing file is replaced.
    static void spit(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

    // Runs the game with `args`; no display unless `display` is given (see game_process.h).
    GameRun game(const std::vector<std::string>& args, const std::string& display = "") {
        return runGame(dir_, args, display);
    }
    fs::path dir_;
};

TEST_F(GameCommandLine, BadValuesExitTwoWithAPlainMessage) {
    // The file that --record must refuse to replace; its text is compared again after all the
    // cases have run.
    spit(path("taken.json"), "a recording of yesterday");
    struct Case {
        std::vector<std::string> args;
        std::string display;
        const char* says;  // on stderr
    };
    // Each row needs only a telling part of the message. The seed limit is the largest unsigned
    // 64-bit number, 2^64 - 1, so the 23-digit seed must be refused and not wrapped. --at is
    // checked against --frames when that is given and otherwise against the headless default: 700
    // is past 600.
    const std::vector<Case> cases = {
        {{"--headless", "--seed", "abc"},
         "",
         R"(--seed takes a whole number from 0 to 18446744073709551615 (got "abc"))"},
        {{"--headless", "--seed", "99999999999999999999999"}, "", "(got \"99999999999999999999999\")"},
        {{"--headless", "--seed", "-1"}, "", "--seed takes a whole number from 0 to"},
        {{"--headless", "--frames", "1e3"},
         "",
         R"(--frames takes a whole number of frames from 0 to 100000000 (got "1e3"))"},
        {{"--headless", "--frames", "-5"}, "", "--frames takes a whole number of frames"},
        {{"--headless", "--screenshot", "x.png", "--at", "0"}, "", "--at takes a whole number (a frame) from 1 to"},
        {{"--headless", "--screenshot", "/nonexistent/dir/x.png", "--at", "5", "--frames", "10"},
         "",
         "--screenshot: the folder /nonexistent/dir does not exist"},
        {{"--screenshot", "/nonexistent/dir/x.png", "--at", "5", "--frames", "10"},
         ":99",
         "--screenshot: the folder /nonexistent/dir does not exist"},  // windowed: refused before a window opens
        {{"--headless", "--screenshot", "x.png", "--at", "20", "--frames", "10"},
         "",
         "--at 20 is past the last frame (10, from --frames)"},
        {{"--headless", "--screenshot", "x.png", "--at", "700"},
         "",
         "--at 700 is past the last frame (600, the headless default)"},
        {{"--screenshot", "x.png", "--at", "20", "--frames", "10"}, ":99", "--at 20 is past the last frame"},
        {{"--record", "taken.json"}, ":99", R"(--record: "taken.json" already exists (pass --force to replace it))"},
        {{"--record", "/nonexistent/r.json"}, ":99", "--record: the folder /nonexistent does not exist"},
        {{"--record", "/nonexistent/r.json"}, "", "--record: the folder /nonexistent does not exist"},
        {{"--record", "xdg"}, ":99", R"(--record: "xdg" is a folder)"},
        // Names given empty are not "not given": no default folder, no run that writes nothing.
        {{"--headless", "--screenshot", ""}, "", R"(--screenshot needs a file name (got ""))"},
        {{"--headless", "--data-dir", ""}, "", R"(--data-dir needs a folder (got ""))"},
        {{"--record", ""}, ":99", R"(--record needs a file name (got ""))"},
        {{"--headless", "--screenshot", "x.jpg"},
         "",
         R"(--screenshot writes a PNG image: give the file a .png name (got "x.jpg"))"},
        {{"--headless", "--frames", "2", "--data-dir", "/dev/null"},
         "",
         "--data-dir: cannot create data folder /dev/null"},
        {{"--headless", "--frames", "2", "--data-dir", "/proc"},
         "",
         "--data-dir: cannot write in the data folder /proc"},
        {{"--headless", "--window", "1x1"}, "", R"(--window must be between 160x120 and 16384x16384 (got "1x1"))"},
        {{"--headless", "--window", "99999999x720"}, "", "--window must be between 160x120"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (auto& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        GameRun r = game(c.args, c.display);
        // Code 2 also shows when the check was made. With no server on the display, a run that got
        // as far as opening its window would end with 7, as the next test expects, so the rows
        // with a display rely on the arguments being checked first.
        EXPECT_EQ(r.code, 2) << r.out << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 400u) << "a plain message, not a page of digits: " << r.err;
        // Looked at after each case, so that a picture written by a refused run is reported under
        // the arguments that caused it.
        EXPECT_FALSE(fs::exists(path("x.png")));
        EXPECT_FALSE(fs::exists(path("x.jpg")));
    }
    // A refusal must also leave the file alone: opening it for writing before the check would
    // already have emptied it.
    EXPECT_EQ(slurp(path("taken.json")), "a recording of yesterday");
}

TEST_F(GameCommandLine, ADisplayThatDoesNotAnswerIsSaidAndEndsTheGame) {
    // Nothing listens on display 59: SDL would fall back to drawing into memory, and an
    // invisible game (or replay film) would run until killed.
    spit(path("short.json"), R"({"scene": "endlessMode", "steps": [{"frames": 30}]})");
    // Covers both ways into a window, playing a scene and showing a replay. The replay script is a
    // valid one, so that the display is the only thing left to fail.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--scene", "endlessMode"}, std::vector<std::string>{"--replay", "short.json"}}) {
        SCOPED_TRACE(args[0]);
        GameRun r = game(args, ":59");
        // A missing display has a code of its own, apart from the 2 for bad arguments, so a CI job
        // can tell the two causes apart.
        EXPECT_EQ(r.code, 7) << r.out << r.err;
        EXPECT_NE(r.err.find("no display to show the window on: DISPLAY=:59 names no X server that answers"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("--headless and --autoplay run without one"), std::string::npos) << r.err;
    }
}

TEST_F(GameCommandLine, HelpListsTheScenesTheFramesZeroRuleAndTheExitCodes) {
    GameRun r = game({"--help"});
    EXPECT_EQ(r.code, 0);
    // The line break and two spaces before endlessMode tie it to an entry of the scene list; a
    // mention of the name within a sentence would not match.
    for (const char* s : {"Scenes (--scene):", "\n  endlessMode", "0 (the default) runs until the window closes",
                          "headless, 0 or none runs 600", "Exit codes:", "--force", "7 no window could be opened"})
        EXPECT_NE(r.out.find(s), std::string::npos) << s << "\n" << r.out;
}

TEST_F(GameCommandLine, ScenarioFailuresShowInTheExitCode) {
    // An ordinary file where the data folder should be: a folder cannot be created there, whatever
    // rights the user has.
    spit(path("plain"), "not a folder");
    // Opening a pipe for reading waits until someone writes to it, and nobody does here. The game
    // has to look at the kind of file first, or this test would hang.
    ASSERT_EQ(::mkfifo(path("fifo.json").c_str(), 0644), 0);
    spit(path("flush.json"), R"({"steps": [{"store": {"cash": 5}, "flush": true}]})");
    // 70000 characters, past the store's limit of 65536 for one text.
    spit(path("oversized.json"), R"({"store": {"note": ")" + std::string(70000, 'x') + R"("}, "steps": []})");
    // 1e20 is larger than even a 64-bit integer can hold, so it has to be refused before it is
    // converted.
    spit(path("huge_number.json"), R"({"steps": [{"set": {"endlessmodeControl.score": 1e20}}]})");
    // Fifty steps of 100000000 frames make 5000000000, more than 32 bits can hold. One step alone
    // is already a hundred times the limit of 1000000.
    spit(
        path("long_run.json"), R"({"steps": [)" + [] {
            std::string s;
            for (int i = 0; i < 50; ++i) s += (i ? ", " : "") + std::string(R"({"frames": 100000000})");
            return s;
        }() + "]}");
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;  // on stdout, the scenario's error line
    };
    // The codes separate two kinds of failure: 2 for a script that is refused, 4 for a sound
    // script whose data folder cannot be used.
    const std::vector<Case> cases = {
        {{"--scenario", "flush.json", "--data-dir", path("plain")},
         4,
         "scenario file: --data-dir: cannot create data folder"},
        {{"--scenario", "fifo.json"}, 2, "is not a regular file"},
        {{"--scenario", "oversized.json"}, 2, "holds 70000 bytes of text (the store takes at most 65536)"},
        {{"--scenario", "huge_number.json"}, 2, "1e+20 is out of range"},
        {{"--scenario", "long_run.json"}, 2, "a run may have at most 1000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        GameRun r = game(c.args);
        EXPECT_EQ(r.code, c.code) << r.out << r.err;
        // Scenario errors are looked for on stdout, where the scenario's results go, while the bad
        // command-line values above are reported on stderr.
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        // Once: the error line is the scenario's output, not echoed on stderr.
        EXPECT_EQ(r.err.find("{\"error\""), std::string::npos) << r.err;
    }
    EXPECT_EQ(slurp(path("plain")), "not a folder");
}

TEST_F(GameCommandLine, ScenarioModeLogsToStderrAndKeepsThePlayersKeys) {
    std::string data = path("data");
    fs::create_directories(data);
    {
        // The block ends the store's life before the game starts, so this process no longer has
        // the folder's save open when the game comes to use it.
        ProgressStore player(std::make_unique<FileStoreBackend>(data));
        player.setInt("cash", 1234);
        player.setInt("high", 99);
        player.setString("bikeMesh", "red");
        ASSERT_TRUE(player.flush());
    }
    spit(data + "/progress.json.bak", "{\"damaged");  // the log must say what happens to it
    // Sets cash over the player's 1234 and adds score, but names neither high nor bikeMesh. Those
    // two can appear in the dump only if the player's save was loaded first.
    spit(path("ci.json"), R"({"store": {"cash": 500}, "steps": [{"frames": 3}, {"store": {"score": 1}, "flush": true},
                              {"dump": ["store"]}]})");
    GameRun r = game({"--scenario", "ci.json", "--data-dir", data});
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    std::istringstream lines(r.out);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with a brace. One log line on stdout would break a reader that expects JSON on
    // each line.
    for (std::string l; std::getline(lines, l);)
        EXPECT_EQ(l.rfind("{", 0), 0u) << "stdout is the scenario's lines: " << l;
    EXPECT_NE(r.out.find(R"("bikeMesh": "red", "cash": 500, "high": 99, "score": 1)"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("loaded progress from " + data + "/progress.json"), std::string::npos) << r.err;
    // Reads the file back from disk, since the dump shows only what the game held in memory. A
    // missing key makes at() throw, which fails the test as well.
    StoreEntries saved = store_format::parse(slurp(data + "/progress.json")).entries;
    EXPECT_EQ(saved.at("high"), StoreValue(int32_t{99}));
    EXPECT_EQ(saved.at("bikeMesh"), StoreValue(std::string("red")));
    EXPECT_EQ(saved.at("cash"), StoreValue(int32_t{500}));
    // The backup is now the player's save from before the run.
    EXPECT_EQ(store_format::parse(slurp(data + "/progress.json.bak")).entries.at("cash"), StoreValue(int32_t{1234}));

    // A damaged save in scenario mode is moved aside with a word on stderr.
    spit(data + "/progress.json", "{\"damaged");
    GameRun damaged = game({"--scenario", "ci.json", "--data-dir", data});
    EXPECT_EQ(damaged.code, 0) << damaged.out << damaged.err;
    EXPECT_NE(damaged.err.find("is unusable"), std::string::npos) << damaged.err;
    EXPECT_NE(damaged.err.find("kept it as " + data + "/progress.json.corrupt-1"), std::string::npos) << damaged.err;
}

TEST_F(GameCommandLine, AFolderThatCannotBeUsedIsNotBlamedOnAnotherGame) {
    std::string data = path("data");
    // A folder in the place of the lock file cannot be opened for writing by anyone. Taking away
    // permissions would not do, because root passes over them and CI jobs often run as root.
    fs::create_directories(data + "/progress.lock");  // fails for root as for anyone
    GameRun r = game({"--headless", "--frames", "2", "--data-dir", data});
    EXPECT_EQ(r.code, 0) << r.err;  // the game still runs, and says it will not save
    EXPECT_NE(
        r.err.find("knuckleroad: this game will not save progress: cannot open lock file " + data + "/progress.lock"),
        std::string::npos)
        << r.err;
    // Failing to open the lock file is not the same as finding it held. Naming another game would
    // send the player looking for one that is not running.
    EXPECT_EQ(r.err.find("another game"), std::string::npos) << r.err;
}

TEST_F(GameCommandLine, AHeadlessScreenshotIsOfTheFrameAskedForOrExitsFour) {
    // The picture is asked for at frame 5 of 8, so the run has to go on after it; the frame count
    // checked at the end holds whether or not a picture could be drawn.
    GameRun r =
        game({"--headless", "--scene", "endlessMode", "--frames", "8", "--screenshot", "shot.png", "--at", "5"});
    // Whether offscreen drawing works depends on the machine, so both outcomes pass, but each must
    // be consistent: code 0 with the file written, or code 4 with the reason given and no file.
    if (r.code == 0) {
        EXPECT_NE(r.out.find("screenshot of frame 5 written to shot.png"), std::string::npos) << r.out;
        EXPECT_TRUE(fs::exists(path("shot.png")));
    } else {
        // No GL here: said plainly, and never a success.
        EXPECT_EQ(r.code, 4) << r.out << r.err;
        EXPECT_NE(r.out.find("no screenshot: offscreen rendering is not available here ("), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(path("shot.png")));
    }
    EXPECT_NE(r.out.find("  8 frames"), std::string::npos) << r.out;
}

TEST_F(GameCommandLine, ARecordingPrintsTheHashItsReplayEndsWithAndIsNotOverwrittenWithoutForce) {
    const char* display = std::getenv("DISPLAY");
    // Skipped, not failed, because without a display the recording would be refused for a reason
    // this test is not about.
    if (!display || !*display) GTEST_SKIP() << "recording needs a window: run the suite under xvfb-run";
    // The same arguments serve all three recordings, so the second differs from the first only in
    // that the file now exists, and the third only in --force.
    std::vector<std::string> args{"--record", "session.json", "--frames",   "30",        "--mute",
                                  "--window", "640x360",      "--data-dir", path("data")};
    GameRun rec = game(args, display);
    // Stops the test here, since everything below needs the recording and the hash it printed.
    ASSERT_EQ(rec.code, 0) << rec.out << rec.err;
    const std::string marker = "; final state hash ";
    size_t at = rec.out.find(marker);
    ASSERT_NE(at, std::string::npos) << rec.out;
    EXPECT_NE(rec.out.find("recorded 30 frames to session.json"), std::string::npos) << rec.out;
    // The hash is the 16 characters right after the marker.
    std::string hash = rec.out.substr(at + marker.size(), 16);

    // The recording is itself a scenario file and is run here without a display. Equal hashes show
    // that the windowed session and its headless replay end in the same state.
    GameRun replay = game({"--scenario", "session.json"});
    ASSERT_EQ(replay.code, 0) << replay.out << replay.err;
    EXPECT_NE(replay.out.find("\"hash\": \"" + hash + "\""), std::string::npos) << hash << "\n" << replay.out;

    // Keeps the whole content, so that a refused run that had emptied or partly rewritten the
    // recording would be noticed, not only one that removed it.
    std::string kept = slurp(path("session.json"));
    GameRun again = game(args, display);
    EXPECT_EQ(again.code, 2);
    EXPECT_EQ(slurp(path("session.json")), kept);
    args.push_back("--force");
    GameRun forced = game(args, display);
    EXPECT_EQ(forced.code, 0) << forced.err;
}

}  // namespace
}  // namespace kr::test
#endif
