#pragma once
// The figures of one bot run and of a session of runs, and their JSON lines.
#include <string>

namespace kr::app::bot {

struct RunRecord {
    int run = 0;  // 1-based
    std::string scene;
    std::string mode;    // "endless", "time", "knockout" or "race"
    std::string end;     // "death", "time" (the run's seconds were up) or "level"; a race "won" or "lost"
    int round = 0;       // a race's knockout round (1..5); 0 for the endless runs
    int place = 0;       // a race's finishing position (1 = first); 0 if it was not finished
    double seconds = 0;  // seconds of play: HUD in the ride, 60 frames a second
    int score = 0;
    int distance = 0;  // metres
    int cashGained = 0;
    int blowsLanded = 0;  // blows that shook a rival
    int knockDownsGiven = 0;
    int knockDownsTaken = 0;
    // A race's death by hits is a round lost after the rivals knocked the rider down; by
    // crash, the wreck that ended it ("death").
    int deathsByHits = 0;
    int deathsByCrash = 0;
    int checkpoints = 0;
    int stuntsScored = 0;  // stunts ridden to the end (+50 each)
    int carsShot = 0;      // cars the gun destroyed (+50 each)
    int skipsTaken = 0;
    // What the bot did: attack taps, stunt taps, gun taps, swerves around cars.
    int strikes = 0, stunts = 0, shots = 0, dodges = 0;
    long frames = 0;    // frames simulated for the run (panels included)
    double simFps = 0;  // frames simulated per wall-clock second: not part of a replay's identity
};

// A session's figures folded run by run, so a session of any length holds one of these
// rather than every record (a soak plays tens of thousands of runs).
struct RunTotals {
    int runs = 0;
    int won = 0;    // race rounds won and runs cleared (a time run's gate, a mission)
    RunRecord sum;  // the counted figures added up; run, scene, mode and end unused
    int bestScore = 0;
    double wallSeconds = 0;  // of the runs that reported a speed
    void add(const RunRecord& r);
};

// One line, no line break. `withSpeed` false leaves out "sim_fps", the one figure that
// depends on the machine.
std::string jsonLine(const RunRecord& r, bool withSpeed = true);
std::string summaryLine(const RunTotals& totals, bool withSpeed = true);

// Whether a run's "end" is a win: a race round won, or a time run or mission cleared.
bool endIsWin(const std::string& end);

}  // namespace kr::app::bot
