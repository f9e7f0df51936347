#pragma once
// A small component the scenario tests drive by name: a class-wide counter, fields of
// every kind, public actions as retained-UI buttons would call them, and a reader of
// the input model and the immediate GUI, so that every input verb leaves a trace.
#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/math/vec.h"

namespace kr::test {

class ScenarioProbe : public Component {
    KR_COMPONENT(ScenarioProbe)
public:
    static int hits;          // class-wide, default 0
    static std::string mode;  // class-wide, default "Idle"

    int count = 0;
    float speed = 1.5f;
    bool armed = false;
    std::string label = "ready";
    Vec3 aim{0, 0, 1};
    Ref<GameObject> target;
    int framesSeen = 0;
    // Loads `nextScene` in the frame where framesSeen reaches loadAfter (0: never).
    int loadAfter = 0;
    std::string nextScene;

    // ---- what the input model showed it ----
    int touchesBegan = 0;
    int touchesEnded = 0;
    int touchesMoved = 0;
    int fingersHeldFrames = 0;  // frames with a finger down (not ending)
    Vec3 lastTouch;             // GUI pixels (x, y from the top, finger id)
    Vec3 tilt;                  // the tilt of the last frame
    int qDowns = 0;             // frames in which "q" went down
    int qHeldFrames = 0;        // frames in which "q" was held
    int backDowns = 0;
    // Moves "rider" each frame by the tilt's x sideways, one forward for each "q" that
    // went down and one up for each back key, so the end pose shows the input.
    bool steerRider = false;

    // ---- the immediate GUI it draws when drawGui is set ----
    // Button "Fire" at (100, 100, 200, 80) (a press adds 10 to hits), a texture button
    // "pauseButton" at (400, 100, 100, 100) (adds 100), and the label "Score <hits>" at
    // (0, 0, 300, 40).
    bool drawGui = false;
    int firePresses = 0;
    int pausePresses = 0;

    void frameStep() override;
    void onGui() override;
    void Punch(int power) { hits += power; }
    void Rename(std::string s) { label = std::move(s); }
    void Reset() { count = 0; }
    void Quit() { kr::engine().requestQuit(); }  // what the quit dialog's Yes does
};

}  // namespace kr::test
