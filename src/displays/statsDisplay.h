#pragma once
// Time-mode warning pictures (40, 30, 20, 10 and 1 s left) and the checkpoint badges of
// the endless time mode. Also keeps copies of the run counters for the scene.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "state/run_states.h"

class statsDisplay : public kr::Component {
    KR_COMPONENT(statsDisplay)
public:
    // ---- class-wide ----
    static inline int cash = 0;
    static inline std::string gameMode = kr::runstate::kIdle;

    // ---- copies of the run, refreshed every frame step ----
    int distance = 0, totalCash = 0, boostCount = 0, carCount = 0, stunt = 0, crashcount = 0, carhited = 0;
    int level = 0;  // "levels": 1 = time mode
    // Copy of the rider's startGame. It takes the name of the start hook, so the
    // start-of-run set-up happens on awake, which runs in the same load before any step.
    bool start = false;
    bool iscrash = false;                      // copy of the rider class's isdead
    std::string tex1, tex2, tex3, tex4, tex5;  // texture names: warnings and badges
    std::vector<std::string> texArray;         // kept for the scene; unused
    kr::Ref<kr::GameObject> player;            // the object carrying trackEndless
    bool timer1 = false, timer2 = false, timer3 = false, timer4 = false, timer5 = false;
    float timerval = 0, newTimer = 0, perTime = 0, lastTimer = 0;
    int labels = 0;  // font size of a label style nothing draws with
    bool once = false;
    int i = 0;

    void awake() override;
    void frameStep() override;
    void onGui() override;

    // ---- rules, pure ----
    // Which warning a clock reading raises: 1..5, 0 for none, -1 to clear them all.
    static int warningFor(float secondsLeft);
    // Badges drawn for n checkpoints: the first min(n, 5), none below 1.
    static int badgesFor(int checkPoints);

    // Applies a warningFor result to the five flags: -1 clears them all, 1..5 sets one.
    void raise(int warning);

private:
    void copyRun();
};
