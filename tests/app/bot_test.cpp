// The bot on the real game: it must play (land blows, get knocked down, take the skip,
// restart from the panel) and play the same way for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/bot/autoplay.h"
#include "app/bot/bot.h"
#include "app/game_setup.h"
#include "platform/core/log.h"
#include "state/replay_desk.h"

namespace kr::test {
namespace {

using app::bot::RunRecord;

struct Session {
    app::bot::AutoplayOutcome outcome;
    std::vector<std::string> lines;  // without the machine's speed
    std::string replayNote;          // the result card's replay note at the end
};

// `ridden`, when given, receives where the rider's bike stood when the session ended.
Session play(uint64_t seed, double seconds, int runs, const std::string& scene = "endlessMode", int level = 0,
             Vec3* ridden = nullptr, bool watchReplays = false) {
    log::setQuiet(true);
    app::GameSetup setup;
    setup.seed = seed;
    auto engine = app::makeGame(setup);
    app::bot::AutoplaySettings s;
    s.scene = scene;
    s.level = level;
    s.seed = seed;
    s.seconds = seconds;
    s.runs = runs;
    s.style.watchReplays = watchReplays;
    Session out;
    out.outcome = app::bot::autoplay(*engine, s);
    if (ReplayDesk* desk = engine->findModule<ReplayDesk>()) out.replayNote = desk->note();
    if (GameObject* bike = ridden ? app::bot::riderObject(*engine) : nullptr) *ridden = bike->transform().position();
    for (const RunRecord& r : out.outcome.runs) out.lines.push_back(app::bot::jsonLine(r, false));
    out.lines.push_back(app::bot::summaryLine(out.outcome.totals, false));
    log::setQuiet(false);
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// A knockout session: a round won goes on to the next round from the lap-clear card, a
// round lost back to round 1 from the game-over card; each race a line with its round and
// place.
void racesRoundAfterRound(const char* scene) {
    SCOPED_TRACE(scene);
    const bool heavy = std::string(scene).starts_with("heavy");
    Session a = play(1, 200, 2, scene, 1);
    ASSERT_TRUE(a.outcome.error.empty()) << a.outcome.error;
    ASSERT_EQ(a.outcome.runs.size(), 2u);
    int expectRound = 1, won = 0;
    for (const RunRecord& r : a.outcome.runs) {
        EXPECT_EQ(r.mode, "race");
        EXPECT_EQ(r.round, expectRound);
        ASSERT_TRUE(r.end == "won" || r.end == "lost" || r.end == "death") << r.end;
        if (r.end != "death") {
            EXPECT_GE(r.place, 1);
            EXPECT_LE(r.place, 7 - r.round);
            EXPECT_EQ(r.end == "won", r.place < 7 - r.round) << "won: ahead of somebody";
        }
        if (r.end == "won") ++won;
        EXPECT_GT(r.blowsLanded, 0) << "it fights";
        // The heavy rivals' count is one for the pack, and a heavy blow counts once.
        if (heavy) {
            EXPECT_LE(r.blowsLanded, r.strikes) << "no blow lands twice";
        }
        expectRound = r.end == "won" ? r.round + 1 : 1;
    }
    EXPECT_GE(won, 1);
    const std::string line = app::bot::jsonLine(a.outcome.runs.front(), false);
    EXPECT_NE(line.find("\"round\":1,\"place\":"), std::string::npos) << line;
    if (std::string(scene) == "sceneNewEnv") {
        EXPECT_EQ(joined(a.lines), joined(play(1, 200, 2, scene, 1).lines)) << "the same seed races the same";
    }
}

TEST(Bot, RacesRoundAfterRoundFromTheResultCards) {
    for (const char* scene : {"scene", "sceneNewEnv"}) racesRoundAfterRound(scene);
}

// The same on the heavy bike, whose races steer in both environments.
TEST(Bot, RacesTheHeavyBikesRoundsFromTheResultCards) {
    for (const char* scene : {"heavyBike", "heavyBikeEnvoirment"}) racesRoundAfterRound(scene);
}

// A desert round lost after the rivals knocked the rider down is a death by hits in the
// report; a round won, or lost without a knock-down, is none.
TEST(Bot, ADesertRoundLostAfterAKnockDownCountsAsADeathByHits) {
    int lostToBlows = 0, won = 0;
    for (uint64_t seed : {1u, 3u}) {
        SCOPED_TRACE(seed);
        Session s = play(seed, 300, 1, "scene", 1);
        ASSERT_TRUE(s.outcome.error.empty()) << s.outcome.error;
        ASSERT_EQ(s.outcome.runs.size(), 1u);
        const RunRecord& r = s.outcome.runs[0];
        const bool toBlows = r.end == "lost" && r.knockDownsTaken > 0;
        EXPECT_EQ(r.deathsByHits, toBlows ? 1 : 0) << joined(s.lines);
        EXPECT_EQ(r.deathsByCrash, 0) << "no wreck lies in the desert rider's lane";
        lostToBlows += toBlows ? 1 : 0;
        won += r.end == "won" ? 1 : 0;
    }
    EXPECT_EQ(lostToBlows, 1) << "seed 1 is knocked down in the first scrum";
    EXPECT_EQ(won, 1) << "seed 3 fights its way through it";
}

TEST(Bot, SameSeedPlaysTheSameRunsAndAnotherSeedOthers) {
    // Two short runs each: the second starts from the panel's Restart, so the restart is
    // part of what must repeat.
    Session a = play(7, 25, 2), b = play(7, 25, 2), c = play(8, 25, 2);
    ASSERT_TRUE(a.outcome.error.empty()) << a.outcome.error;
    ASSERT_EQ(a.outcome.runs.size(), 2u);
    EXPECT_EQ(a.outcome.counts.restarts, 1);
    EXPECT_EQ(joined(a.lines), joined(b.lines));
    EXPECT_NE(joined(a.lines), joined(c.lines));
    EXPECT_GT(a.outcome.counts.strikes + a.outcome.counts.stunts, 0) << joined(a.lines);
}

TEST(Bot, EndlessRunLandsBlowsIsKnockedDownAndRestartsFromTheGameOverPanel) {
    // Seed 1's first run ends on the road inside a minute and a half, so the second starts
    // from the game-over panel's Restart.
    Session s = play(1, 90, 2);
    ASSERT_TRUE(s.outcome.error.empty()) << s.outcome.error;
    const std::string why = joined(s.lines);
    ASSERT_EQ(s.outcome.runs.size(), 2u) << why;
    const RunRecord& r = s.outcome.runs[0];
    EXPECT_EQ(r.scene, "endlessMode");
    EXPECT_EQ(r.mode, "endless");
    EXPECT_GT(r.blowsLanded, 0) << why;
    EXPECT_GT(r.knockDownsGiven, 0) << why;
    EXPECT_GE(r.blowsLanded, r.knockDownsGiven) << "a knock-down is a blow" << why;
    EXPECT_GT(r.knockDownsTaken, 0) << why;
    // Each knock-down offers the skip, and the bot watches the video to ride on.
    EXPECT_EQ(r.skipsTaken, r.knockDownsTaken) << why;
    EXPECT_GT(r.score, 0) << why;
    EXPECT_GT(r.distance, 100) << why;
    ASSERT_EQ(r.end, "death") << why;
    EXPECT_EQ(r.deathsByHits + r.deathsByCrash, 1) << why;
    EXPECT_EQ(r.cashGained, r.score) << "the first run's score is credited as cash at game over" << why;
    EXPECT_LT(r.seconds, 90.0) << why;
    EXPECT_EQ(s.outcome.counts.restarts, 1);
    // The second run is a fresh one, timed from its own countdown.
    const RunRecord& second = s.outcome.runs[1];
    EXPECT_EQ(second.run, 2);
    EXPECT_GT(second.seconds, 0.0) << why;
    EXPECT_LE(second.seconds, 90.0 + 1.0 / 60) << why;
}

// Mission 1 counts cars wrecked by the gun: the bot takes every car ahead it can and
// rides through the gate the cleared mission opens.
TEST(Bot, ClearsTheFirstMissionByShootingTheCarsItCounts) {
    Session s = play(2, 150, 1, "knockout", 1);
    ASSERT_TRUE(s.outcome.error.empty()) << s.outcome.error;
    const std::string why = joined(s.lines);
    ASSERT_EQ(s.outcome.runs.size(), 1u) << why;
    const RunRecord& r = s.outcome.runs[0];
    EXPECT_EQ(r.mode, "knockout");
    EXPECT_EQ(r.end, "level") << why;
    EXPECT_GE(r.carsShot, 10) << why;
    EXPECT_GE(r.score, 2000) << why;
}

TEST(Bot, WatchesTheReplayOnTheGameOverCardThroughItsButtonThenRestarts) {
    Session s = play(1, 90, 2, "endlessMode", 0, nullptr, true);
    ASSERT_TRUE(s.outcome.error.empty()) << s.outcome.error;
    ASSERT_EQ(s.outcome.runs.size(), 2u) << joined(s.lines);
    EXPECT_EQ(s.outcome.counts.replaysWatched, 1);
    EXPECT_EQ(s.outcome.counts.restarts, 1) << "the card is answered after the film";
    EXPECT_TRUE(s.replayNote.find("hash matches") != std::string::npos) << s.replayNote;
}

// A game of the seed and the bot's settings for `runs` runs of `seconds` at most.
std::unique_ptr<Engine> gameOf(uint64_t seed) {
    app::GameSetup setup;
    setup.seed = seed;
    return app::makeGame(setup);
}
app::bot::AutoplaySettings shortRuns(uint64_t seed, double seconds, int runs) {
    app::bot::AutoplaySettings s;
    s.seed = seed;
    s.seconds = seconds;
    s.runs = runs;
    return s;
}

TEST(Bot, LongSessionKeepsOnlyTheLatestRecordsYetTotalsEveryRun) {
    // A soak plays runs by the ten thousand: the outcome must not hold a record per run.
    // Five short runs with two kept: the records are runs 4 and 5, the totals all five.
    log::setQuiet(true);
    auto engine = gameOf(5);
    app::bot::AutoplaySettings s = shortRuns(5, 3, 5);
    s.keptRecords = 2;
    std::vector<RunRecord> seen;
    app::bot::AutoplayOutcome o = app::bot::autoplay(*engine, s, [&](const RunRecord& r) { seen.push_back(r); });
    log::setQuiet(false);
    ASSERT_TRUE(o.error.empty()) << o.error;
    ASSERT_EQ(seen.size(), 5u);
    ASSERT_EQ(o.runs.size(), 2u);
    EXPECT_EQ(o.runs[0].run, 4);
    EXPECT_EQ(o.runs[1].run, 5);
    EXPECT_EQ(o.runs.capacity(), 2u) << "the kept records reuse their room rather than grow";

    app::bot::RunTotals expected;
    for (const RunRecord& r : seen) expected.add(r);
    EXPECT_EQ(o.totals.runs, 5);
    EXPECT_EQ(app::bot::summaryLine(o.totals, false), app::bot::summaryLine(expected, false));
    long frames = 0;
    int best = 0;
    for (const RunRecord& r : seen) {
        frames += r.frames;
        best = std::max(best, r.score);
    }
    EXPECT_EQ(o.totals.sum.frames, frames);
    EXPECT_GE(frames, 5 * 3 * 60) << "each run played its seconds";
    EXPECT_EQ(o.totals.bestScore, best);
}

// A soak's rotation: one game rides every scene the bot knows in turn, one run each,
// twice round, each run numbered on from the last and played in its own scene, with the
// same sample clock through the scene changes.
TEST(Bot, RotationRidesEveryBotSceneInTurnInOneGame) {
    log::setQuiet(true);
    auto engine = gameOf(3);
    const std::vector<std::string> rotation = app::bot::botScenes();
    app::bot::AutoplaySettings s = shortRuns(3, 2, static_cast<int>(rotation.size()) + 1);
    s.rotate = true;
    s.scene = "bikeSelectLevel 2";  // a rotation does not look at it
    s.sampleEvery = 1e-9;           // as often as the session looks: every 64 frames
    std::vector<RunRecord> seen;
    std::vector<app::bot::SizeSample> samples;
    app::bot::AutoplayOutcome o = app::bot::autoplay(
        *engine, s, [&](const RunRecord& r) { seen.push_back(r); }, {},
        [&](const app::bot::SizeSample& x) { samples.push_back(x); });
    log::setQuiet(false);
    ASSERT_TRUE(o.error.empty()) << o.error;
    for (const char* heavy : {"heavybikeGame", "heavybikeGameNew"})
        EXPECT_NE(std::find(rotation.begin(), rotation.end(), heavy), rotation.end()) << heavy;
    ASSERT_EQ(seen.size(), rotation.size() + 1);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].run, static_cast<int>(i) + 1);
        EXPECT_EQ(seen[i].scene, rotation[i % rotation.size()]);
        EXPECT_GE(seen[i].frames, 2 * 60) << seen[i].scene << " was ridden for its seconds";
    }
    EXPECT_EQ(o.totals.runs, static_cast<int>(seen.size()));
    EXPECT_EQ(engine->scenes().activeName(), rotation[0]) << "round again to the first";
    ASSERT_GE(samples.size(), 2u);
    for (size_t i = 1; i < samples.size(); ++i) {
        EXPECT_GT(samples[i].frames, samples[i - 1].frames) << "one frame count through the scene changes";
        EXPECT_GE(samples[i].run, samples[i - 1].run);
    }
    EXPECT_EQ(samples.back().run, static_cast<int>(seen.size()));
}

// The line a mission rider steers for among the cars near ahead: clear of every one by
// the band where it can get there in time, the nearest such line, and with none that
// wide the widest gap; cars further on wait until the near ones are passed.
TEST(Bot, SteersForTheNearestLineClearOfTheCarsItCanReachInTime) {
    using app::bot::CarAhead;
    constexpr float kLo = 0.35f, kHi = 5.45f, kBand = 2.3f, kPerMetre = 0.15f / 0.9f;
    const struct {
        const char* what;
        std::vector<CarAhead> cars;
        float x, lineFrom, lineTo;
    } table[] = {
        {"nothing near: straight on", {}, 2.9f, 2.9f, 2.9f},
        {"clear already", {{0.9f, 30}}, 4.2f, 4.2f, 4.2f},
        {"one ahead in the line: round its nearer side", {{2.9f, 40}}, 2.8f, 0.5f, 0.6f},
        {"one close on the left: a little right", {{0.9f, 5}}, 2.9f, 3.15f, 3.25f},
        {"both sides close: the middle of the gap", {{0.9f, 10}, {4.2f, 10}}, 2.9f, 2.45f, 2.65f},
        {"the near car sets the line, the far one waits", {{2.9f, 19}, {4.2f, 48}}, 5.29f, 5.2f, 5.45f},
        {"too close to clear: as far off as it gets, its own side", {{2.9f, 3}}, 3.3f, 3.75f, 5.45f},
    };
    for (const auto& row : table) {
        const float line = app::bot::clearestLine(row.cars, row.x, kLo, kHi, kBand, kPerMetre);
        EXPECT_GE(line, row.lineFrom - 1e-3f) << row.what;
        EXPECT_LE(line, row.lineTo + 1e-3f) << row.what;
    }
}

TEST(Bot, SceneTheBotCannotRideIsRefusedByName) {
    auto engine = app::makeGame(app::GameSetup{});
    app::bot::AutoplaySettings s;
    s.scene = "bikeSelectLevel 2";
    app::bot::AutoplayOutcome o = app::bot::autoplay(*engine, s);
    EXPECT_TRUE(o.runs.empty());
    EXPECT_NE(o.error.find("bikeSelectLevel 2"), std::string::npos) << o.error;
    EXPECT_NE(o.error.find("endlessMode"), std::string::npos) << o.error;
    EXPECT_NE(o.error.find("heavybikeGame"), std::string::npos) << o.error;
}

TEST(Bot, RidesTheHeavyBikesEndlessScenesSteeringByTilt) {
    for (const char* scene : {"heavybikeGame", "heavybikeGameNew"}) {
        SCOPED_TRACE(scene);
        Vec3 at;
        Session a = play(4, 12, 1, scene, 0, &at), b = play(4, 12, 1, scene);
        ASSERT_TRUE(a.outcome.error.empty()) << a.outcome.error;
        ASSERT_EQ(a.outcome.runs.size(), 1u);
        const RunRecord& r = a.outcome.runs[0];
        EXPECT_EQ(r.scene, scene);
        EXPECT_EQ(r.mode, std::string(scene) == "heavybikeGame" ? "endless" : "knockout");
        EXPECT_EQ(joined(a.lines), joined(b.lines)) << "the same seed rides the same way";
        // It rode up to the rivals beside its lane and fought them with the heavy rider's own
        // controls, and rode on down the road (a knock-down holds it for the fall time).
        EXPECT_GT(r.blowsLanded, 0) << joined(a.lines);
        EXPECT_GT(r.strikes, 0) << joined(a.lines);
        EXPECT_GT(at.z, -1018.0f + 250) << "it rode on down the road";
    }
}

// A minute on each endless road: besides fighting, the bot rides stunts to their end and
// shoots cars ahead, on both bikes.
TEST(Bot, StuntsScoreAndTheGunWrecksCarsOnEveryEndlessRoad) {
    for (const char* scene : {"endlessMode", "heavybikeGame", "heavybikeGameNew"}) {
        SCOPED_TRACE(scene);
        Session a = play(2, 60, 1, scene);
        ASSERT_TRUE(a.outcome.error.empty()) << a.outcome.error;
        ASSERT_EQ(a.outcome.runs.size(), 1u);
        const RunRecord& r = a.outcome.runs[0];
        EXPECT_GT(r.stuntsScored, 0) << joined(a.lines);
        EXPECT_GT(r.carsShot, 0) << joined(a.lines);
        EXPECT_GT(r.blowsLanded, 0) << joined(a.lines);
    }
}

#ifdef KR_GAME_EXE
// The command: one JSON line per run and the summary, on stdout and in --report alike.
TEST(Bot, AutoplayCommandWritesALinePerRunAndTheSummary) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("kr_bot_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string report = (dir / "report.jsonl").string(), out = (dir / "out.txt").string();
    std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=") + dir.string() + " '" +
                      KR_GAME_EXE + "' --autoplay --seconds 15 --runs 2 --seed 3 --report '" + report + "' > '" + out +
                      "' 2>/dev/null";
    int code = std::system(cmd.c_str());
    EXPECT_EQ(code, 0) << cmd;
    auto lines = [](const std::string& file) {
        std::ifstream in(file);
        std::vector<std::string> v;
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    };
    std::vector<std::string> printed = lines(out), written = lines(report);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(printed, written);
    EXPECT_EQ(written[0].rfind("{\"run\":1,\"scene\":\"endlessMode\",\"mode\":\"endless\"", 0), 0u) << written[0];
    EXPECT_EQ(written[1].rfind("{\"run\":2,", 0), 0u) << written[1];
    for (const std::string& l : written) {
        nlohmann::json j = nlohmann::json::parse(l, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << l;
        const nlohmann::json& figures = j.contains("summary") ? j["summary"] : j;
        for (const char* key : {"seconds", "score", "distance", "cash_gained", "blows_landed", "knockdowns_given",
                                "knockdowns_taken", "checkpoints", "sim_fps"})
            EXPECT_TRUE(figures.contains(key) && figures[key].is_number()) << key << " in " << l;
        EXPECT_TRUE(figures["deaths"]["hits"].is_number() && figures["deaths"]["crash"].is_number()) << l;
    }
    EXPECT_EQ(written[2].rfind("{\"summary\":{\"runs\":2,", 0), 0u) << written[2];

    // A scene the bot does not ride, and a count of runs that is no count, are refused.
    EXPECT_EQ(
        WEXITSTATUS(std::system(
            (std::string("'") + KR_GAME_EXE + "' --autoplay --scene 'bikeSelectLevel 2' >/dev/null 2>&1").c_str())),
        2);
    EXPECT_EQ(
        WEXITSTATUS(std::system((std::string("'") + KR_GAME_EXE + "' --autoplay --runs 0 >/dev/null 2>&1").c_str())),
        2);
    EXPECT_EQ(WEXITSTATUS(std::system((std::string("'") + KR_GAME_EXE + "' --runs 2 >/dev/null 2>&1").c_str())), 2);
    fs::remove_all(dir);
}

// A bot race written down plays back with --scenario to the same end: its knock-down
// checks hold where the bot saw them, and the round's card comes up as it did.
TEST(Bot, ABotRaceWrittenAsAScenarioRidesTheSameRaceAgain) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("kr_botscript_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string script = (dir / "race.json").string();
    const std::string exe = std::string("'") + KR_GAME_EXE + "'";
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + exe +
                      " --autoplay --scene sceneNewEnv --seed 2 --seconds 200 --bot-script '" + script +
                      "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"scene\": \"sceneNewEnv\""), std::string::npos);
    EXPECT_EQ(text.str().find("\"call\""), std::string::npos) << "input only";
    EXPECT_EQ(text.str().find("\"set\""), std::string::npos) << "input only";
    cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + exe + " --headless --scenario '" + script + "' >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0) << "the written race replays to its end";
    // One race of a race scene, with --autoplay only; rounds and levels 1 to 6.
    for (const char* bad : {" --autoplay --scene endlessMode --bot-script x.json",
                            " --autoplay --scene scene --runs 2 --bot-script x.json", " --bot-script x.json",
                            " --autoplay --scene scene --level 7", " --level 2"})
        EXPECT_EQ(WEXITSTATUS(std::system((exe + bad + " >/dev/null 2>&1").c_str())), 2) << bad;
    fs::remove_all(dir);
}
#endif

// The summary counts what was won: race rounds won and runs cleared, not deaths, losses,
// runs whose seconds ran out or runs stopped by a signal.
TEST(BotSummary, CountsTheRoundsWonAndTheRunsCleared) {
    app::bot::RunTotals totals;
    for (const char* end : {"won", "level", "lost", "death", "time", "stopped", "won"}) {
        RunRecord r;
        r.end = end;
        totals.add(r);
    }
    EXPECT_EQ(totals.runs, 7);
    EXPECT_EQ(totals.won, 3);
    EXPECT_EQ(app::bot::summaryLine(totals, false).rfind("{\"summary\":{\"runs\":7,\"won\":3,", 0), 0u);
}

}  // namespace
}  // namespace kr::test
