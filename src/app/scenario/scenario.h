#pragma once
// A scenario file, read and checked: the set-up and the steps, each with its index in
// the file's "steps" array (the index error messages name).
//
// The file, in short (pixels are screen pixels with the origin top-left):
//   {"seed": 1, "screen": [1280, 720], "language": "en" | "zh",
//    "store": {"cash": 40, "bikeMesh": "red"},      written to the empty store first
//    "scene": "endlessMode",                          default: the start-up scene
//    "hash": "16 hex digits",                         a recording's final state hash (--replay checks it)
//    "start": {"random": "16 hex digits", "clock": {"scale": 1, "time": T, "fixed": T, "load": T,
//              "accumulator": A, "frames": N}, "classes": {"Class.field": v, ..}}
//                                                     a recording of a run taken from a running game:
//                                                     the generator, clock and class-wide values
//                                                     its scene loaded with (default: a fresh game's)
//    "steps": [
//      {"frames": N}
//      {"touch": {"id": 0, "phase": "began"|"moved"|"stationary"|"ended"|"cancelled", "x": X, "y": Y}}
//      {"tap": {"x": X, "y": Y, "frames": 2}}  {"tap": {"ui": "OBJECT"}}  {"tap": {"gui": "TEXT or TEXTURE"}}
//      {"hold": {"x": X, "y": Y, "frames": K}}
//      {"tilt": [x, y, z]}                            from now on
//      {"key": "back"}                                also "space", "escape", arrows, "return",
//                                                     "gamepad a" (any pad button), letters, digits
//      {"key": "j", "hold": K}                        held for K frames (default 1) while the
//                                                     steps after it run
//      {"call": {"object": "NAME", "component": "Class", "action": "Method", "args": [..]}}
//                                                     no "object": the one live Class component
//      {"set": {"Class.field": v, "object:NAME/Class.field": v, "object:NAME.position": [x, y, z],
//               "component:Class.field": v}}        the one live Class component's field
//      {"store": {"key": v}, "flush": true}
//      {"until": {"scene": "NAME"} | {"value": {"Class.field": v, ..}} | {"label": "REGEX"}
//                | {"store": {"key": v}} | {"shown": {"OBJECT": true|false, ..}}, "max_frames": N}
//                                                     shown: whether a retained-UI element on the
//                                                     object is on screen (as a tap "ui" finds it)
//      {"dump": ["scene", "store", "gui", "ui", "time", "Class.field", "object:NAME/Class.field",
//                "object:NAME.position", "component:Class.field"]}
//      {"repeat": [steps], "until": CONDITION, "max_frames": N}
//                                                     the steps again and again, until the
//                                                     condition (as in until) holds before a pass
//      {"repeat": [steps], "times": N}                the steps N times over
//
// Numbers in values (set, until, call args) lie in the int range; the store's keys and
// texts within the store's bounds (store_value.h). A component: path or an object-less
// call needs exactly one live component of its class: none or several fail the step
// (a dump reads null when there is none).
//      {"screenshot": "FILE.png"}
//    ]}
#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "app/scenario/field_path.h"
#include "platform/core/class_registry.h"
#include "platform/input/touch.h"
#include "platform/math/vec.h"
#include "platform/store/store_value.h"
#include "platform/time/clock.h"

namespace kr::app {

// A file's touch phase is the input model's own; files spell it "began", "moved", ...
using ScenarioPhase = TouchPhase;

struct FramesStep {
    int count = 0;
};
// Screen pixels, origin top-left, as the file gives them. Doubles, so that a recorded
// fractional position converts back to the very float the input model saw.
struct TouchStep {
    int id = 0;
    ScenarioPhase phase = ScenarioPhase::Began;
    double x = 0, y = 0;
};
struct TapStep {
    enum class Target { Point, Ui, Gui };
    Target target = Target::Point;
    double x = 0, y = 0;  // Point
    std::string name;     // Ui: object name; Gui: button text or background texture name
    int frames = 2;       // frames the finger is down; it lifts in the frame after
};
struct HoldStep {
    double x = 0, y = 0;
    int frames = 1;
};
struct TiltStep {
    Vec3 tilt;
};
// "back", "space", "escape", arrows, "return", "gamepad ...", "a".."z", "0".."9". Down
// before the next frame, up after `hold` frames (the steps that follow run meanwhile).
struct KeyStep {
    std::string key;
    int hold = 1;
};
// A command of the binding table issued for the next frame, whatever keys it has (what
// the window's return into focus does: "Pause").
struct CommandStep {
    std::string command;
};
// `object` empty: the one live `component`, found when the step runs.
struct CallStep {
    std::string object, component, action;
    std::vector<Value> args;
};
struct SetStep {
    std::vector<std::pair<FieldPath, Value>> writes;
};
struct StoreStep {
    StoreEntries values;
    bool flush = false;
};

struct Condition {
    enum class Kind { Scene, Value, Label, Store, Shown };
    Kind kind = Kind::Scene;
    std::string scene;                                // Scene
    std::vector<std::pair<FieldPath, Value>> values;  // Value: all must be equal
    std::string pattern;                              // Label, as written
    std::shared_ptr<const std::regex> regex;          // Label
    StoreEntries store;                               // Store: all must be equal
    std::vector<std::pair<std::string, bool>> shown;  // Shown: object name, on screen or not
};
struct UntilStep {
    Condition cond;
    int maxFrames = 0;
};

struct Step;
// With a condition, it is looked at before each pass, never inside one: a pass runs
// whole. The step fails (as an until does) when a pass would start after max_frames
// frames of it. Its steps are any but another repeat.
struct RepeatStep {
    std::shared_ptr<const std::vector<Step>> steps;
    int times = 0;      // > 0: this many passes, no condition
    Condition cond;     // times == 0
    int maxFrames = 0;  // times == 0
};

struct DumpItem {
    enum class Kind { Scene, Store, Gui, Ui, Time, Field };
    Kind kind = Kind::Scene;
    std::string key;  // the item as written: the key of its value in the output line
    FieldPath path;   // Field
};
struct DumpStep {
    std::vector<DumpItem> items;
};
struct ScreenshotStep {
    std::string file;
};

using StepBody = std::variant<FramesStep, TouchStep, TapStep, HoldStep, TiltStep, KeyStep, CommandStep, CallStep,
                              SetStep, StoreStep, UntilStep, DumpStep, ScreenshotStep, RepeatStep>;

struct Step {
    size_t index = 0;
    StepBody body;
};

// Where a recording taken from a running game begins: what the game carried into the
// scene's load (a fresh game starts from nothing of it).
struct StartState {
    uint64_t random = 0;
    Clock::State clock;  // levelLoadTime: the value the live load left
    // "Class.field" by name. An object reference is its object's name; one whose object a
    // fresh game lacks was gone in the live game too once its scene unloaded, and is skipped.
    std::vector<std::pair<std::string, Value>> classWide;
};

struct Scenario {
    uint64_t seed = 1;
    int width = 1280, height = 720;
    std::string language = "en";
    StoreEntries store;
    std::string scene;  // empty: the start-up scene
    std::string hash;   // the state hash the recorded session ended with; empty: none recorded
    std::optional<StartState> start;
    std::vector<Step> steps;
};

}  // namespace kr::app
