#pragma once
// Where scenario steps meet the platform's input model, immediate GUI and retained UI:
// touches in screen pixels with the origin top-left (as scenario files give them), the
// last repaint's draw list and the visible retained-UI elements.
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/scenario/json_text.h"
#include "app/scenario/scenario.h"
#include "platform/math/vec.h"

namespace kr {
class Engine;
}

namespace kr::app::bridge {

// One touch event for the next frame; y is measured from the top of the screen.
void queueTouch(Engine& engine, int id, ScenarioPhase phase, double x, double yFromTop);
void setTilt(Engine& engine, Vec3 tilt);
// Goes down before the next frame; the runner releases it after that frame.
void pressKey(Engine& engine, const std::string& key);
void releaseKey(Engine& engine, const std::string& key);

// The keys a file's key steps hold down, each until a frame count: the runner and a
// replay press and release through this, so that both hold a key alike.
class HeldKeys {
public:
    // Down now (if not down already), up once `untilFrame` frames have run. A key pressed
    // again while held stays down until the later of the two ends. ("back" is "escape".)
    void press(Engine& engine, const std::string& key, int64_t untilFrame);
    // Lets go, in the order they went down, of the keys whose time is up after `framesRun`.
    void releaseDue(Engine& engine, int64_t framesRun);
    void clear() { held_.clear(); }
    bool empty() const { return held_.empty(); }

private:
    struct Held {
        std::string key;  // canonical name
        int64_t until = 0;
    };
    std::vector<Held> held_;
};

struct Point {
    double x = 0, y = 0;
};
// Centres in screen pixels, origin top-left; empty when nothing matches.
std::optional<Point> uiElementCentre(Engine& engine, const std::string& objectName);
std::optional<Point> guiButtonCentre(Engine& engine, const std::string& textOrTexture);

// Some GUI label, GUI button text or retained-UI text of the last repaint matches
// (regex_search: the pattern may match part of the text).
bool anyTextMatches(Engine& engine, const std::regex& re);

// [{"kind", "rect": [x, y, w, h], "texture", "text"}, ...] in draw order.
OrderedJson guiDrawList(Engine& engine);
// [{"object", "rect": [x, y, w, h], "text"}, ...] for the visible elements.
OrderedJson uiElements(Engine& engine);

}  // namespace kr::app::bridge
