// knuckleroad --replay, run as a player or CI runs it: the verdict on the recorded hash
// on stdout and in the exit code, headless and in a window (under xvfb-run).
#ifdef KR_GAME_EXE
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "app/game_process.h"
#include "app/replay_recording.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// Runs the executable on one recorded session shared by the suite. SetUpTestSuite records it in
// this process, the first SetUp to succeed replaces its hash with the executable's, and each test
// then writes its own copies of the text into a directory of its own. The tests must not change
// rec_ themselves, since later ones read it.
class ReplayCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() { rec_ = new RecordedSession(recordEndlessSession(330, 11)); }
    static void TearDownTestSuite() { delete rec_; }
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's files.
        dir_ = fs::temp_directory_path() / ("kr_replay_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "xdg");
        if (!stamped_) {
            // The hash is the executable's own: this test binary registers classes of its own
            // (the scenario probe), whose class-wide values the hash covers too. The
            // executable's headless runner plays the recorded input and stamps the file.
            ASSERT_FALSE(rec_->hash.empty());
            GameRun r = game({"--scenario", write("unstamped.json", rec_->text)});
            ASSERT_EQ(r.code, 0) << r.out;
            std::smatch m;
            ASSERT_TRUE(std::regex_search(r.out, m, std::regex("\"hash\": \"([0-9a-f]{16})\""))) << r.out;
            // Swaps the old hash for the executable's wherever it occurs in the text. The check
            // for an empty hash above matters here: an empty pattern would match between all
            // characters.
            rec_->text = std::regex_replace(rec_->text, std::regex(rec_->hash), m[1].str());
            rec_->hash = m[1].str();
            // Set last, so if an assertion above ends SetUp early, the next test tries the
            // stamping again.
            stamped_ = true;
        }
    }
    void TearDown() override {
        // The error_code form keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path reaches a child process.
        std::ofstream((dir_ / name), std::ios::binary) << text;
        return (dir_ / name).string();
    }
    // The child runs in dir_, so relative names in the arguments, such as mid.png or played.json,
    // land there.
    GameRun game(const std::vector<std::string>& args, const std::string& display = "") {
        return runGame(dir_, args, display);
    }
    static const char* display() {
        const char* d = std::getenv("DISPLAY");
        // A DISPLAY that is set but empty counts as none, and the window tests skip.
        return d && *d ? d : nullptr;
    }
    static RecordedSession* rec_;
    static bool stamped_;
    fs::path dir_;
};
RecordedSession* ReplayCommand::rec_ = nullptr;
bool ReplayCommand::stamped_ = false;

// Covers the three verdicts and their exit codes: 0 when the hash matches, 5 when it differs, 6
// when the file has none to compare with.
TEST_F(ReplayCommand, HeadlessMatchesTheRecordingAndATamperedOneDiffersWithItsOwnExitCode) {
    std::string file = write("session.json", rec_->text);
    GameRun ok = game({"--replay", file, "--headless"});
    EXPECT_EQ(ok.code, 0) << ok.out << ok.err;
    EXPECT_NE(ok.out.find("330 of 330 frames; hash matches (" + rec_->hash + ")"), std::string::npos) << ok.out;

    const std::string forged = "00000000deadbeef";
    // Only the recorded hash changes, so the replay still ends with rec_->hash and the message
    // must name both values.
    std::string bad = write("forged.json", std::regex_replace(rec_->text, std::regex(rec_->hash), forged));
    GameRun differs = game({"--replay", bad, "--headless"});
    EXPECT_EQ(differs.code, 5) << differs.out << differs.err;
    EXPECT_NE(differs.out.find("hash differs: recorded " + forged + ", got " + rec_->hash), std::string::npos)
        << differs.out;

    // The input changed (the steering finger put down elsewhere) and the hash kept: the
    // replay is what is checked, not the file.
    std::string steered = rec_->text;
    // Without this check, a recording lacking that coordinate would pass through the replacement
    // unchanged and the failure would show up later as a puzzling match.
    ASSERT_NE(steered.find("\"x\":249.5"), std::string::npos) << rec_->text;
    steered = std::regex_replace(steered, std::regex("\"x\":249\\.5"), "\"x\":640.5");
    GameRun moved = game({"--replay", write("steered.json", steered), "--headless"});
    EXPECT_EQ(moved.code, 5) << moved.out << moved.err;
    EXPECT_NE(moved.out.find("hash differs: recorded " + rec_->hash + ", got "), std::string::npos) << moved.out;

    // The comma before the hash goes with it, so the remaining text is still valid JSON.
    std::string unhashed = std::regex_replace(rec_->text, std::regex(", ?\"hash\": ?\"[0-9a-f]{16}\""), "");
    GameRun none = game({"--replay", write("old.json", unhashed), "--headless"});
    EXPECT_EQ(none.code, 6) << none.out << none.err;
    EXPECT_NE(none.out.find("no recorded hash in the file (the replay ended with " + rec_->hash + ")"),
              std::string::npos)
        << none.out;
}

TEST_F(ReplayCommand, MissingMalformedAndNonRecordingFilesExitTwoWithTheParsersMessage) {
    struct Case {
        std::string file;
        std::string says;
    };
    // The files are written while this table is built; nowhere.json is deliberately never created,
    // and the last row passes a directory.
    const Case cases[] = {
        {(dir_ / "nowhere.json").string(), "cannot read"},
        {write("broken.json", "{\"steps\": [{\"frames\": 3}, {\"jump\": 1}]}"), "step 1: unknown verb \"jump\""},
        {write("notjson.json", "{frames"), "not valid JSON"},
        {write("script.json", "{\"steps\": [{\"frames\": 3}, {\"dump\": [\"scene\"]}]}"),
         "step 1: \"dump\" is not recorded input"},
        {write("scene.json", "{\"scene\": \"noSuchScene\", \"steps\": []}"), "unknown scene \"noSuchScene\""},
        {dir_.string(), "is not a regular file"},
    };
    for (const Case& c : cases) {
        GameRun r = game({"--replay", c.file, "--headless"});
        EXPECT_EQ(r.code, 2) << c.file << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find("knuckleroad: --replay " + c.file + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Stdout carries the verdict, so the word "hash" there would mean a replay had been
        // played.
        EXPECT_EQ(r.out.find("hash"), std::string::npos) << "nothing ran: " << r.out;
    }
    // Options the recording itself decides are refused, not silently ignored.
    std::string file = write("session.json", rec_->text);
    // Each option is added alone to a command that is otherwise valid, so exit code 2 can come
    // only from that option.
    for (std::vector<std::string> extra : {std::vector<std::string>{"--seed", "3"},
                                           {"--scene", "endlessMode"},
                                           {"--data-dir", dir_.string()},
                                           {"--scenario", file},
                                           {"--frames", "10"}}) {
        std::vector<std::string> args{"--replay", file, "--headless"};
        args.insert(args.end(), extra.begin(), extra.end());
        GameRun r = game(args);
        EXPECT_EQ(r.code, 2) << extra[0] << ": " << r.err;
        EXPECT_NE(r.err.find("--replay"), std::string::npos) << r.err;
    }
}

// The help must list the same codes, 5 and 6, that the verdict test expects.
TEST_F(ReplayCommand, HelpDocumentsTheReplayAndItsExitCodes) {
    GameRun r = game({"--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("--replay"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("5 a replay's final state hash differs"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("6 the replayed file has no recorded hash"), std::string::npos) << r.out;
}

// The picture's rows at the bottom (the film's bar) against the rows above it.
struct Picture {
    int w = 0, h = 0;
    // Four bytes a pixel, row after row from the top: pixel (x, y) starts at (y * w + x) * 4.
    std::vector<unsigned char> px;
    bool load(const std::string& file) {
        int n = 0;
        // Asks for four channels whatever the file holds, so the indexing stays the same; n
        // receives the file's own count and is not used.
        unsigned char* p = stbi_load(file.c_str(), &w, &h, &n, 4);
        if (!p) return false;
        px.assign(p, p + size_t(w) * h * 4);
        stbi_image_free(p);
        return true;
    }
    // Mean brightness (0..765) of a band of rows.
    double band(int y0, int y1) const {
        // Rows run from y0 up to but not including y1, which must be greater than y0 and at most
        // h. Red, green and blue are added and alpha is left out, so a white pixel counts 3 * 255
        // = 765.
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = px.data() + (size_t(y) * w + x) * 4;
                sum += p[0] + p[1] + p[2];
            }
        return sum / (double(w) * (y1 - y0));
    }
};

TEST_F(ReplayCommand, InAWindowTheFilmShowsItsBarReachesTheEndCardAndMatches) {
    if (!display()) GTEST_SKIP() << "the replay window needs a display: run the suite under xvfb-run";
    std::string file = write("session.json", rec_->text);
    // Mid-film: a picture of shown frame 40, then leave at 60 (before the end: exit 0, no verdict).
    GameRun mid = game({"--replay", file, "--frames", "60", "--screenshot", "mid.png", "--at", "40"}, display());
    ASSERT_EQ(mid.code, 0) << mid.out << mid.err;
    EXPECT_EQ(mid.out.find("hash"), std::string::npos) << "left before the end: " << mid.out;
    // Kept to the end of the test: its top rows are the undimmed reference for the end card's
    // picture.
    Picture p;
    ASSERT_TRUE(p.load((dir_ / "mid.png").string()));
    EXPECT_EQ(p.w, 1280) << "the window opens at the recorded screen's size";
    EXPECT_EQ(p.h, 720);
    // The bar: a dark band along the bottom, under the lighter road and sky.
    EXPECT_LT(p.band(p.h - 30, p.h - 10), p.band(0, p.h - 60) - 60);

    // Past the end (330 frames) the end card stands with the verdict, on stdout as well.
    GameRun end =
        game({"--replay", file, "--frames", "360", "--screenshot", "end.png", "--at", "350", "--window", "640x360"},
             display());
    // Both the picture at 350 and the exit at 360 lie past the film's 330 frames, so the verdict
    // has been reached by then.
    EXPECT_EQ(end.code, 0) << end.out << end.err;
    EXPECT_NE(end.out.find("330 of 330 frames; hash matches (" + rec_->hash + ")"), std::string::npos) << end.out;
    Picture e;
    ASSERT_TRUE(e.load((dir_ / "end.png").string()));
    EXPECT_EQ(e.w, 640);
    // The card darkens the middle of the picture.
    double centre = 0, n = 0;
    // Averages a block 200 pixels wide and 40 high around the centre; n counts its 8000 pixels in
    // the inner loop's header.
    for (int y = e.h / 2 - 20; y < e.h / 2 + 20; ++y)
        for (int x = e.w / 2 - 100; x < e.w / 2 + 100; ++x, ++n) {
            const unsigned char* q = e.px.data() + (size_t(y) * e.w + x) * 4;
            centre += q[0] + q[1] + q[2];
        }
    EXPECT_LT(centre / n, 60) << "the opaque end card";
    // The two pictures differ in size, but band gives a mean per pixel, so they can be compared.
    EXPECT_LT(e.band(0, 40), p.band(0, 40) - 100) << "the picture dims behind the card";

    // A tampered file, the window on its end card: the exit code says so.
    std::string bad = write("forged.json", std::regex_replace(rec_->text, std::regex(rec_->hash), "00000000deadbeef"));
    // Leaving at 340 is ten frames past the end, enough for the verdict to set the exit code;
    // leaving at 60 above gave none.
    GameRun differs = game({"--replay", bad, "--frames", "340", "--window", "640x360"}, display());
    EXPECT_EQ(differs.code, 5) << differs.out << differs.err;
    EXPECT_NE(differs.out.find("hash differs: recorded 00000000deadbeef, got " + rec_->hash), std::string::npos)
        << differs.out;
}

// Follows one hash through three places: the line printed when recording ends, the recorded file,
// and a headless replay of that file. The replay has no window, so this also checks that a session
// played in one ends in the same state without it.
TEST_F(ReplayCommand, AWindowRecordingKeepsItsHashAndReplaysToIt) {
    if (!display()) GTEST_SKIP() << "recording needs a window: run the suite under xvfb-run";
    GameRun rec = game({"--record", "played.json", "--frames", "40", "--mute", "--window", "640x360", "--data-dir",
                        (dir_ / "data").string()},
                       display());
    ASSERT_EQ(rec.code, 0) << rec.out << rec.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(rec.out, m, std::regex("final state hash ([0-9a-f]{16})"))) << rec.out;
    std::string text = slurpFile((dir_ / "played.json").string());
    // The recorder writes the pair without spaces, and the search relies on that exact form; a
    // failure prints just the file's first 300 characters.
    EXPECT_NE(text.find("\"hash\":\"" + m[1].str() + "\""), std::string::npos) << text.substr(0, 300);
    GameRun replay = game({"--replay", "played.json", "--headless"});
    EXPECT_EQ(replay.code, 0) << replay.out << replay.err;
    EXPECT_NE(replay.out.find("hash matches (" + m[1].str() + ")"), std::string::npos) << replay.out;
}

}  // namespace
}  // namespace kr::test
#endif
