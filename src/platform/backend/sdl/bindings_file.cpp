#include "platform/backend/sdl/bindings_file.h"
#include "platform/backend/sdl/small_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"

namespace kr::backend {

const BindingTable& defaultBindings() {
    // Arrows and A/D also tilt (see sdl_input); binding them to the hold buttons too lets
    // the same keys steer in the scenes that steer by buttons.
    // Names are those the scenes give their on-screen controls (UiRect::controlName).
    static const BindingTable table = {
        {"MoveLeftButton", {"left", "a", "gamepad dpad left"}},
        {"MoveRightButton", {"right", "d", "gamepad dpad right"}},
        {"PunchButton", {"j", "gamepad x"}},
        {"KickButton", {"k", "gamepad b"}},
        {"StuntButton", {"space", "gamepad a"}},
        {"GunButton", {"f", "gamepad y"}},
        {"SkipButton", {"return", "gamepad start"}},
        {"SkipCloseButton", {"x", "gamepad lb"}},
    };
    return table;
}

BindingsLoad parseBindings(const std::string& text, const std::string& source) {
    BindingsLoad out;
    out.table = defaultBindings();
    if (text.empty()) return out;
    auto problem = [&](const std::string& m) {
        // Once each: the same mistake twice in a file is one thing to fix.
        if (std::find(out.problems.begin(), out.problems.end(), m) != out.problems.end()) return;
        out.problems.push_back(m);
        log::warn(source + ": " + m);
    };
    // JSON keeps the last of two equal keys without a word; a control named twice is a
    // mistake to report, and which list was meant is anyone's guess.
    std::set<std::string> seenTop, seenControls, twice;
    bool topTwice = false;
    auto callback = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && parsed.is_string()) {
            const std::string& k = parsed.get_ref<const std::string&>();
            if (depth == 1 && !seenTop.insert(k).second && k == "bindings") topTwice = true;
            if (depth == 2 && !seenControls.insert(k).second) twice.insert(k);
        }
        return true;
    };
    nlohmann::json j = nlohmann::json::parse(text, callback, false);
    if (j.is_discarded()) {
        problem("not valid JSON; using the default key bindings");
        out.table = defaultBindings();
        return out;
    }
    if (!j.is_object() || !j.contains("bindings") || !j["bindings"].is_object()) {
        problem("expected {\"bindings\": {control: [keys...]}}; using the default key bindings");
        return out;
    }
    if (topTwice) {
        problem("\"bindings\" appears twice; using the default key bindings");
        return out;
    }
    const BindingTable& defaults = defaultBindings();
    BindingTable result = defaults;
    std::set<std::string> fromFile;
    for (auto& [control, keys] : j["bindings"].items()) {
        if (control.empty()) {
            problem("a control with an empty name is ignored");
            continue;
        }
        if (!defaults.count(control)) {
            std::string known;
            for (auto& [name, list] : defaults) known += (known.empty() ? "" : ", ") + name;
            problem("\"" + control + "\" is not a control of the game (controls: " + known + "); ignored");
            continue;
        }
        if (twice.count(control)) {
            problem("\"" + control + "\" is named twice; it keeps its default keys");
            continue;
        }
        if (!keys.is_array()) {
            problem("\"" + control + "\" needs a list of key names; it keeps its defaults");
            continue;
        }
        std::vector<std::string> list;
        for (auto& k : keys) {
            std::string name = k.is_string() ? keys::canonical(k.get<std::string>()) : std::string();
            if (name.empty()) {
                problem("\"" + control + "\": " + k.dump() + " is not a key name; skipped");
                continue;
            }
            if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
        }
        result[control] = list;
        fromFile.insert(control);
    }
    // One key for two controls would press both. The file's binding gives way to a
    // default one (of two from the file, the later in name order): that control keeps its
    // default keys. Each round puts one control back, so this ends; defaults never clash.
    for (bool again = true; again;) {
        again = false;
        std::map<std::string, std::vector<std::string>> controlsOf;
        for (auto& [control, keys] : result)
            for (auto& k : keys) controlsOf[k].push_back(control);
        for (auto& [key, controls] : controlsOf) {
            if (controls.size() < 2) continue;
            std::string loser;
            for (auto& c : controls)
                if (fromFile.count(c)) loser = c;
            if (loser.empty()) continue;
            std::string other = controls.front() == loser ? controls[1] : controls.front();
            problem("key \"" + key + "\" is bound to both " + other + " and " + loser + "; " + loser +
                    " keeps its default keys");
            result[loser] = defaults.at(loser);
            fromFile.erase(loser);
            again = true;
            break;
        }
    }
    out.table = std::move(result);
    out.fromFile = true;
    return out;
}

BindingsLoad loadBindings(const std::string& dataDir) {
    if (dataDir.empty()) return parseBindings("", "");
    std::string p = (std::filesystem::path(dataDir) / "bindings.json").string();
    SmallFile f = readSmallFile(p, kMaxBindingsBytes);
    if (f.result == SmallFile::Result::Missing) return parseBindings("", p);
    if (f.result == SmallFile::Result::Refused) {
        BindingsLoad out = parseBindings("", p);
        out.problems.push_back(f.why + "; using the default key bindings");
        log::warn(p + ": " + out.problems.back());
        return out;
    }
    if (f.text.find_first_not_of(" \t\r\n") == std::string::npos) {
        BindingsLoad out = parseBindings("", p);
        out.problems.push_back("is empty; using the default key bindings");
        log::warn(p + ": is empty; using the default key bindings");
        return out;
    }
    BindingsLoad out = parseBindings(f.text, p);
    if (out.fromFile) log::info("key bindings from " + p);
    return out;
}

void applyBindings(const BindingTable& table, Input& input) {
    for (auto& [control, keys] : table)
        for (auto& k : keys) input.bindKey(k, control);
}

}  // namespace kr::backend
