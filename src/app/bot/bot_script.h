#pragma once
// The bot's input written down as the steps of a scenario file: each control it held as
// the key bound to it, held for as many frames, and each change of tilt, with the frames
// between them. Played with `--scenario`, the steps ride the same race again.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace kr::app::bot {

class BotScript {
public:
    // `frame`: the frame the input is in place for (1 = the first frame after the load).
    void press(long frame, const std::string& control);
    void release(long frame, const std::string& control);
    void tilt(long frame, float x);
    // A step that checks what the bot saw at that frame (an "until" that holds at once).
    void check(long frame, const std::string& step);
    // The "steps" array; each control's key is the first keyboard key `input` binds to it.
    std::string stepsJson(const Input& input) const;
    bool empty() const { return events_.empty(); }

private:
    struct Event {
        long frame;
        enum Kind { Press, Release, Tilt, Check } kind;
        std::string control;
        float x = 0;
    };
    std::vector<Event> events_;
};

}  // namespace kr::app::bot
