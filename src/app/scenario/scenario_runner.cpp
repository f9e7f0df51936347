#include "app/scenario/scenario_runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "app/scenario/json_text.h"
#include "app/scenario/platform_bridge.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario/state_hash.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/data_dir.h"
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

std::string quoteText(const std::string& s) { return "\"" + s + "\""; }

// Writes the values; the first the store refuses (beyond its bounds), described, or "".
std::string writeStore(ProgressStore& st, const StoreEntries& values) {
    for (auto& [key, value] : values) {
        bool ok = std::holds_alternative<int32_t>(value) ? st.setInt(key, std::get<int32_t>(value))
                                                         : st.setString(key, std::get<std::string>(value));
        if (!ok)
            return "the store refused key \"" + key + "\" (the progress file would grow beyond " +
                   std::to_string(store_limits::kMaxFileBytes) + " bytes, or the store holds " +
                   std::to_string(store_limits::kMaxKeys) + " keys already)";
    }
    return {};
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
        } catch (const GameQuit&) {
            // The game ended itself (the quit dialog): the run is over, as the window's would be.
            quit_ = true;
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
        if (quit_) done["quit"] = true;
        line(done);
        return kScenarioOk;
    }

private:
    [[noreturn]] static void failStep(std::string what, int code = kScenarioFailed) {
        throw StepFailure{code, std::move(what)};
    }

    void line(const OrderedJson& j) { out_ << toJsonText(j) << '\n' << std::flush; }

    struct GameQuit {};
    void frame() {
        engine_.runFrame();
        ++frames_;
        releaseKeys();
        if (engine_.quitRequested()) throw GameQuit{};
    }

    void releaseKeys() { keysDown_.releaseDue(engine_, frames_); }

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
    void exec(const KeyStep& k) { keysDown_.press(engine_, k.key, int64_t(frames_) + k.hold); }
    void exec(const CommandStep& c) { input(engine_).issueCommand(c.command); }

    void exec(const CallStep& c) {
        Component* comp = nullptr;
        if (c.object.empty()) {
            std::string error;
            comp = findOnlyComponent(engine_, c.component, error);
            if (!comp) failStep("call " + c.component + "." + c.action + ": " + error);
        } else {
            GameObject* go = findScenarioObject(engine_, c.object);
            if (!go) failStep("call: no object named \"" + c.object + "\"");
            comp = go->getComponentByClassName(c.component);
            if (!comp) failStep("call: object \"" + c.object + "\" has no " + c.component + " component");
        }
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
        std::string refused = writeStore(st, s.values);
        if (!refused.empty()) failStep("store: " + refused);
        if (s.flush && !st.flush()) failStep("store: the flush failed (the reason is in the log on stderr)");
    }

    bool holds(const Condition& c) {
        switch (c.kind) {
            case Condition::Kind::Scene:
                return engine_.scenes().activeName() == c.scene;
            case Condition::Kind::Value:
                for (auto& [path, wanted] : c.values) {
                    FieldAccess a = readField(engine_, path);
                    // A named object that is missing is "not yet"; a component: path must
                    // find exactly one, or the file is waiting on nothing it can name.
                    if (!a.ok && (a.miss != FieldAccess::Miss::Absent || path.kind == FieldPath::Kind::ComponentField))
                        failStep("until " + quoteText(path.text) + ": " + a.error);
                    if (!a.ok || !sameValue(a.value, wanted)) return false;
                }
                return true;
            case Condition::Kind::Label:
                return bridge::anyTextMatches(engine_, *c.regex);
            case Condition::Kind::Shown:
                for (auto& [name, wanted] : c.shown)
                    if (bridge::uiElementCentre(engine_, name).has_value() != wanted) return false;
                return true;
            case Condition::Kind::Store: {
                auto entries = store().entries();
                for (auto& [key, wanted] : c.store) {
                    auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == key; });
                    // A key never written reads as the default of the kind asked for.
                    StoreValue have = it != entries.end()                       ? it->second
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

    void exec(const RepeatStep& r) {
        const int start = frames_;
        for (int pass = 1;; ++pass) {
            if (r.times > 0 ? pass > r.times : holds(r.cond)) return;
            if (r.times == 0 && frames_ - start >= r.maxFrames) break;
            for (const Step& st : *r.steps) {
                try {
                    std::visit([this](const auto& body) { exec(body); }, st.body);
                } catch (const StepFailure& f) {
                    failStep("repeat pass " + std::to_string(pass) + ", its step " + std::to_string(st.index) + ": " +
                                 f.what,
                             f.code);
                }
            }
        }
        failStep("repeat: the condition did not hold within " + std::to_string(r.maxFrames) + " frames",
                 kScenarioUntilTimedOut);
    }

    void exec(const DumpStep& d) {
        OrderedJson j;
        j["frame"] = frames_;
        for (const DumpItem& item : d.items) {
            switch (item.kind) {
                case DumpItem::Kind::Scene:
                    j[item.key] = engine_.scenes().activeName();
                    break;
                case DumpItem::Kind::Store: {
                    OrderedJson all = OrderedJson::object();
                    for (auto& [key, value] : store().entries()) all[key] = toJson(value);
                    j[item.key] = all;
                    break;
                }
                case DumpItem::Kind::Gui:
                    j[item.key] = bridge::guiDrawList(engine_);
                    break;
                case DumpItem::Kind::Ui:
                    j[item.key] = bridge::uiElements(engine_);
                    break;
                case DumpItem::Kind::Time:
                    j[item.key] = {{"time", engine_.clock().time()}, {"scale", double(engine_.clock().timeScale())}};
                    break;
                case DumpItem::Kind::Field: {
                    // An object that is not there (yet) reads as null: what a player sees.
                    // More than one candidate is the file's mistake, not a value.
                    FieldAccess a = readField(engine_, item.path);
                    if (!a.ok && a.miss != FieldAccess::Miss::Absent)
                        failStep("dump " + quoteText(item.key) + ": " + a.error);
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
    bridge::HeldKeys keysDown_;  // by the file's key steps, until their hold is over
    std::set<int> fingersDown_;  // by the file's touch steps
    size_t index_ = 0;
    int frames_ = 0;
    bool quit_ = false;  // the game asked to end
};

// Once, on the scenario's own output: the log (stderr) carries the details behind it.
void errorLine(std::ostream& out, const std::string& message) {
    OrderedJson j;
    j["error"] = message;
    out << toJsonText(j) << '\n' << std::flush;
}

}  // namespace

namespace {

// The generator, the clock and the class-wide values a recorded scene load began from;
// what is wrong with them, or "".
std::string applyStartState(Engine& engine, const StartState& st) {
    engine.random().setState(st.random);
    engine.clock().setState(st.clock);
    for (const auto& [name, value] : st.classWide) {
        size_t dot = name.find('.');
        const ClassInfo* c = dot == std::string::npos ? nullptr : ClassRegistry::instance().find(name.substr(0, dot));
        const FieldInfo* f = c ? c->findField(name.substr(dot + 1)) : nullptr;
        if (!f || !f->isStatic) return "no class-wide value \"" + name + "\" in this game";
        if (!f->set(nullptr, value) && !std::holds_alternative<std::string>(value))
            return "\"" + name + "\" refuses " + valueToString(value);
    }
    return {};
}

}  // namespace

std::unique_ptr<Engine> startScenarioEngine(const Scenario& s, const ScenarioOptions& opts, int& code,
                                            std::string& error) {
    auto fail = [&](int c, std::string message) -> std::unique_ptr<Engine> {
        code = c;
        error = std::move(message);
        return nullptr;
    };
    code = kScenarioOk;
    if (!opts.makeEngine) return fail(kScenarioFailed, "scenario file: no game to run it on");
    // Every run starts from the program-start values, so that a second run in the same
    // process prints the same bytes.
    ClassRegistry::instance().resetAll();
    if (!opts.dataDir.empty()) {
        // Named folder, real saves: one that cannot be used fails the run before it starts,
        // rather than "flushing" into memory.
        DataDirResult dir = resolveDataDir(opts.dataDir);
        if (!dir.ok()) return fail(kScenarioFailed, "scenario file: --data-dir: " + dir.error);
    }
    ScenarioSetup setup{s.seed, s.width, s.height, s.language, opts.dataDir};
    std::unique_ptr<Engine> engine = opts.makeEngine(setup);
    if (!engine) return fail(kScenarioFailed, "scenario file: the game could not be set up");
    // The input, GUI and retained UI the steps drive, also when the factory left them to
    // be installed on first use (no-op when they are there).
    installUi(*engine);
    SceneManager& scenes = engine->scenes();
    if (auto bad = checkScenes(s, [&](const std::string& n) { return scenes.indexOf(n) >= 0; }))
        return fail(kScenarioMalformed, bad->message());
    if (scenes.sceneCount() == 0) return fail(kScenarioFailed, "scenario file: the game has no scenes");
    engine->screen().setSize(s.width, s.height);
    if (ProgressStore* st = engine->findModule<ProgressStore>()) {
        // With --data-dir the run starts from the player's progress in that folder, and
        // the file's "store" is written over it: every other key is kept as it was.
        if (!opts.dataDir.empty() && !st->acquired())
            return fail(kScenarioFailed, "scenario file: --data-dir " + opts.dataDir + ": " + st->ownershipError());
        std::string refused = writeStore(*st, s.store);
        if (!refused.empty()) return fail(kScenarioFailed, "scenario file: \"store\": " + refused);
    } else if (!s.store.empty()) {
        return fail(kScenarioFailed, "scenario file: the game has no progress store for \"store\"");
    }
    if (s.start) {
        std::string bad = applyStartState(*engine, *s.start);
        if (!bad.empty()) return fail(kScenarioMalformed, "scenario file: \"start\": " + bad);
    }
    scenes.loadNow(s.scene.empty() ? 0 : scenes.indexOf(s.scene));
    if (s.start) {
        // The load stamps the clock with its own moment; the live one may have come a
        // frame later (a load that finished in the background takes effect mid-frame).
        Clock::State c = engine->clock().state();
        c.levelLoadTime = s.start->clock.levelLoadTime;
        c.fixedTime = s.start->clock.fixedTime;
        c.accumulator = s.start->clock.accumulator;
        c.timeScale = s.start->clock.timeScale;
        engine->clock().setState(c);
    }
    return engine;
}

int runScenarioText(const std::string& text, const ScenarioOptions& opts, std::ostream& out) {
    ParsedScenario parsed = parseScenario(text);
    if (!parsed.scenario) {
        errorLine(out, parsed.error.message());
        return kScenarioMalformed;
    }
    const Scenario& s = *parsed.scenario;
    int code = kScenarioOk;
    std::string error;
    std::unique_ptr<Engine> engine = startScenarioEngine(s, opts, code, error);
    if (!engine) {
        errorLine(out, error);
        return code;
    }
    Runner runner(*engine, s, out, opts.screenshot);
    code = runner.run(error);
    if (code != kScenarioOk) errorLine(out, error);
    return code;
}

ScenarioFileText readScenarioFile(const std::string& path) {
    ScenarioFileText r;
    auto fail = [&](int code, std::string message) {
        r.code = code;
        r.error = std::move(message);
        r.text.clear();
        return r;
    };
    // Non-blocking and checked before reading: a FIFO or device must not hang or flood us.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(kScenarioFailed, "scenario file: cannot read \"" + path + "\": " + std::strerror(errno));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(kScenarioMalformed, "scenario file: \"" + path + "\" is not a regular file");
    }
    if (static_cast<uint64_t>(st.st_size) > kMaxScenarioBytes) {
        ::close(fd);
        return fail(kScenarioMalformed, "scenario file: \"" + path + "\" is " + std::to_string(st.st_size) +
                                            " bytes; a scenario file may have at most " +
                                            std::to_string(kMaxScenarioBytes) + " (" +
                                            std::to_string(kMaxScenarioBytes >> 20) + " MiB)");
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return fail(kScenarioFailed, "scenario file: cannot read \"" + path + "\": " + std::strerror(err));
        }
        if (n == 0) break;
        r.text.append(buf, static_cast<size_t>(n));
        if (r.text.size() > kMaxScenarioBytes) break;  // grew while we read: the parser refuses it
    }
    ::close(fd);
    return r;
}

int runScenarioFile(const std::string& path, const ScenarioOptions& opts, std::ostream& out) {
    ScenarioFileText file = readScenarioFile(path);
    if (file.code != kScenarioOk) {
        errorLine(out, file.error);
        return file.code;
    }
    return runScenarioText(file.text, opts, out);
}

}  // namespace kr::app
