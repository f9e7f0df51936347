#pragma once
// Short sessions on the real game recorded as a player's window would record them: a
// start state, then tilts, touches and keys given to the input model before frames, the
// recorder attached, the final hash written into the file.
#include <cstdint>
#include <functional>
#include <string>

#include "app/scenario/scenario_runner.h"

namespace kr {
class Input;
}

namespace kr::test {

// The real game with an in-memory store, as --scenario and --replay make it.
app::ScenarioOptions gameOptions();

struct RecordedSession {
    std::string text;  // the scenario file, "hash" included
    std::string hash;
    std::string scene;  // the scene the session ended in
    int frames = 0;
};
// `play` feeds the input model before each frame (counted from 0), as the window's
// event loop would; the recorder sees what the frame sees.
RecordedSession recordSession(const app::Scenario& start, int frames,
                              const std::function<void(Input&, int frame)>& play);

// The endless road. From frame 230 to 290 a finger holds the steering arrow at x 249.5
// (a changed "x":249.5 steers elsewhere); sessions of more than 290 frames end off the
// straight line. Once the countdown is over (frame 214 with these seeds) and the
// on-screen controls are up, the keys bound to them: J (punch) held 3 frames from 240,
// Space (stunt) tapped between frames 249 and 250, and the right arrow (steering) held
// from 300 to 340, or to the end of a shorter session.
RecordedSession recordEndlessSession(int frames, uint64_t seed = 7);

// The main menu by keys only: arrows and Return through the Options page (the language
// changed to Chinese and back), Esc back to the main page, the pad's A on Play: the
// session ends in "bikeSelectLevel 2". Keys are held for different numbers of frames.
RecordedSession recordMenuKeysSession();

}  // namespace kr::test
