#include "app/scenario/scenario_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "app/scenario/scenario_parser.h"
#include "platform/core/log.h"
#include "platform/input/input.h"

namespace kr::app {

using nlohmann::ordered_json;

namespace {

// nlohmann writes doubles with round-trip precision, so a float written through a
// double reads back as the very same float.
std::string dumpExact(const ordered_json& j) { return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

// One frame, today's meaning of a bare key step, is left unsaid.
std::string keyStep(const std::string& key, int hold) {
    ordered_json j{{"key", key}};
    if (hold != 1) j["hold"] = hold;
    return dumpExact(j);
}

bool contains(const std::vector<std::string>& names, const std::string& n) {
    return std::find(names.begin(), names.end(), n) != names.end();
}

ordered_json valueJson(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i;
    // The file's numbers lie in the int range (a value beyond it is left out, and the
    // replay's verdict tells if it mattered).
    if (auto* f = std::get_if<float>(&v))
        return std::isfinite(*f) && std::fabs(double(*f)) < 2147483647.0 ? ordered_json(double(*f)) : ordered_json();
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* p = std::get_if<Vec3>(&v)) return {double(p->x), double(p->y), double(p->z)};
    return nullptr;
}

ordered_json startJson(const StartState& st) {
    char random[17];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(st.random));
    ordered_json classes = ordered_json::object();
    for (const auto& [name, value] : st.classWide) {
        ordered_json v = valueJson(value);
        if (!v.is_null()) classes[name] = v;
    }
    return {{"random", random},
            {"clock",
             {{"scale", double(st.clock.timeScale)},
              {"time", st.clock.time},
              {"fixed", st.clock.fixedTime},
              {"load", st.clock.levelLoadTime},
              {"accumulator", st.clock.accumulator},
              {"frames", st.clock.frameCount}}},
            {"classes", classes}};
}

}  // namespace

void ScenarioRecorder::begin(const StoreEntries& store, const std::string& scene, uint64_t seed, int screenWidth,
                             int screenHeight, const std::string& language) {
    steps_.clear();
    held_.clear();
    tilt_ = Vec3();
    idle_ = 0;
    frames_ = 0;
    hash_.clear();
    start_.reset();
    stepBytes_ = 0;
    begun_ = true;
    store_ = store;
    scene_ = scene;
    seed_ = seed;
    width_ = screenWidth;
    height_ = screenHeight;
    language_ = language;
}

void ScenarioRecorder::flushIdle() {
    if (idle_ > 0) push(dumpExact({{"frames", idle_}}));
    idle_ = 0;
}

void ScenarioRecorder::push(std::string step) {
    stepBytes_ += step.size() + 4;  // the indent, comma and line end
    steps_.push_back(std::move(step));
}

void ScenarioRecorder::letGo(const std::string& key, int frame) {
    auto it = held_.find(key);
    if (it == held_.end()) return;  // down before the recording began: never written
    steps_[it->second.step] = keyStep(key, frame - it->second.since);
    held_.erase(it);
}

void ScenarioRecorder::recordFrame(const RecordedFrame& f) {
    if (!begun_) return;
    const int frame = frames_++;
    // Held on the frames before this one; a key let go and pressed again between two
    // frames ends its hold here and starts another below.
    for (const std::string& k : f.keysUp) letGo(k, frame);
    bool tiltChanged = !f.tilt.bitEqual(tilt_);
    if (!tiltChanged && f.touches.empty() && f.keys.empty() && f.commands.empty()) {
        ++idle_;
        return;
    }
    // Touches and keys are "for the next frame": they go before the frame that runs them.
    flushIdle();
    if (tiltChanged) {
        push(dumpExact({{"tilt", {double(f.tilt.x), double(f.tilt.y), double(f.tilt.z)}}}));
        tilt_ = f.tilt;
    }
    for (const RecordedTouch& t : f.touches) {
        // Origin bottom-left to top-left, in double: exact, so the replay gets t.y back.
        double yTop = double(height_) - double(t.y);
        push(dumpExact({{"touch", {{"id", t.id}, {"phase", toString(t.phase)}, {"x", double(t.x)}, {"y", yTop}}}}));
    }
    for (const std::string& k : f.keys) {
        letGo(k, frame);  // only a hand-made frame has a held key go down again without going up
        push(keyStep(k, 1));
        if (contains(f.keysHeld, k)) held_[k] = {steps_.size() - 1, frame};
    }
    for (const std::string& c : f.commands) push(dumpExact({{"command", c}}));
    idle_ = 1;
}

void ScenarioRecorder::attach(Input& input) {
    detach();
    attached_ = &input;
    observer_ = input.addFrameObserver([this](const Input& in) { recordFrame(in); });
}

void ScenarioRecorder::detach() {
    if (attached_) attached_->removeFrameObserver(observer_);
    attached_ = nullptr;
    observer_ = 0;
}

void ScenarioRecorder::recordFrame(const Input& input) {
    if (begun_) recordFrame(frameOf(input));
}

RecordedFrame ScenarioRecorder::frameOf(const Input& input) {
    RecordedFrame f;
    for (const Touch& t : input.touches()) {
        // A finger held still reports Stationary by itself on replay: leaving it out
        // keeps a long hold one line instead of one a frame. A control's own finger that
        // a bound key put down is left out (the key is recorded); one pressed from code (the
        // bot) is recorded as the touch it is.
        if (t.phase == TouchPhase::Stationary) continue;
        if (t.fingerId >= Input::kControlFingerBase && input.controlFingerFromKeys(t.fingerId)) continue;
        f.touches.push_back({t.fingerId, t.phase, t.position.x, t.position.y});
    }
    f.tilt = input.acceleration();
    // Keys a file cannot press (F-keys, Tab, Shift, ...) are left out: by default only
    // the window's own commands (fullscreen, frame times) use any of them.
    auto add = [](std::vector<std::string>& to, const std::set<std::string>& names) {
        for (const std::string& k : names)
            if (!scenarioKeyName(k).empty()) to.push_back(k);
    };
    add(f.keys, input.keysDownThisFrame());
    add(f.keysUp, input.keysUpThisFrame());
    add(f.keysHeld, input.keysHeld());
    f.commands.assign(input.commandsIssuedThisFrame().begin(), input.commandsIssuedThisFrame().end());
    return f;
}

std::string ScenarioRecorder::text() const {
    ordered_json head;
    head["seed"] = seed_;
    head["screen"] = {width_, height_};
    head["language"] = language_;
    ordered_json store = ordered_json::object();
    for (auto& [key, value] : store_) {
        if (auto* i = std::get_if<int32_t>(&value))
            store[key] = *i;
        else
            store[key] = std::get<std::string>(value);
    }
    head["store"] = store;
    if (!scene_.empty()) head["scene"] = scene_;
    if (!hash_.empty()) head["hash"] = hash_;
    if (start_) head["start"] = startJson(*start_);
    std::string out = dumpExact(head);
    out.pop_back();  // the closing brace: the steps follow, one a line
    out += ", \"steps\": [\n";
    std::vector<std::string> steps = steps_;
    // Still down at the end: held until then.
    for (const auto& [key, h] : held_) steps[h.step] = keyStep(key, frames_ - h.since);
    if (idle_ > 0) steps.push_back(dumpExact({{"frames", idle_}}));
    for (size_t i = 0; i < steps.size(); ++i) out += "  " + steps[i] + (i + 1 < steps.size() ? ",\n" : "\n");
    out += "]}\n";
    return out;
}

bool ScenarioRecorder::writeText(const std::string& path, std::string* why) {
    std::string body = text();
    std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << body;
        f.flush();
        if (!f) {
            *why = "cannot write \"" + tmp + "\"";
            std::remove(tmp.c_str());
            return false;
        }
    }
    // Renamed into place so that a crash never leaves half a recording under the name.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        *why = "cannot move the recording to \"" + path + "\"";
        std::remove(tmp.c_str());
        return false;
    }
    kept_ = frames_;
    return true;
}

bool ScenarioRecorder::write(const std::string& path) {
    std::string why;
    if (!writeText(path, &why)) {
        log::error("recording: " + why);
        return false;
    }
    log::info("recording: " + std::to_string(frames_) + " frames written to " + path);
    return true;
}

bool ScenarioRecorder::checkpoint(const std::string& path) {
    std::string why;
    if (writeText(path, &why)) return true;
    log::warnOnce("recording.checkpoint", "recording: " + why + "; the session goes on and is tried again later");
    return false;
}

}  // namespace kr::app
