#pragma once
// A player for the endless scenes, light bike ("endlessMode", "knockout") and heavy
// ("heavybikeGame", "heavybikeGameNew"). It looks at the screen (where the rider, the
// rivals and the cars are, which panel is up) and answers only through the input model: it
// holds the steering buttons (tilts, on the heavy bike), taps the attack buttons, the skip
// offer and the result panels' buttons, and touches the HUD's pause button. It never calls
// the game's code.
//
// Call act() once before every frame. Its choices come from its own seeded random numbers,
// so a game started on the same seed is played the same way.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace kr::app::bot {

struct BotStyle {
    float dodgeChance = 0.85f;                 // a car in the rider's way is seen and steered around
    float carBand = 1.7f;                      // sideways metres at which a car counts as in the way
    bool planLine = false;                     // steers for the line clear of every car near, not around the first
    float gunChance = 0.35f;                   // a car ahead in range is shot at
    float gunWatch = 100.0f;                   // the rider's line must be clear this far for a shot
    float strikeReach = 2.2f;                  // sideways metres at which a rival is alongside
    float strikeAlong = 1.5f;                  // and along the road
    int reactionMin = 20, reactionMax = 70;    // frames before a panel's button is tapped
    int gunPauseMin = 240, gunPauseMax = 360;  // frames from one shot to the next
    // Rides over a health cross whenever one would take blows off the count (a cross
    // lowers it only to the last knock-down), and over boost canisters while boosts count.
    bool seekHealth = false;
    bool seekBoosts = false;
    // Watches as far down the road as a boost carries it in the time the plain pace gives.
    bool watchFarOnBoost = false;
    // Steers around boost canisters that no badge asks for.
    bool shunUnwantedBoosts = false;
    int stuntPauseMin = 180, stuntPauseMax = 420;  // frames from one stunt to the next
    int strikePauseMin = 66, strikePauseMax = 96;  // frames from one blow to the next
    bool guarded = false;                          // swings at any rival in reach, not only the one ridden up to
    bool leanToTheEdge = false;                    // for a rival beyond the road's edge, leans all the way to it
    bool watchReplays = false;                     // at a result panel, watch the run's replay before answering it
};

// How a player rides for a mission whose badges are on screen: every car in reach is shot
// while car hits count and every other one is steered around, stunts come as soon as the
// road allows while stunts count, blows follow each other without a gap, and health
// crosses and boost canisters are ridden for. Without a mission (endless and time runs)
// the style stays as it is.
BotStyle missionStyle(BotStyle style, int mission);

// The line (an x between `lo` and `hi`) nearest `x` on which the rider, steering straight
// for it at `sidewaysPerMetre` of the road, passes every car at least `band` off; with no
// such line, the one that passes them widest.
struct CarAhead {
    float x, dz;  // across the road, and ahead of the rider along it
};
float clearestLine(const std::vector<CarAhead>& cars, float x, float lo, float hi, float band, float sidewaysPerMetre);

// The object carrying the scene's endless rider: "Fatguy-on-harley_animated-FBX 1" on the
// light bike, "Player" on the heavy one (null while neither is loaded).
GameObject* riderObject(Engine& engine);

class Bot {
public:
    Bot(Engine& engine, uint64_t seed, BotStyle style = {});
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // Looks at this frame's screen and feeds the input for the next one.
    void act();
    // Wanted: leave the run now for a fresh one (pause, then Restart), or after the game-over
    // panel (its Restart). Cleared once the new run's countdown is under way.
    void requestRestart() { restart_ = true; }
    bool restartRequested() const { return restart_; }
    // For a caller that rides on for ever: ask for a restart once the run ends on its
    // result panel (game over or level complete).
    void restartAfterResult();
    // Every finger lifted and every control let go (the end of a session).
    void letGo();

    // What the bot did, for the tests and the report.
    struct Counts {
        int strikes = 0, stunts = 0, shots = 0, dodges = 0, skipsTaken = 0, restarts = 0, replaysWatched = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    struct Seen {
        bool riding = false;  // the countdown is over, the rider is up and alive
        Vec3 rider;
    };
    void rideFrame(const Seen& s);
    void panelFrame();
    void steerTo(float targetX, float x);
    void hold(int direction);              // -1 left, 0 none, +1 right
    bool tap(const std::string& control);  // false: the control is not on screen
    void touchAt(float guiX, float guiY);
    void releaseTaps();
    bool visible(const std::string& control) const;
    bool reactNow();  // a panel has been up long enough for a person to answer it
    void readMission();
    bool missionBadgeFull(int objective) const;  // the mission counts `objective` and its badge is full
    // The rider's hit count, when a style reads it (-1 without a rider).
    int hitsTaken() const;
    // The x of the nearest pickup worth riding over ahead, if there is one.
    std::optional<float> pickupAhead(
        const Seen& s) const;  // the mission whose badges are up, if any: `riding_` follows it

    Engine& engine_;
    Random random_;
    BotStyle style_;   // as given
    BotStyle riding_;  // for the run on screen: `style_` turned to its mission
    int missionSeen_ = -1;
    long frame_ = 0;
    int held_ = 0;
    bool heavy_ = false;  // the scene's rider is the heavy bike's
    bool restart_ = false;
    struct Tap {
        std::string control;  // empty: a plain touch of finger `finger`
        int finger = 0;
        long releaseAt = 0;
    };
    std::vector<Tap> taps_;
    long nextStrike_ = 0, nextStunt_ = 0, nextGun_ = 0;
    long panelSeenAt_ = -1;  // first frame the current panel was seen
    long panelDelay_ = 0;
    std::string panelSeen_;
    bool watchedThisPanel_ = false;  // the result panel's replay was watched
    struct CarPlan {
        Ref<GameObject> car;
        bool dodge = false;
        bool shoot = false;
    };
    Ref<GameObject> rival_;              // the rival being ridden up to
    std::map<uint64_t, CarPlan> plans_;  // by the car's handle
    Counts counts_;
};

}  // namespace kr::app::bot
