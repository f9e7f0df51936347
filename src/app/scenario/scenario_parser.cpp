#include "app/scenario/scenario_parser.h"

#include "platform/input/binding_table.h"
#include "platform/input/key_names.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/store/store_format.h"

namespace kr::app {

using nlohmann::json;

// Indexes count from 0, as in the file's array: a fault in the fourth step reads "step 3: ...". A
// fault outside the steps carries kNoStep and gets the "scenario file: " prefix instead.
std::string ScenarioError::message() const {
    return (step == kNoStep ? std::string("scenario file: ") : "step " + std::to_string(step) + ": ") + what;
}

// The JSON spelling picks the type: 1 gives an int, 1.0 a float, and an array of three numbers a
// Vec3. Null, objects and other arrays are refused. On refusal the result is empty and `why`,
// which may be null, receives the reason without saying where the value stood; callers put that in
// front.
std::optional<Value> valueFromJson(const json& j, std::string* why) {
    auto refuse = [&](std::string w) -> std::optional<Value> {
        if (why) *why = std::move(w);
        return std::nullopt;
    };
    const std::string range = " is out of range (numbers go from " + std::to_string(std::numeric_limits<int>::min()) +
                              " to " + std::to_string(std::numeric_limits<int>::max()) + ")";
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_number_integer()) {
        // The library keeps non-negative integers as unsigned, so those are compared as uint64_t:
        // read as int64_t, a number above its range would turn negative and could pass. 3000000000
        // is refused here because it exceeds 2147483647.
        if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                   : (j.get<int64_t>() < std::numeric_limits<int>::min() ||
                                      j.get<int64_t>() > std::numeric_limits<int>::max()))
            return refuse(j.dump() + range);
        return Value(static_cast<int>(j.get<int64_t>()));
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Checked in double before any conversion: a float beyond the int range has no
        // int, and casting it to one is undefined behaviour.
        if (!std::isfinite(d) || d < double(std::numeric_limits<int>::min()) ||
            d > double(std::numeric_limits<int>::max()))
            return refuse(j.dump() + range);
        return Value(static_cast<float>(d));
    }
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number()) {
        for (const json& c : j) {
            double d = c.get<double>();
            // Compared in double against the largest float, so that the narrowing to float below
            // can't meet a value too big for it.
            if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
                return refuse(c.dump() + " is out of range for a coordinate");
        }
        return Value(Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
    }
    return refuse("value must be a number, true/false, a string or [x, y, z]");
}

namespace {

// Thrown only inside this file, to leave a deeply nested check with its message.
struct Bad {
    std::string what;
};

// Being noreturn, it lets a function with a result end in a fail() call, as step() does for an
// unknown verb.
[[noreturn]] void fail(std::string what) { throw Bad{std::move(what)}; }

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// The result points into the parsed document, so it is good for as long as the document lives.
// Required fields come through here; optional ones are tested with contains() first, because the
// library's const operator[] must not be given a missing key.
const json& need(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) fail(where + ": missing " + quote(key));
    return *it;
}

// Makes a misspelt optional field an error instead of a silently used default: {"x": 5, "y": 5,
// "frame": 9} in a tap stops here rather than tapping for 2 frames.
void onlyKeys(const json& obj, std::initializer_list<const char*> allowed, const std::string& where) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) fail(where + ": unknown field " + quote(it.key()));
    }
}

int intIn(const json& j, const std::string& what, int lo, int hi) {
    bool isInt = j.is_number_integer() && !(j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(hi));
    if (!isInt || j.get<int64_t>() < lo || j.get<int64_t>() > hi) {
        std::string range = hi == std::numeric_limits<int>::max()
                                ? " >= " + std::to_string(lo)
                                : " in " + std::to_string(lo) + ".." + std::to_string(hi);
        fail(what + " must be an integer" + range);
    }
    return static_cast<int>(j.get<int64_t>());
}

double number(const json& j, const std::string& what) {
    if (!j.is_number() || !std::isfinite(j.get<double>())) fail(what + " must be a number");
    return j.get<double>();
}

// Returns a reference to the string inside the document, not a copy; callers that keep the text
// copy it into their step.
const std::string& text(const json& j, const std::string& what) {
    if (!j.is_string()) fail(what + " must be a string");
    return j.get_ref<const std::string&>();
}

const json& object(const json& j, const std::string& what) {
    if (!j.is_object()) fail(what + " must be an object");
    return j;
}

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Declared ahead because Parser::repeat adds up the frames of its inner steps with it.
int64_t stepFrames(const StepBody& body);

struct Parser {
    Scenario s;

    void point(const json& o, const std::string& verb, double& x, double& y) {
        x = number(need(o, "x", verb), verb + " \"x\"");
        y = number(need(o, "y", verb), verb + " \"y\"");
        // Both edges count as on the screen: at 1280x720, x = 1280 passes and x = 1280.5 fails.
        // The size is the one in `s`, so a header read later would leave the default size in force
        // here.
        if (x < 0 || x > s.width || y < 0 || y > s.height)
            fail(verb + " at (" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ") is off the " +
                 std::to_string(s.width) + "x" + std::to_string(s.height) + " screen");
    }

    // Shared by the header's store, the store step and the until condition. An empty object is
    // accepted and gives no entries; a caller that needs at least one checks for itself.
    StoreEntries storeValues(const json& j, const std::string& what) {
        object(j, what);
        StoreEntries out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const json& v = it.value();
            std::string where = what + " key " + quote(it.key());
            if (it.key().empty()) fail(what + ": empty key");
            using namespace store_limits;
            // Limits are in bytes, not characters, so a three-byte UTF-8 character counts as
            // three. This message and the next leave the key's text out, as it may be very long or
            // not valid text.
            if (it.key().size() > kMaxKeyBytes)
                fail(what + ": a key is " + std::to_string(it.key().size()) + " bytes long (the store takes at most " +
                     std::to_string(kMaxKeyBytes) + ")");
            if (!store_format::validUtf8(it.key())) fail(what + ": a key is not valid UTF-8 text");
            if (v.is_string()) {
                const std::string& text = v.get_ref<const std::string&>();
                if (text.size() > kMaxValueBytes)
                    fail(where + " holds " + std::to_string(text.size()) + " bytes of text (the store takes at most " +
                         std::to_string(kMaxValueBytes) + ")");
                if (!store_format::validUtf8(text)) fail(where + " is not valid UTF-8 text");
                out[it.key()] = text;
            } else if (v.is_number_integer()) {
                // Integers take the full 32-bit range, negatives included. A number such as 40.0
                // is stored as a float by the library and so falls to the refusal below.
                out[it.key()] = int32_t(intIn(v, where, std::numeric_limits<int>::min(), kMaxInt));
            } else {
                fail(where + " must be an integer or a string");
            }
        }
        return out;
    }

    // Serves both the set step and the until "value" condition. The pairs come out in the sorted
    // key order of the JSON object, not in the order the file lists them, so don't count on file
    // order between two writes of one step.
    std::vector<std::pair<FieldPath, Value>> fieldValues(const json& j, const std::string& what) {
        object(j, what);
        if (j.empty()) fail(what + " names no field");
        std::vector<std::pair<FieldPath, Value>> out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            FieldPathResult p = parseFieldPath(it.key());
            if (!p.path) fail(what + ": " + p.error);
            std::string why;
            auto v = valueFromJson(it.value(), &why);
            if (!v) fail(what + " " + quote(it.key()) + ": " + why);
            out.emplace_back(*p.path, *v);
        }
        return out;
    }

    StepBody touch(const json& o) {
        object(o, "touch");
        onlyKeys(o, {"id", "phase", "x", "y"}, "touch");
        TouchStep t;
        // Up to 999: older recordings also hold the touches that key bindings synthesise
        // on on-screen controls, whose finger ids start at 100.
        if (o.contains("id")) t.id = intIn(o["id"], "touch \"id\"", 0, 999);
        const std::string& ph = text(need(o, "phase", "touch"), "touch \"phase\"");
        static const std::pair<const char*, ScenarioPhase> phases[] = {{"began", ScenarioPhase::Began},
                                                                       {"moved", ScenarioPhase::Moved},
                                                                       {"stationary", ScenarioPhase::Stationary},
                                                                       {"ended", ScenarioPhase::Ended},
                                                                       {"cancelled", ScenarioPhase::Cancelled}};
        bool found = false;
        for (auto& [name, p] : phases)
            if (ph == name) t.phase = p, found = true;
        if (!found) fail("touch \"phase\" " + quote(ph) + " is not one of began, moved, stationary, ended, cancelled");
        point(o, "touch", t.x, t.y);
        return t;
    }

    StepBody tap(const json& o) {
        object(o, "tap");
        onlyKeys(o, {"x", "y", "ui", "gui", "frames"}, "tap");
        TapStep t;
        // x and y count as one form, present if either is. {"x": 5, "ui": "A"} counts 2 and is
        // refused here; {"x": 5} counts 1 and is refused later, by point(), for its missing y.
        int forms = int(o.contains("x") || o.contains("y")) + int(o.contains("ui")) + int(o.contains("gui"));
        if (forms != 1) fail("tap needs exactly one of {x, y}, \"ui\" or \"gui\"");
        if (o.contains("ui")) {
            t.target = TapStep::Target::Ui;
            t.name = text(o["ui"], "tap \"ui\"");
        } else if (o.contains("gui")) {
            t.target = TapStep::Target::Gui;
            t.name = text(o["gui"], "tap \"gui\"");
        } else {
            point(o, "tap", t.x, t.y);
        }
        // At least one frame, so that the finger's going down and its lifting fall in different
        // frames.
        if (o.contains("frames")) t.frames = intIn(o["frames"], "tap \"frames\"", 1, kMaxInt);
        return t;
    }

    StepBody hold(const json& o) {
        object(o, "hold");
        onlyKeys(o, {"x", "y", "frames"}, "hold");
        HoldStep h;
        point(o, "hold", h.x, h.y);
        // Required here, unlike a tap's "frames", which has a default.
        h.frames = intIn(need(o, "frames", "hold"), "hold \"frames\"", 1, kMaxInt);
        return h;
    }

    StepBody tilt(const json& j) {
        if (!j.is_array() || j.size() != 3) fail("tilt must be [x, y, z]");
        return TiltStep{
            Vec3(float(number(j[0], "tilt x")), float(number(j[1], "tilt y")), float(number(j[2], "tilt z")))};
    }

    StepBody key(const json& o) {
        const std::string& written = text(o["key"], "key");
        std::string k = scenarioKeyName(written);
        if (k.empty())
            fail("key " + quote(written) +
                 " is not a key name (a letter, a digit, \"space\", \"escape\", an arrow, \"return\", \"left shift\", "
                 "\"f3\", a gamepad button, ...: see src/platform/input/key_names.cpp)");
        KeyStep step{k};
        // Bounded like a whole run: a key cannot be held longer than a file may run.
        if (o.contains("hold"))
            step.hold =
                intIn(o["hold"], "key \"hold\" (frames the key is held)", 1, static_cast<int>(kMaxScenarioFrames));
        return step;
    }

    // Class, action and argument count are checked while the file is read, so a misspelt name
    // stops the file before a frame runs. The class must therefore be in ClassRegistry before
    // parseScenario is called. Whether the object exists is not looked at here.
    StepBody call(const json& o) {
        object(o, "call");
        onlyKeys(o, {"object", "component", "action", "args"}, "call");
        CallStep c;
        // No "object": the one live component of the class, found when the step runs.
        if (o.contains("object")) {
            c.object = text(o["object"], "call \"object\"");
            if (c.object.empty()) fail("call \"object\" must name an object (leave it out for the one live component)");
        }
        c.component = text(need(o, "component", "call"), "call \"component\"");
        c.action = text(need(o, "action", "call"), "call \"action\"");
        const ClassInfo* info = ClassRegistry::instance().find(c.component);
        if (!info) fail("call: unknown class " + quote(c.component));
        const ActionInfo* a = info->findAction(c.action);
        if (!a) fail("call: class " + quote(c.component) + " has no public action " + quote(c.action));
        if (o.contains("args")) {
            const json& args = o["args"];
            if (!args.is_array()) fail("call \"args\" must be an array");
            for (size_t i = 0; i < args.size(); ++i) {
                std::string why;
                auto val = valueFromJson(args[i], &why);
                // Arguments are numbered from 1 in this message, whereas steps are numbered from
                // 0.
                if (!val) fail("call \"args\" " + std::to_string(i + 1) + ": " + why);
                c.args.push_back(*val);
            }
        }
        // Compares the count alone; the types of the arguments are not matched against the action
        // here. With "args" left out the count is 0, which suits an action that takes none.
        if (c.args.size() != a->arity)
            fail("call: " + c.component + "." + c.action + " takes " + std::to_string(a->arity) + " argument(s), got " +
                 std::to_string(c.args.size()));
        return c;
    }

    // Used by both until and repeat, so a fault in a repeat's condition also speaks of "until".
    Condition condition(const json& o) {
        object(o, "until condition");
        if (o.size() != 1)
            fail("until condition must have exactly one of \"scene\", \"value\", \"label\", \"store\", \"shown\"");
        Condition c;
        auto it = o.begin();
        if (it.key() == "scene") {
            c.kind = Condition::Kind::Scene;
            c.scene = text(*it, "until \"scene\"");
        } else if (it.key() == "value") {
            c.kind = Condition::Kind::Value;
            c.values = fieldValues(*it, "until \"value\"");
        } else if (it.key() == "label") {
            c.kind = Condition::Kind::Label;
            c.pattern = text(*it, "until \"label\"");
            try {
                // Compiled once, here, so a bad pattern is reported with its step instead of
                // failing mid-run. Copies of the condition share the one compiled regex through
                // the pointer. The library reports a bad pattern by throwing regex_error, which
                // has to become Bad: parseScenario catches nothing else.
                c.regex = std::make_shared<const std::regex>(c.pattern, std::regex::ECMAScript);
            } catch (const std::regex_error& e) {
                fail("until \"label\" " + quote(c.pattern) + " is not a valid regular expression");
            }
        } else if (it.key() == "store") {
            c.kind = Condition::Kind::Store;
            c.store = storeValues(*it, "until \"store\"");
            // The condition asks for all entries to be equal, and an empty list would meet that at
            // once, so the until would wait for nothing. The empty "shown" below is refused for
            // the same reason.
            if (c.store.empty()) fail("until \"store\" names no key");
        } else if (it.key() == "shown") {
            c.kind = Condition::Kind::Shown;
            object(*it, "until \"shown\"");
            if (it->empty()) fail("until \"shown\" names no object");
            for (auto e = it->begin(); e != it->end(); ++e) {
                if (e.key().empty()) fail("until \"shown\": empty object name");
                if (!e->is_boolean()) fail("until \"shown\" " + quote(e.key()) + " must be true or false");
                c.shown.emplace_back(e.key(), e->get<bool>());
            }
        } else {
            fail("unknown until condition " + quote(it.key()));
        }
        return c;
    }

    StepBody dump(const json& j) {
        if (!j.is_array() || j.empty()) fail("dump must be a non-empty array of item names");
        DumpStep d;
        std::set<std::string> seen;
        for (auto& e : j) {
            DumpItem item;
            item.key = text(e, "dump item");
            if (item.key == "frame" || !seen.insert(item.key).second)
                fail("dump item " + quote(item.key) + " repeated");
            if (item.key == "scene")
                item.kind = DumpItem::Kind::Scene;
            else if (item.key == "store")
                item.kind = DumpItem::Kind::Store;
            else if (item.key == "gui")
                item.kind = DumpItem::Kind::Gui;
            else if (item.key == "ui")
                item.kind = DumpItem::Kind::Ui;
            else if (item.key == "time")
                item.kind = DumpItem::Kind::Time;
            else {
                FieldPathResult p = parseFieldPath(item.key);
                if (!p.path) fail("dump: " + p.error);
                item.kind = DumpItem::Kind::Field;
                item.path = *p.path;
            }
            d.items.push_back(std::move(item));
        }
        return d;
    }

    StepBody repeat(const json& o) {
        onlyKeys(o, {"repeat", "until", "max_frames", "times"}, "repeat step");
        const json& body = o["repeat"];
        if (!body.is_array() || body.empty()) fail("repeat must be a non-empty array of steps");
        auto steps = std::make_shared<std::vector<Step>>();
        int64_t pass = 0;
        for (size_t k = 0; k < body.size(); ++k) {
            const json& e = body[k];
            if (e.is_object() && e.contains("repeat"))
                fail("repeat: its step " + std::to_string(k) + " repeats too; a repeat cannot hold another");
            try {
                steps->push_back({k, step(e)});
            } catch (const Bad& b) {
                fail("repeat: its step " + std::to_string(k) + ": " + b.what);
            }
            pass += stepFrames(steps->back().body);
        }
        // A pass that runs no frame could never change what the condition looks at.
        if (pass == 0 && !o.contains("times"))
            fail("repeat: its steps run no frame, so its condition could never change");
        if (pass > kMaxScenarioFrames) fail("repeat: one pass runs " + std::to_string(pass) + " frames");
        RepeatStep r;
        r.steps = std::move(steps);
        if (o.contains("times")) {
            if (o.contains("until") || o.contains("max_frames"))
                fail("repeat takes either \"times\" or \"until\" with \"max_frames\", not both");
            // Bounded like frames: a pass of steps that run no frame still takes time and output.
            r.times = intIn(o["times"], "repeat \"times\"", 1, static_cast<int>(kMaxScenarioFrames));
            return r;
        }
        r.cond = condition(need(o, "until", "repeat"));
        r.maxFrames = intIn(need(o, "max_frames", "repeat"), "repeat \"max_frames\"", 1, kMaxInt);
        return r;
    }

    StepBody step(const json& o) {
        if (!o.is_object()) fail("a step must be an object");
        if (o.contains("store")) {
            onlyKeys(o, {"store", "flush"}, "store step");
            StoreStep st;
            st.values = storeValues(o["store"], "store");
            if (o.contains("flush")) {
                if (!o["flush"].is_boolean()) fail("store \"flush\" must be true or false");
                st.flush = o["flush"].get<bool>();
            }
            return st;
        }
        if (o.contains("repeat")) return repeat(o);
        if (o.contains("key")) {
            onlyKeys(o, {"key", "hold"}, "key step");
            return key(o);
        }
        if (o.contains("until")) {
            onlyKeys(o, {"until", "max_frames"}, "until step");
            UntilStep u;
            u.cond = condition(o["until"]);
            u.maxFrames = intIn(need(o, "max_frames", "until"), "until \"max_frames\"", 1, kMaxInt);
            return u;
        }
        if (o.size() != 1) fail("a step must have exactly one verb");
        auto it = o.begin();
        const std::string& verb = it.key();
        const json& v = *it;
        if (verb == "frames") return FramesStep{intIn(v, "frames", 0, kMaxInt)};
        if (verb == "touch") return touch(v);
        if (verb == "tap") return tap(v);
        if (verb == "hold") return hold(v);
        if (verb == "tilt") return tilt(v);
        if (verb == "call") return call(v);
        if (verb == "command") {
            const std::string& c = text(v, "command");
            const BindingAction* a = findBindingAction(c);
            if (!a || a->control)
                fail("command " + quote(c) + " is not a command of the key bindings (\"Pause\", ...)");
            return CommandStep{c};
        }
        if (verb == "set") return SetStep{fieldValues(v, "set")};
        if (verb == "dump") return dump(v);
        if (verb == "screenshot") {
            const std::string& f = text(v, "screenshot");
            if (f.empty()) fail("screenshot needs a file name");
            return ScreenshotStep{f};
        }
        fail("unknown verb " + quote(verb));
    }

    void header(const json& root) {
        onlyKeys(root, {"seed", "screen", "language", "store", "scene", "hash", "start", "steps"}, "scenario");
        if (root.contains("seed")) {
            const json& j = root["seed"];
            if (!j.is_number_integer() || (!j.is_number_unsigned() && j.get<int64_t>() < 0))
                fail("\"seed\" must be a non-negative integer");
            s.seed = j.get<uint64_t>();
        }
        if (root.contains("screen")) {
            const json& j = root["screen"];
            if (!j.is_array() || j.size() != 2) fail("\"screen\" must be [width, height]");
            s.width = intIn(j[0], "\"screen\" width", 160, 16384);
            s.height = intIn(j[1], "\"screen\" height", 120, 16384);
        }
        if (root.contains("language")) {
            s.language = text(root["language"], "\"language\"");
            if (s.language != "en" && s.language != "zh") fail("\"language\" must be \"en\" or \"zh\"");
        }
        if (root.contains("store")) s.store = storeValues(root["store"], "\"store\"");
        if (root.contains("scene")) {
            s.scene = text(root["scene"], "\"scene\"");
            if (s.scene.empty()) fail("\"scene\" must name a scene");
        }
        if (root.contains("hash")) {
            s.hash = text(root["hash"], "\"hash\"");
            bool hex = s.hash.size() == 16;
            for (char c : s.hash) hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
            if (!hex) fail("\"hash\" must be 16 lowercase hex digits (a state hash), got \"" + s.hash + "\"");
        }
        if (root.contains("start")) s.start = startState(root["start"]);
        if (root.contains("steps") && !root["steps"].is_array()) fail("\"steps\" must be an array");
    }

    static bool isHex16(const std::string& h) {
        bool hex = h.size() == 16;
        for (char c : h) hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        return hex;
    }

    StartState startState(const json& j) {
        object(j, "\"start\"");
        onlyKeys(j, {"random", "clock", "classes"}, "\"start\"");
        StartState st;
        const std::string& r = text(need(j, "random", "\"start\""), "\"start\" \"random\"");
        if (!isHex16(r)) fail("\"start\" \"random\" must be 16 lowercase hex digits");
        st.random = std::stoull(r, nullptr, 16);
        const json& c = object(need(j, "clock", "\"start\""), "\"start\" \"clock\"");
        onlyKeys(c, {"scale", "time", "fixed", "load", "accumulator", "frames"}, "\"start\" \"clock\"");
        auto seconds = [&](const char* key) {
            double d = number(need(c, key, "\"start\" \"clock\""), std::string("\"start\" clock \"") + key + "\"");
            if (!std::isfinite(d) || d < 0) fail(std::string("\"start\" clock \"") + key + "\" must be a time >= 0");
            return d;
        };
        st.clock.timeScale = float(seconds("scale"));
        st.clock.time = seconds("time");
        st.clock.fixedTime = seconds("fixed");
        st.clock.levelLoadTime = seconds("load");
        st.clock.accumulator = seconds("accumulator");
        const json& frames = need(c, "frames", "\"start\" \"clock\"");
        if (!frames.is_number_integer() || frames.get<int64_t>() < 0)
            fail("\"start\" clock \"frames\" must be a count");
        st.clock.frameCount = frames.get<int64_t>();
        if (j.contains("classes")) {
            const json& cl = object(j["classes"], "\"start\" \"classes\"");
            for (auto it = cl.begin(); it != cl.end(); ++it) {
                std::string why;
                auto v = valueFromJson(it.value(), &why);
                if (!v) fail("\"start\" class-wide value " + quote(it.key()) + ": " + why);
                st.classWide.emplace_back(it.key(), *v);
            }
        }
        return st;
    }
};

// The most frames a step can run (a tap's and a hold's lift frame included; a repeat's
// last pass may start just before its limit).
int64_t stepFrames(const StepBody& body) {
    if (auto* r = std::get_if<RepeatStep>(&body)) {
        int64_t pass = 0;
        for (const Step& st : *r->steps) pass += stepFrames(st.body);
        // Three passes of 30 frames give 90. With max_frames 100 instead, the last pass may start
        // after 99 frames and then runs whole: 99 + 30 = 129.
        return r->times > 0 ? int64_t(r->times) * pass : int64_t(r->maxFrames) - 1 + pass;
    }
    if (auto* f = std::get_if<FramesStep>(&body)) return f->count;
    if (auto* t = std::get_if<TapStep>(&body)) return int64_t(t->frames) + 1;
    if (auto* h = std::get_if<HoldStep>(&body)) return int64_t(h->frames) + 1;
    // The worst case, in which the condition doesn't hold before the limit.
    if (auto* u = std::get_if<UntilStep>(&body)) return u->maxFrames;
    if (std::holds_alternative<ScreenshotStep>(body)) return 1;  // a renderer may run one to draw
    // The other steps run no frame of their own. That includes a key with "hold": its frames are
    // those of the steps after it, which are counted there.
    return 0;
}

}  // namespace

// Gives the spelling a KeyStep stores, or an empty string when the name is no key, which the
// parser reports. A single letter or digit is lowercased ("J" gives "j"); the names in the list
// are matched exactly and returned as written, so "back" stays "back" here.
std::string scenarioKeyName(const std::string& name) {
    std::string k = name;
    // The cast matters: isalnum and tolower are undefined for negative values, which a plain char
    // holding a non-ASCII byte can have.
    bool single = k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0]));
    if (single) k[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(k[0])));
    // The menu keys too: arrows, Return and the gamepad's buttons move and press the focus.
    static const std::set<std::string> named = {"back", "space", "escape", "left", "right", "up", "down", "return"};
    if (single || named.count(k)) return k;
    // Any other key the input model knows (pad buttons, shift, tab, F-keys): a player may
    // bind a game action to it, so a recording must be able to press it.
    return keys::canonical(k);
}

ParsedScenario parseScenario(const std::string& fileText) {
    ParsedScenario out;
    if (fileText.size() > kMaxScenarioBytes) {
        out.error.what = "the file is " + std::to_string(fileText.size()) +
                         " bytes; a scenario file may have at most " + std::to_string(kMaxScenarioBytes) + " (" +
                         std::to_string(kMaxScenarioBytes >> 20) + " MiB)";
        return out;
    }
    json root = json::parse(fileText, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        out.error.what = "not valid JSON";
        return out;
    }
    if (!root.is_object()) {
        out.error.what = "must be a JSON object";
        return out;
    }
    Parser p;
    try {
        p.header(root);
    } catch (const Bad& b) {
        out.error.what = b.what;
        return out;
    }
    if (root.contains("steps")) {
        const json& steps = root["steps"];
        int64_t frames = 0;
        for (size_t i = 0; i < steps.size(); ++i) {
            try {
                p.s.steps.push_back({i, p.step(steps[i])});
                frames += stepFrames(p.s.steps.back().body);
                if (frames > kMaxScenarioFrames)
                    fail("the steps so far run up to " + std::to_string(frames) + " frames; a run may have at most " +
                         std::to_string(kMaxScenarioFrames) + " (about " +
                         std::to_string(kMaxScenarioFrames / 60 / 3600) + " hours of game time)");
            } catch (const Bad& b) {
                out.error.step = i;
                out.error.what = b.what;
                return out;
            }
        }
    }
    out.scenario = std::move(p.s);
    return out;
}

std::optional<ScenarioError> checkScenes(const Scenario& s, const std::function<bool(const std::string&)>& known) {
    if (!s.scene.empty() && !known(s.scene))
        return ScenarioError{ScenarioError::kNoStep, "unknown scene \"" + s.scene + "\""};
    auto unknown = [&](const Condition& c) { return c.kind == Condition::Kind::Scene && !known(c.scene); };
    for (const Step& st : s.steps) {
        auto* u = std::get_if<UntilStep>(&st.body);
        if (u && unknown(u->cond)) return ScenarioError{st.index, "until: unknown scene \"" + u->cond.scene + "\""};
        auto* r = std::get_if<RepeatStep>(&st.body);
        if (!r) continue;
        if (r->times == 0 && unknown(r->cond))
            return ScenarioError{st.index, "repeat until: unknown scene \"" + r->cond.scene + "\""};
        for (const Step& in : *r->steps)
            if (auto* iu = std::get_if<UntilStep>(&in.body); iu && unknown(iu->cond))
                return ScenarioError{st.index, "repeat: its step " + std::to_string(in.index) +
                                                   ": until: unknown scene \"" + iu->cond.scene + "\""};
    }
    return std::nullopt;
}

}  // namespace kr::app
