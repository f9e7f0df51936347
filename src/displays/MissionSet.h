#pragma once
// The missions of objective mode: targets, progress badges and the level unlocks.
// Each frame step copies the run's counters from the rider, and the moment every
// objective of the chosen mission holds, puts the finish gate just ahead of the rider
// and stores the clear key that opens the next mission.
#include <array>
#include <string>

#include "platform/core/engine.h"
#include "state/run_states.h"

class MissionSet : public kr::Component {
    KR_COMPONENT(MissionSet)
public:
    // The seven objectives, in the order of the badge tables.
    enum Objective { kCash, kCarHits, kKnockDowns, kCarsPassed, kStunts, kBoosts, kDistance, kObjectives };
    static constexpr int kMissions = 6;
    static constexpr int kSteps = 10;  // progress images per badge

    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline std::string gameMode = kr::runstate::kIdle;  // copy of the endless HUD's game state
    static inline int cash = 0;                                // the run's score, the "cash" objective
    static inline int cashTarget = 0;                          // score target of the current mission
    static inline float MAX_HEALTH = 0.0f;                     // read by nobody
    static inline float MAX_HEALTH1 = 0.0f;                    // read by nobody
    static inline float MAX_HEALTH2 = 0.0f;                    // read by nobody
    static inline float MAX_HEALTH3 = 0.0f;                    // read by nobody
    static inline float MAX_HEALTH4 = 0.0f;                    // read by nobody
    static inline float MAX_HEALTH5 = 0.0f;                    // read by nobody
    static inline float MAX_HEALTH6 = 0.0f;                    // read by nobody

    // ---- copies of the run, refreshed every frame step ----
    int carhited = 0, crashcount = 0, carCount = 0, stunt = 0, boostCount = 0;
    int attackcount = 0;   // copied, not used
    int totalCash = 0;     // copied, not used
    float distance = 0;    // kilometres once the run has started
    bool start = false;    // the run is under way
    bool iscrash = false;  // the rider is down

    int mission = 0;  // "Mission": 1..6; anything else has no objectives
    int carhitTarget = 0, crashTarget = 0, carOtarget = 0, StuntTartget = 0, BStarget = 0;
    float distTarget = 0;
    double distance1 = 0;  // kilometres, two decimals
    double disTtext = 0;   // distance1 x 5: the distance badge's measure
    bool once = true;      // completion happens once per scene load

    kr::Ref<kr::GameObject> lapComplete, snowEnterance, player;  // the gate, the snow entrance, the rider
    std::string cashBar, carHitBar, bikeCrashBar, carCrossBar, stuntBar, boostBar, distBar;  // badge textures
    std::string text1, text2, text3, text4, text5, text6, text7, text8, text9, text10;       // progress images
    int labels = 0, mylabel = 0;                                                             // label font sizes

    void awake() override;
    void frameStep() override;
    void onGui() override;

    // ---- rules, pure ----
    // Targets of a mission, in Objective order; 0 = not an objective. Unknown missions: none.
    static std::array<float, kObjectives> targetsFor(int mission);
    // Counter readings, in Objective order (distance in kilometres).
    using Reading = std::array<float, kObjectives>;
    // Every objective of the mission holds; false for a mission without objectives.
    static bool met(int mission, const Reading& r);
    // Where a mission's badge of `o` stands, as a fraction of the screen width; < 0: no badge.
    static float badgeX(int mission, Objective o);
    // The ten step values of a badge: image K shows once the measure exceeds value K.
    static std::array<float, kSteps> steps(int mission, Objective o);
    // Progress images shown for a measure (0..10).
    static int imagesShown(int mission, Objective o, float measure);
    // Gate and snow-entrance positions for a rider at z.
    static kr::Vec3 gateAt(float riderZ, bool heavy);
    static kr::Vec3 snowAt(float riderZ);

    // A line per objective of the mission, how far the run got and the target ("Cars hit
    // 3 / 10"; distance in kilometres), in the run's language. Empty for a mission without
    // objectives.
    static std::string progressLines(int mission, const Reading& r, bool chinese);

    Reading reading() const;

private:
    void copyRun();
    void complete();
    void setTargets();
};
