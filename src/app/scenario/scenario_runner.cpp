#include "app/scenario/scenario_runner.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "app/scenario/json_text.h"
#include "app/scenario/platform_bridge.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario/state_hash.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"

namespace kr::app {

namespace {

// A step that cannot go on; carries the exit code.
struct StepFailure {
    int code;
    std::string what;
};

OrderedJson toJson(const Value& v) {
    struct V {
        OrderedJson operator()(std::monostate) const { return nullptr; }
        OrderedJson operator()(bool b) const { return b; }
        OrderedJson operator()(int i) const { return i; }
        OrderedJson operator()(float f) const { return static_cast<double>(f); }
        OrderedJson operator()(const std::string& s) const { return s; }
        OrderedJson operator()(Vec3 p) const { return OrderedJson::array({double(p.x), double(p.y), double(p.z)}); }
    };
    return std::visit(V{}, v);
}

OrderedJson toJson(const StoreValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    return std::get<std::string>(v);
}

// Numbers compare by value whether the file or the field holds an int or a float;
// vectors with the game's approximate equality; everything else exactly.
bool sameValue(const Value& field, const Value& wanted) {
    auto num = [](const Value& v, double& out) {
        if (auto* i = std::get_if<int>(&v)) return out = *i, true;
        if (auto* f = std::get_if<float>(&v)) return out = *f, true;
        return false;
    };
    double a = 0, b = 0;
    if (num(field, a) && num(wanted, b)) return a == b;
    return field == wanted;
}

class Runner {
public:
    Runner(Engine& engine, const Scenario& s, std::ostream& out, ScreenshotFn screenshot)
        : engine_(engine), s_(s), out_(out), screenshot_(std::move(screenshot)) {}

    // Returns the exit code; the error line is written by the caller.
    int run(std::string& error) {
        try {
            for (const Step& st : s_.steps) {
                index_ = st.index;
                std::visit([this](const auto& body) { exec(body); }, st.body);
            }
        } catch (const StepFailure& f) {
            error = "step " + std::to_string(index_) + ": " + f.what;
            return f.code;
        } catch (const std::exception& e) {
            error = "step " + std::to_string(index_) + ": the game failed: " + e.what();
            return kScenarioFailed;
        }
        OrderedJson done;
        done["done"] = true;
        done["frames"] = frames_;
        done["scene"] = engine_.scenes().activeName();
        done["hash"] = stateHash(engine_);
        line(done);
        return kScenarioOk;
    }

private:
    [[noreturn]] static void failStep(std::string what, int code = kScenarioFailed) { throw StepFailure{code, std::move(what)}; }

    void line(const OrderedJson& j) { out_ << toJsonText(j) << '\n' << std::flush; }

    void frame() {
        engine_.runFrame();
        ++frames_;
        releaseKeys();
    }

    void releaseKeys() {
        for (const std::string& k : keysDown_) bridge::releaseKey(engine_, k);
        keysDown_.clear();
    }

    ProgressStore& store() {
        ProgressStore* st = engine_.findModule<ProgressStore>();
        if (!st) failStep("the game has no progress store");
        return *st;
    }

    // A finger down at (x, y) for `frames` frames, lifted in the frame after. It is a
    // finger the file's own touch steps do not hold down, so that a tap during a held
    // touch is a second finger, not a jump of the first.
    void press(double x, double y, int frames) {
        int id = 0;
        while (fingersDown_.count(id)) ++id;
        for (int i = 0; i < frames; ++i) {
            bridge::queueTouch(engine_, id, i == 0 ? ScenarioPhase::Began : ScenarioPhase::Stationary, x, y);
            frame();
        }
        bridge::queueTouch(engine_, id, ScenarioPhase::Ended, x, y);
        frame();
    }

    void exec(const FramesStep& f) {
        for (int i = 0; i < f.count; ++i) frame();
    }
    void exec(const TouchStep& t) {
        bridge::queueTouch(engine_, t.id, t.phase, t.x, t.y);
        if (t.phase == ScenarioPhase::Ended || t.phase == ScenarioPhase::Cancelled)
            fingersDown_.erase(t.id);
        else
            fingersDown_.insert(t.id);
    }
    void exec(const TapStep& t) {
        bridge::Point at{t.x, t.y};
        if (t.target == TapStep::Target::Ui) {
            auto c = bridge::uiElementCentre(engine_, t.name);
            if (!c) failStep("tap: no visible retained-UI element on an object named \"" + t.name + "\"");
            at = *c;
        } else if (t.target == TapStep::Target::Gui) {
            auto c = bridge::guiButtonCentre(engine_, t.name);
            if (!c) failStep("tap: no GUI button with the text or background \"" + t.name + "\" in the last repaint");
            at = *c;
        }
        press(at.x, at.y, t.frames);
    }
    void exec(const HoldStep& h) { press(h.x, h.y, h.frames); }
    void exec(const TiltStep& t) { bridge::setTilt(engine_, t.tilt); }
    void exec(const KeyStep& k) {
        bridge::pressKey(engine_, k.key);
        keysDown_.push_back(k.key);
    }

    void exec(const CallStep& c) {
        GameObject* go = findScenarioObject(engine_, c.object);
        if (!go) failStep("call: no object named \"" + c.object + "\"");
        Component* comp = go->getComponentByClassName(c.component);
        if (!comp) failStep("call: object \"" + c.object + "\" has no " + c.component + " component");
        const ActionInfo* a = comp->classInfo().findAction(c.action);
        if (!a || !a->call(comp, c.args)) failStep("call: " + c.component + "." + c.action + " refused its arguments");
    }

    void exec(const SetStep& s) {
        for (auto& [path, value] : s.writes) {
            FieldAccess a = writeField(engine_, path, value);
            if (!a.ok) failStep("set: " + a.error);
        }
    }

    void exec(const StoreStep& s) {
        ProgressStore& st = store();
        for (auto& [key, value] : s.values) {
            if (auto* i = std::get_if<int32_t>(&value))
                st.setInt(key, *i);
            else
                st.setString(key, std::get<std::string>(value));
        }
        if (s.flush && !st.flush()) failStep("store: the flush failed (see the log)");
    }

    bool holds(const Condition& c) {
        switch (c.kind) {
            case Condition::Kind::Scene:
                return engine_.scenes().activeName() == c.scene;
            case Condition::Kind::Value:
                for (auto& [path, wanted] : c.values) {
                    FieldAccess a = readField(engine_, path);  // a missing object is "not yet"
                    if (!a.ok || !sameValue(a.value, wanted)) return false;
                }
                return true;
            case Condition::Kind::Label:
                return bridge::anyTextMatches(engine_, *c.regex);
            case Condition::Kind::Store: {
                auto entries = store().entries();
                for (auto& [key, wanted] : c.store) {
                    auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == key; });
                    // A key never written reads as the default of the kind asked for.
                    StoreValue have = it != entries.end() ? it->second
                                      : std::holds_alternative<int32_t>(wanted) ? StoreValue(int32_t(0))
                                                                               : StoreValue(std::string());
                    if (have != wanted) return false;
                }
                return true;
            }
        }
        return false;
    }

    void exec(const UntilStep& u) {
        for (int i = 0;; ++i) {
            if (holds(u.cond)) return;
            if (i == u.maxFrames) break;
            frame();
        }
        failStep("until: the condition did not hold within " + std::to_string(u.maxFrames) + " frames",
                 kScenarioUntilTimedOut);
    }

    void exec(const DumpStep& d) {
        OrderedJson j;
        j["frame"] = frames_;
        for (const DumpItem& item : d.items) {
            switch (item.kind) {
                case DumpItem::Kind::Scene: j[item.key] = engine_.scenes().activeName(); break;
                case DumpItem::Kind::Store: {
                    OrderedJson all = OrderedJson::object();
                    for (auto& [key, value] : store().entries()) all[key] = toJson(value);
                    j[item.key] = all;
                    break;
                }
                case DumpItem::Kind::Gui: j[item.key] = bridge::guiDrawList(engine_); break;
                case DumpItem::Kind::Ui: j[item.key] = bridge::uiElements(engine_); break;
                case DumpItem::Kind::Time:
                    j[item.key] = {{"time", engine_.clock().time()}, {"scale", double(engine_.clock().timeScale())}};
                    break;
                case DumpItem::Kind::Field: {
                    // An object that is not there (yet) reads as null: what a player sees.
                    FieldAccess a = readField(engine_, item.path);
                    j[item.key] = a.ok ? toJson(a.value) : OrderedJson(nullptr);
                    break;
                }
            }
        }
        line(j);
    }

    void exec(const ScreenshotStep& s) {
        ScreenshotResult r;
        r.detail = "no offscreen rendering in this run";
        if (screenshot_) r = screenshot_(engine_, s.file);
        if (r.framesRun > 0) {
            frames_ += r.framesRun;
            releaseKeys();
        }
        OrderedJson j;
        j["frame"] = frames_;
        switch (r.kind) {
            case ScreenshotResult::Kind::Written:
                j["screenshot"] = s.file;
                break;
            case ScreenshotResult::Kind::Unavailable:
                // Headless builds and machines without a GL driver: noted, not failed.
                j["note"] = "screenshot \"" + s.file + "\" skipped: " + r.detail;
                break;
            case ScreenshotResult::Kind::Failed:
                failStep("screenshot \"" + s.file + "\": " + r.detail);
        }
        line(j);
    }

    Engine& engine_;
    const Scenario& s_;
    std::ostream& out_;
    ScreenshotFn screenshot_;
    std::vector<std::string> keysDown_;  // released after the next frame
    std::set<int> fingersDown_;          // by the file's touch steps
    size_t index_ = 0;
    int frames_ = 0;
};

void errorLine(std::ostream& out, const std::string& message) {
    OrderedJson j;
    j["error"] = message;
    std::string text = toJsonText(j);
    out << text << '\n' << std::flush;
    std::cerr << text << std::endl;
}

}  // namespace

int runScenarioText(const std::string& text, const ScenarioOptions& opts, std::ostream& out) {
    ParsedScenario parsed = parseScenario(text);
    if (!parsed.scenario) {
        errorLine(out, parsed.error.message());
        return kScenarioMalformed;
    }
    const Scenario& s = *parsed.scenario;
    if (!opts.makeEngine) {
        errorLine(out, "scenario file: no game to run it on");
        return kScenarioFailed;
    }
    // Every run starts from the program-start values, so that a second run in the same
    // process prints the same bytes.
    ClassRegistry::instance().resetAll();
    ScenarioSetup setup{s.seed, s.width, s.height, s.language, opts.dataDir};
    std::unique_ptr<Engine> engine = opts.makeEngine(setup);
    if (!engine) {
        errorLine(out, "scenario file: the game could not be set up");
        return kScenarioFailed;
    }
    // The input, GUI and retained UI the steps drive, also when the factory left them to
    // be installed on first use (no-op when they are there).
    installUi(*engine);
    SceneManager& scenes = engine->scenes();
    if (auto bad = checkScenes(s, [&](const std::string& n) { return scenes.indexOf(n) >= 0; })) {
        errorLine(out, bad->message());
        return kScenarioMalformed;
    }
    if (scenes.sceneCount() == 0) {
        errorLine(out, "scenario file: the game has no scenes");
        return kScenarioFailed;
    }
    engine->screen().setSize(s.width, s.height);
    if (ProgressStore* st = engine->findModule<ProgressStore>()) {
        // The file's store replaces whatever the data folder held: same file, same run.
        st->deleteAll();
        for (auto& [key, value] : s.store) {
            if (auto* i = std::get_if<int32_t>(&value))
                st->setInt(key, *i);
            else
                st->setString(key, std::get<std::string>(value));
        }
    } else if (!s.store.empty()) {
        errorLine(out, "scenario file: the game has no progress store for \"store\"");
        return kScenarioFailed;
    }
    scenes.loadNow(s.scene.empty() ? 0 : scenes.indexOf(s.scene));

    Runner runner(*engine, s, out, opts.screenshot);
    std::string error;
    int code = runner.run(error);
    if (code != kScenarioOk) errorLine(out, error);
    return code;
}

int runScenarioFile(const std::string& path, const ScenarioOptions& opts, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errorLine(out, "scenario file: cannot read \"" + path + "\"");
        return kScenarioFailed;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runScenarioText(text.str(), opts, out);
}

}  // namespace kr::app
