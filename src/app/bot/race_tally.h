#pragma once
// Counts what happened in one bot race from the race's own values: the rider's score and
// position, the rivals' hit receivers, knock-downs given and taken, sampled after every frame.
#include <cstdint>
#include <map>
#include <string>

#include "app/bot/run_record.h"
#include "platform/core/engine.h"

namespace kr::app::bot {

class RaceTally {
public:
    explicit RaceTally(Engine& engine) : engine_(engine) {}
    void begin(const std::string& scene);
    void sample();  // after each frame
    double secondsPlayed() const { return static_cast<double>(playFrames_) / 60.0; }
    // The record's `end` from the race's result: "won", "lost" or "death" (else `end`).
    RunRecord finish(int run, const std::string& end, long frames, double wallSeconds) const;
    // The end of a race from the HUD's state: "won", "lost", "death", or empty while it runs.
    static std::string endFrom(const std::string& gameMode);

private:
    Engine& engine_;
    std::string scene_;
    int round_ = 1;
    int cashAtStart_ = 0, scoreAtStart_ = 0;
    float startZ_ = 0, lastZ_ = 0;
    long playFrames_ = 0;
    int blows_ = 0, knockDowns_ = 0, knockedDown_ = 0, place_ = 0;
    bool crashSeen_ = false, deathSeen_ = false;
    struct Rival {
        Ref<GameObject> object;
        int count = 0;
        bool crashed = false;
    };
    std::map<uint64_t, Rival> rivals_;
};

}  // namespace kr::app::bot
