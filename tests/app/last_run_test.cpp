// The run just ridden, kept by the game for the result cards: the recording holds exactly
// the current scene's input from its load, a watched film ends with the live run's state
// hash and leaves the game exactly where it stood, a saved replay is a new file that
// --replay plays with "hash matches", and a run past the bound keeps no replay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/game_process.h"
#include "app/game_setup.h"
#include "app/replay/last_run.h"
#include "app/replay/replay_tape.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario/state_hash.h"
#include "app/scenario_fixture.h"
#include "frontend/ReplayButtons.h"
#include "platform/core/class_registry.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "state/scene_names.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

fs::path freshDir(const std::string& what) {
    fs::path d = fs::temp_directory_path() / ("kr_last_run_" + what + "_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

std::unique_ptr<Engine> game(const fs::path& replays, app::LastRunLimits limits = {}) {
    app::GameSetup g;
    g.seed = 3;
    g.replayDir = replays.string();
    // The bound under test, on a desk of its own in place of the game's.
    bool ownBound =
        limits.maxFrames != app::LastRunLimits{}.maxFrames || limits.maxBytes != app::LastRunLimits{}.maxBytes;
    g.keepsLastRun = !ownBound;
    auto e = app::makeGame(g);
    if (ownBound) e->addModule<ReplayDesk>(std::make_unique<app::LastRunDesk>(*e, replays.string(), 3, limits));
    return e;
}

app::LastRunDesk& deskOf(Engine& e) {
    auto* d = dynamic_cast<app::LastRunDesk*>(e.findModule<ReplayDesk>());
    EXPECT_TRUE(d);
    return *d;
}

app::ReplayTape tapeOf(const std::string& text) {
    app::ParsedScenario p = app::parseScenario(text);
    EXPECT_TRUE(p.scenario) << p.error.message();
    if (!p.scenario) return {};
    app::TapeResult t = app::tapeFromScenario(*p.scenario);
    EXPECT_TRUE(t.tape) << t.error.message();
    return t.tape ? *t.tape : app::ReplayTape{};
}

std::string letter(int frame) { return std::string(1, char('a' + frame % 26)); }

// ---- what the recording keeps ----

struct LoadCase {
    const char* name;
    enum class How { BeforeTheFirstFrame, AtAFramesEnd, InTheBackground } how;
    int loadAsked;  // before this frame (AtAFramesEnd, InTheBackground)
};

class RecordingMoments : public ::testing::TestWithParam<LoadCase> {};

// A letter key goes down before every frame and up before the next: the letters on the
// tape say which live frames the recording holds.
TEST_P(RecordingMoments, HoldsEveryFrameOfTheSceneFromItsLoadAndNothingBefore) {
    const LoadCase& c = GetParam();
    fs::path dir = freshDir("moments");
    auto e = game(dir);
    ASSERT_TRUE(app::startGame(*e, scenes::kMainMenu));
    Input& in = input(*e);
    const int frames = 60;
    int firstRecorded = 0;  // the live frame the recording starts with
    for (int f = 0; f < frames; ++f) {
        if (f > 0) in.releaseKey(letter(f - 1));
        in.pressKey(letter(f));
        if (f == c.loadAsked && c.how == LoadCase::How::AtAFramesEnd) e->scenes().load(scenes::kGarage);
        if (f == c.loadAsked && c.how == LoadCase::How::InTheBackground) e->scenes().loadAsync(scenes::kGarage);
        std::string before = e->scenes().activeName();
        e->runFrame();
        if (e->scenes().activeName() != before)
            firstRecorded = c.how == LoadCase::How::AtAFramesEnd ? f + 1 : f;  // a background load lands mid-frame
    }
    if (c.how != LoadCase::How::BeforeTheFirstFrame) {
        ASSERT_EQ(e->scenes().activeName(), scenes::kGarage);
    }
    if (c.how == LoadCase::How::InTheBackground) {
        EXPECT_GT(firstRecorded, c.loadAsked);
    }

    app::ReplayTape tape = tapeOf(deskOf(*e).replayText());
    EXPECT_EQ(tape.frames, frames - firstRecorded);
    std::vector<std::pair<int, std::string>> keys, expected;
    for (const app::TapeInput& i : tape.inputs)
        if (i.kind == app::TapeInput::Kind::Key) keys.emplace_back(i.frame, i.key);
    for (int f = firstRecorded; f < frames; ++f) expected.emplace_back(f - firstRecorded, letter(f));
    EXPECT_EQ(keys, expected);
}

INSTANTIATE_TEST_SUITE_P(Loads, RecordingMoments,
                         ::testing::Values(LoadCase{"BeforeTheFirstFrame", LoadCase::How::BeforeTheFirstFrame, -1},
                                           LoadCase{"AtAFramesEnd", LoadCase::How::AtAFramesEnd, 17},
                                           LoadCase{"InTheBackground", LoadCase::How::InTheBackground, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the bound ----

struct BoundCase {
    const char* name;
    app::LastRunLimits limits;
};

class RecordingBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(RecordingBound, APastTheBoundRunKeepsNoReplayAndTheNextLoadRecordsAfresh) {
    fs::path dir = freshDir("bound");
    auto e = game(dir, GetParam().limits);
    ASSERT_TRUE(app::startGame(*e, scenes::kMainMenu));
    app::LastRunDesk& desk = deskOf(*e);
    Input& in = input(*e);
    for (int f = 0; f < 80; ++f) {
        in.setAcceleration({0.01f * float(f), 0, 0});  // a step every frame
        e->runFrame();
    }
    EXPECT_TRUE(desk.full());
    desk.ask(ReplayDesk::Ask::Save);
    desk.ask(ReplayDesk::Ask::Watch);
    e->runFrame();
    EXPECT_EQ(desk.note(), "No replay: this run was longer than a replay keeps (an hour)");
    EXPECT_FALSE(fs::exists(dir / "replays") && !fs::is_empty(dir / "replays")) << "nothing written for it";

    e->scenes().load(scenes::kGarage);
    e->runFrame();  // the load lands at this frame's end
    e->runFrames(3);
    EXPECT_FALSE(desk.full());
    EXPECT_EQ(tapeOf(desk.replayText()).frames, 3);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RecordingBound,
                         ::testing::Values(BoundCase{"Frames", {50, 6u << 20}}, BoundCase{"Bytes", {216000, 2000}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- watching and saving a real run ----

// The endless road from the main menu to its game-over card (a background load into the
// run, so the film starts from a running game's clock and values).
const char* kToGameOver = R"({"seed": 14, "steps": [
    {"until": {"scene": "mainMenu3"}, "max_frames": 10}, {"frames": 3},
    {"tap": {"ui": "PlayButton"}},
    {"until": {"scene": "bikeSelectLevel 2"}, "max_frames": 300}, {"frames": 3},
    {"tap": {"ui": "GarageGoButton"}}, {"frames": 2}, {"tap": {"ui": "TimeModeButton"}},
    {"until": {"scene": "endlessMode"}, "max_frames": 120},
    {"until": {"value": {"endlessmodeControl.startGame": true}}, "max_frames": 600},
    {"repeat": [{"tap": {"ui": "StuntButton"}}, {"frames": 20}], "times": 5},
    {"until": {"value": {"endlessmodeGraphics.gameMode": "GameOver"}}, "max_frames": 6000},
    {"until": {"shown": {"OverPanelWatchReplay": true}}, "max_frames": 120},
    {"frames": 5},
)";
// The knockout race on the new road, ridden until the player is knocked out.
const char* kToKnockedOut =
    R"({"seed": 3, "store": {"cash": 500, "KnockOutLevel": 2}, "scene": "sceneNewEnv", "steps": [
    {"until": {"value": {"styleGui.gameMode": "GameOver"}}, "max_frames": 3000},
    {"until": {"shown": {"RaceOverPanelWatchReplay": true}}, "max_frames": 5},
    {"frames": 5},
)";

struct CardCase {
    const char* name;
    const char* ride;
    const char* card;
    const char* figures;  // what the card shows, dumped
};

// The same run, then PRESS (a tap), 30 frames, and the card's state.
std::string afterTheCard(const CardCase& c, const std::string& press) {
    return std::string(c.ride) + press + R"(, {"frames": 30}, {"dump": [)" + c.figures + R"(, "object:)" + c.card +
           R"(Figures/UiText.text", "object:)" + c.card + R"(/ReplayButtons.noteText"]}]})";
}

std::string doneHash(const std::string& out) {
    std::smatch m;
    return std::regex_search(out, m, std::regex("\"done\": true.*\"hash\": \"([0-9a-f]{16})\"")) ? m[1].str() : "";
}

class WatchedCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(WatchedCard, AWatchedFilmEndsWithTheLiveHashAndTheGameGoesOnAsIfNotWatched) {
    const CardCase& c = GetParam();
    app::ScenarioOptions opts;
    opts.makeEngine = [](const app::ScenarioSetup& s) {
        app::GameSetup g;
        g.seed = s.seed;
        return app::makeGame(g);
    };
    // A tap on the grass beside the card does nothing: the twin run that did not watch.
    ScenarioRun watched =
        runScenario(afterTheCard(c, std::string(R"({"tap": {"ui": ")") + c.card + R"(WatchReplay"}})"), opts);
    ScenarioRun twin = runScenario(afterTheCard(c, R"({"tap": {"x": 100, "y": 300}})"), opts);
    ASSERT_EQ(watched.code, 0) << watched.out;
    ASSERT_EQ(twin.code, 0) << twin.out;
    std::vector<std::string> w = outputLines(watched.out), t = outputLines(twin.out);
    ASSERT_GE(w.size(), 2u);
    ASSERT_EQ(w.size(), t.size());
    EXPECT_TRUE(std::regex_search(w[w.size() - 2], std::regex(R"(Replay watched \(\d+ / \d+ frames\): hash matches")")))
        << w[w.size() - 2];
    // Cash, the card's figures and the whole state hash as if no film had played.
    const std::string note = std::string("\"object:") + c.card + "/ReplayButtons";
    EXPECT_EQ(w[w.size() - 2].substr(0, w[w.size() - 2].find(note)),
              t[t.size() - 2].substr(0, t[t.size() - 2].find(note)));
    EXPECT_NE(w[w.size() - 2].find("Score  "), std::string::npos) << "the card's figures are still up";
    EXPECT_EQ(doneHash(watched.out), doneHash(twin.out));
}

INSTANTIATE_TEST_SUITE_P(
    Cards, WatchedCard,
    ::testing::Values(CardCase{"EndlessGameOver", kToGameOver, "OverPanel", R"("endlessmodeControl.cash")"},
                      CardCase{"RaceKnockedOut", kToKnockedOut, "RaceOverPanel", R"("PlayerControl.score")"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's way: the film is taken after the frame, played part of the way and left.
TEST(LastRun, AFilmLeftPartWayRestoresTheGameToTheVeryStateItWasAskedIn) {
    fs::path dir = freshDir("taken");
    auto e = game(dir);
    app::LastRunDesk& desk = deskOf(*e);
    desk.setWindowPlays(true);
    ASSERT_TRUE(app::startGame(*e, scenes::kEndlessMode));
    // Some riding with the steering held, then the ask mid-run (what a card's button does).
    Input& in = input(*e);
    for (int f = 0; f < 400; ++f) {
        in.setAcceleration({f % 120 < 60 ? 0.3f : -0.3f, 0, 0});
        e->runFrame();
    }
    desk.ask(ReplayDesk::Ask::Watch);
    e->runFrame();
    const std::string asked = app::stateHash(*e);
    std::string before = desk.note();
    {
        std::unique_ptr<app::LastRunFilm> film = desk.takeFilm();
        ASSERT_TRUE(film);
        EXPECT_FALSE(desk.takeFilm()) << "one film per ask";
        EXPECT_EQ(&Engine::current(), &film->session().engine()) << "the film's game is current while it plays";
        EXPECT_EQ(film->session().total(), 401);
        EXPECT_EQ(film->session().scenario().hash, asked);
        for (int i = 0; i < 150; ++i) film->session().step();
        desk.filmLeft(film->session());
    }
    EXPECT_EQ(&Engine::current(), e.get());
    EXPECT_EQ(desk.note(), "Replay left at frame 150 / 401");
    EXPECT_EQ(app::stateHash(*e), asked) << "store, class-wide values and every object as they were";

    // And to its end: the verdict.
    desk.ask(ReplayDesk::Ask::Watch);
    e->runFrame();
    auto film = desk.takeFilm();
    ASSERT_TRUE(film);
    film->session().runToEnd();
    desk.filmLeft(film->session());
    film.reset();
    EXPECT_EQ(desk.note(), "Replay watched (402 / 402 frames): hash matches");
}

TEST(LastRun, SaveReplayWritesANewFileEachTimeThatTheReplayCommandPlaysWithItsHash) {
#ifndef KR_GAME_EXE
    GTEST_SKIP() << "needs the game executable";
#else
    fs::path dir = freshDir("save");
    std::string file = (dir / "ride.json").string();
    std::ofstream(file) << std::string(kToGameOver) << R"({"tap": {"ui": "OverPanelSaveReplay"}}, {"frames": 3},
        {"dump": ["object:OverPanel/ReplayButtons.noteText"]}, {"tap": {"ui": "OverPanelSaveReplay"}}, {"frames": 3},
        {"dump": ["object:OverPanel/ReplayButtons.noteText"]}]})";
    GameRun ride = runGame(dir, {"--headless", "--scenario", file, "--data-dir", (dir / "data").string()});
    ASSERT_EQ(ride.code, 0) << ride.out << ride.err;
    std::vector<fs::path> saved;
    for (auto& f : fs::directory_iterator(dir / "data" / "replays")) saved.push_back(f.path());
    ASSERT_EQ(saved.size(), 2u) << ride.out << "\nno replay written over another, nothing left half-written";
    for (const fs::path& p : saved) {
        EXPECT_NE(ride.out.find("Replay saved: " + p.string()), std::string::npos) << ride.out;
        EXPECT_TRUE(std::regex_match(p.filename().string(), std::regex(R"(replay-\d{8}-\d{6}(-2)?\.json)"))) << p;
        GameRun r = runGame(dir, {"--replay", p.string(), "--headless"});
        EXPECT_EQ(r.code, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("hash matches"), std::string::npos) << r.out;
    }
#endif
}

// A replay file's start block is checked like the rest of the file.
TEST(LastRun, AStartBlockThatDoesNotFitTheGameIsRefused) {
    struct Row {
        const char* start;
        const char* message;
    };
    const Row rows[] = {
        {R"({"random": "12", "clock": {}})", "must be 16 lowercase hex digits"},
        {R"({"random": "0123456789abcdef", "clock": {"scale": 1, "time": -1, "fixed": 0, "load": 0, "accumulator": 0, "frames": 0}})",
         "must be a time >= 0"},
        {R"({"random": "0123456789abcdef", "clock": {"scale": 1, "time": 0, "fixed": 0, "load": 0, "accumulator": 0, "frames": 0},
             "classes": {"NoSuchClass.cash": 3}})",
         "NoSuchClass.cash\\\" in this game"},
    };
    for (const Row& r : rows) {
        ScenarioRun run = runScenario(std::string(R"({"start": )") + r.start + R"(, "steps": [{"frames": 1}]})");
        EXPECT_EQ(run.code, app::kScenarioMalformed) << r.start;
        EXPECT_NE(run.out.find(r.message), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace kr::test
