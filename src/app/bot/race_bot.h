#pragma once
// A player for the knockout races, on the light bike ("scene", "sceneNewEnv") and the
// heavy one ("heavyBike", "heavyBikeEnvoirment"). Like the endless
// bot it looks at the screen (the bikes, the wrecks, which card is up) and answers only
// through the input model: it tilts where the scene steers, taps the punch, kick, stunt
// and brake areas, holds the boost button, and answers the round's result card (the next
// round after a win, a retry after a loss). It never calls the game's code.
//
// Call act() once before every frame; its choices come from its own seeded random numbers.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/bot/bot_script.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace kr::app::bot {

struct RaceBotStyle {
    float reachSide = 2.3f;      // sideways metres at which a rival is within the probes
    float reachAheadMin = 0.3f;  // and how far ahead of the rider (its side rays miss then)
    float reachAheadMax = 2.6f;
    float laneOffset = 2.1f;                 // beside the rival it hunts: inside the probes' reach, outside its fist's
    int reactionMin = 20, reactionMax = 70;  // frames before a card's button is tapped
    // A wreck coming up in the rider's line is seen and steered around (where the scene
    // steers); a good rider with a rival close by still misses one now and then.
    float wreckSeen = 0.995f, wreckSeenWhileFighting = 0.95f;
    float wreckLook = 45.0f;  // metres ahead a wreck is steered around from
};

class RaceBot {
public:
    RaceBot(Engine& engine, uint64_t seed, RaceBotStyle style = {});
    RaceBot(const RaceBot&) = delete;
    RaceBot& operator=(const RaceBot&) = delete;

    void act();
    // Answer the result card now it is up (next round, or retry), or leave a race under
    // way through the pause card's Restart.
    void requestRestart() { restart_ = true; }
    bool restartRequested() const { return restart_; }
    void letGo();

    // The race is being ridden, and the game's state string it answers to.
    static bool riding();
    static const std::string& gameMode();

    const Bot::Counts& counts() const { return counts_; }
    // Writes the input of the rides (not the result cards' taps) into `script` from now on.
    void recordTo(BotScript* script) { script_ = script; }

private:
    void rideFrame();
    void cardFrame(const std::string& button);
    void steer(float targetX, float x);
    void tap(const std::string& control, int holdFrames);
    void releaseTaps();
    void press(const std::string& control);
    void release(const std::string& control);
    void setTilt(float x);
    void noteKnockDowns();

    Engine& engine_;
    Random random_;
    RaceBotStyle style_;
    long frame_ = 0;
    bool restart_ = false;
    bool boosting_ = false;
    struct Tap {
        std::string control;
        long releaseAt = 0;
    };
    std::vector<Tap> taps_;
    long nextPunch_ = 0, nextKick_ = 0, nextStunt_ = 0, nextBrake_ = 0;
    std::string cardSeen_;
    long cardSeenAt_ = -1, cardDelay_ = 0;
    Bot::Counts counts_;
    BotScript* script_ = nullptr;
    std::vector<std::string> downSeen_;  // rivals seen knocked down (while recording)
    std::map<int, bool> wreckSeen_;      // by wreck number: seen as it came near the rider's line
    float tilt_ = 0;
};

}  // namespace kr::app::bot
