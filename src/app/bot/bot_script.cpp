/*
 * Records input events in call order and turns them into a JSON array of steps. The recording
 * calls only append; the pairing of presses with releases and the timing between steps are worked
 * out when the array is built. Events must arrive in frame order, since an earlier frame gets no
 * wait of its own.
 */
#include "app/bot/bot_script.h"

#include <cstdio>
#include <map>

#include "platform/input/input.h"

namespace kr::app::bot {

void BotScript::press(long frame, const std::string& control) { events_.push_back({frame, Event::Press, control}); }
void BotScript::release(long frame, const std::string& control) { events_.push_back({frame, Event::Release, control}); }
void BotScript::tilt(long frame, float x) { events_.push_back({frame, Event::Tilt, "", x}); }
void BotScript::check(long frame, const std::string& step) { events_.push_back({frame, Event::Check, step}); }

namespace {

// Falls back to the first gamepad key when nothing else is bound, and to an empty string when
// nothing is.
std::string keyFor(const Input& input, const std::string& control) {
    std::string pad;
    for (const std::string& k : input.keysFor(control)) {
        if (k.rfind("gamepad", 0) != 0) return k;
        if (pad.empty()) pad = k;
    }
    return pad;
}

}  // namespace

std::string BotScript::stepsJson(const Input& input) const {
    // A press and its release become one held key; the release's frame gives the hold.
    std::map<std::string, long> releaseAfter;  // control -> frame of its next release, filled walking back
    std::vector<long> holds(events_.size(), 1);
    // Walking backwards leaves the nearest later release in the map: press at 10, release at 13
    // gives a hold of 3. An unreleased press keeps 1.
    for (size_t i = events_.size(); i-- > 0;) {
        const Event& e = events_[i];
        if (e.kind == Event::Release) releaseAfter[e.control] = e.frame;
        if (e.kind != Event::Press) continue;
        auto it = releaseAfter.find(e.control);
        holds[i] = it == releaseAfter.end() ? 1 : std::max(1L, it->second - e.frame);
    }
    std::string out = "[";
    long at = 1;  // the frame the next step's input is in place for
    auto add = [&](const std::string& step) { out += (out.size() > 1 ? ",\n  " : "\n  ") + step; };
    char buf[96];
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event& e = events_[i];
        if (e.kind == Event::Release) continue;
        // An event at frame 31 after one at 1 waits 30 frames; events sharing a frame get no wait
        // between them.
        if (e.frame > at) {
            add("{\"frames\": " + std::to_string(e.frame - at) + "}");
            at = e.frame;
        }
        if (e.kind == Event::Check) {
            add(e.control);
        } else if (e.kind == Event::Tilt) {
            // Nine significant digits bring a float back exactly.
            std::snprintf(buf, sizeof buf, "{\"tilt\": [%.9g, 0, 0]}", static_cast<double>(e.x));
            add(buf);
        } else {
            add("{\"key\": \"" + keyFor(input, e.control) + "\", \"hold\": " + std::to_string(holds[i]) + "}");
        }
    }
    return out + "\n]";
}

}  // namespace kr::app::bot
