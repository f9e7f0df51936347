/*
 * Formats the figures of runs as single JSON lines and folds many runs into one total. Each
 * finished record can go to jsonLine() by itself and to RunTotals::add(), whose sums summaryLine()
 * later prints with the mean and best score. Both lines share the helpers for decimals and for the
 * bot's own actions, so those parts look the same in each.
 */
#include "app/bot/run_record.h"

#include <cstdio>

namespace kr::app::bot {

namespace {

std::string fixed(double v, int places) {
    // snprintf never writes past the buffer: a longer number would be cut to 63 characters.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", places, v);
    return buf;
}

// Scene and mode names are the game's own identifiers: no quotes or escapes to worry about.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string botPart(const RunRecord& r) {
    return "{\"strikes\":" + std::to_string(r.strikes) + ",\"stunts\":" + std::to_string(r.stunts) +
           ",\"shots\":" + std::to_string(r.shots) + ",\"dodges\":" + std::to_string(r.dodges) + "}";
}

}  // namespace

std::string jsonLine(const RunRecord& r, bool withSpeed) {
    // The round and place appear only when the round is above 0, so a line from an endless run has
    // neither key, while a race left unfinished still shows place 0.
    std::string s =
        "{\"run\":" + std::to_string(r.run) + ",\"scene\":" + quoted(r.scene) + ",\"mode\":" + quoted(r.mode) +
        ",\"end\":" + quoted(r.end) +
        (r.round > 0 ? ",\"round\":" + std::to_string(r.round) + ",\"place\":" + std::to_string(r.place) : "") +
        ",\"seconds\":" + fixed(r.seconds, 2) + ",\"score\":" + std::to_string(r.score) +
        ",\"distance\":" + std::to_string(r.distance) + ",\"cash_gained\":" + std::to_string(r.cashGained) +
        ",\"blows_landed\":" + std::to_string(r.blowsLanded) +
        ",\"knockdowns_given\":" + std::to_string(r.knockDownsGiven) +
        ",\"knockdowns_taken\":" + std::to_string(r.knockDownsTaken) +
        ",\"deaths\":{\"hits\":" + std::to_string(r.deathsByHits) + ",\"crash\":" + std::to_string(r.deathsByCrash) +
        "},\"checkpoints\":" + std::to_string(r.checkpoints) + ",\"stunts_scored\":" + std::to_string(r.stuntsScored) +
        ",\"cars_shot\":" + std::to_string(r.carsShot) + ",\"skips_taken\":" + std::to_string(r.skipsTaken) +
        ",\"bot\":" + botPart(r) + ",\"frames\":" + std::to_string(r.frames);
    if (withSpeed) s += ",\"sim_fps\":" + fixed(r.simFps, 0);
    return s + "}";
}

bool endIsWin(const std::string& end) { return end == "won" || end == "level"; }

// Only figures are summed; the text fields, run, round, place and simFps of the sum keep their
// defaults, so read the session's speed from wallSeconds instead.
void RunTotals::add(const RunRecord& r) {
    ++runs;
    if (endIsWin(r.end)) ++won;
    sum.seconds += r.seconds;
    sum.score += r.score;
    sum.distance += r.distance;
    sum.cashGained += r.cashGained;
    sum.blowsLanded += r.blowsLanded;
    sum.knockDownsGiven += r.knockDownsGiven;
    sum.knockDownsTaken += r.knockDownsTaken;
    sum.deathsByHits += r.deathsByHits;
    sum.deathsByCrash += r.deathsByCrash;
    sum.checkpoints += r.checkpoints;
    sum.stuntsScored += r.stuntsScored;
    sum.carsShot += r.carsShot;
    sum.skipsTaken += r.skipsTaken;
    sum.strikes += r.strikes;
    sum.stunts += r.stunts;
    sum.shots += r.shots;
    sum.dodges += r.dodges;
    sum.frames += r.frames;
    if (r.score > bestScore) bestScore = r.score;
    // Turns the speed back into time: 600 frames at 300 a second add 2 seconds. The test also
    // keeps a run without a speed from dividing by zero.
    if (r.simFps > 0) wallSeconds += static_cast<double>(r.frames) / r.simFps;
}

std::string summaryLine(const RunTotals& totals, bool withSpeed) {
    const RunRecord& t = totals.sum;
    // A session without runs divides by 1, so its mean score prints as 0.0 rather than as
    // not-a-number, which JSON cannot hold.
    const double n = totals.runs == 0 ? 1.0 : static_cast<double>(totals.runs);
    std::string s =
        "{\"summary\":{\"runs\":" + std::to_string(totals.runs) + ",\"won\":" + std::to_string(totals.won) +
        ",\"seconds\":" + fixed(t.seconds, 2) + ",\"score\":" + std::to_string(t.score) +
        ",\"mean_score\":" + fixed(t.score / n, 1) + ",\"best_score\":" + std::to_string(totals.bestScore) +
        ",\"distance\":" + std::to_string(t.distance) + ",\"cash_gained\":" + std::to_string(t.cashGained) +
        ",\"blows_landed\":" + std::to_string(t.blowsLanded) +
        ",\"knockdowns_given\":" + std::to_string(t.knockDownsGiven) +
        ",\"knockdowns_taken\":" + std::to_string(t.knockDownsTaken) +
        ",\"deaths\":{\"hits\":" + std::to_string(t.deathsByHits) + ",\"crash\":" + std::to_string(t.deathsByCrash) +
        "},\"checkpoints\":" + std::to_string(t.checkpoints) + ",\"stunts_scored\":" + std::to_string(t.stuntsScored) +
        ",\"cars_shot\":" + std::to_string(t.carsShot) + ",\"skips_taken\":" + std::to_string(t.skipsTaken) +
        ",\"bot\":" + botPart(t) + ",\"frames\":" + std::to_string(t.frames);
    const double wall = totals.wallSeconds;
    // Total frames over total time, not the mean of the speeds: 600 frames in 2 seconds and 600 in
    // 6 give 1200 / 8 = 150, where the mean of 300 and 100 would be 200.
    if (withSpeed) s += ",\"sim_fps\":" + fixed(wall > 0 ? static_cast<double>(t.frames) / wall : 0, 0);
    // Two braces, one for the inner figures and one for the object that holds the summary key.
    return s + "}}";
}

}  // namespace kr::app::bot
