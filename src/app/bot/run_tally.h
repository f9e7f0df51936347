#pragma once
// Counts what happened in one bot run from the game's scoreboard values and the rivals'
// hit counts (the health marks over their heads), sampled after every frame.
#include <cstdint>
#include <map>
#include <string>

#include "app/bot/run_record.h"
#include "platform/core/engine.h"

namespace kr::app::bot {

class RunTally {
public:
    explicit RunTally(Engine& engine) : engine_(engine) {}
    void begin(const std::string& scene);
    void sample();  // after each frame
    double secondsPlayed() const { return static_cast<double>(playFrames_) / 60.0; }
    RunRecord finish(int run, const std::string& end, long frames, double wallSeconds) const;

private:
    static constexpr int kBlowsThatKill = 12;
    bool diedInACrash() const;
    Engine& engine_;
    std::string scene_;
    int cashAtStart_ = 0;
    long playFrames_ = 0;
    int blows_ = 0;
    bool deathSeen_ = false;
    int deathsByHits_ = 0, deathsByCrash_ = 0;
    struct Rival {
        Ref<GameObject> object;
        int count = 0;
        bool crashed = false;
    };
    std::map<uint64_t, Rival> rivals_;  // by the rival rider's handle
    long samples_ = 0;
};

}  // namespace kr::app::bot
