#pragma once
// A short session on the real game recorded as a player's window would record it: the
// endless road's start state, then tilts, touches and keys given to the input model
// before frames, the recorder attached, the final hash written into the file.
#include <cstdint>
#include <string>

#include "app/scenario/scenario_runner.h"

namespace kr::test {

// The real game with an in-memory store, as --scenario and --replay make it.
app::ScenarioOptions gameOptions();

struct RecordedSession {
    std::string text;  // the scenario file, "hash" included
    std::string hash;
    int frames = 0;
};
// From frame 230 to 290 a finger holds the steering arrow at x 249.5 (a changed "x":249.5
// steers elsewhere); sessions of more than 290 frames end off the straight line.
RecordedSession recordEndlessSession(int frames, uint64_t seed = 7);

}  // namespace kr::test
