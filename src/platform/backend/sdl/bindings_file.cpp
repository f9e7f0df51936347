#include "platform/backend/sdl/bindings_file.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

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
        out.problems.push_back(m);
        log::warn(source + ": " + m);
    };
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        problem("not valid JSON; using the default key bindings");
        out.table = defaultBindings();
        return out;
    }
    if (!j.is_object() || !j.contains("bindings") || !j["bindings"].is_object()) {
        problem("expected {\"bindings\": {control: [keys...]}}; using the default key bindings");
        return out;
    }
    BindingTable result = defaultBindings();
    for (auto& [control, keys] : j["bindings"].items()) {
        if (control.empty()) {
            problem("a control with an empty name is ignored");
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
            list.push_back(name);
        }
        result[control] = list;
    }
    out.table = std::move(result);
    out.fromFile = true;
    return out;
}

BindingsLoad loadBindings(const std::string& dataDir) {
    if (dataDir.empty()) return parseBindings("", "");
    std::filesystem::path p = std::filesystem::path(dataDir) / "bindings.json";
    std::error_code ec;
    if (!std::filesystem::exists(p, ec)) return parseBindings("", p.string());
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        BindingsLoad out = parseBindings("", p.string());
        out.problems.push_back("cannot be read; using the default key bindings");
        log::warn(p.string() + ": cannot be read; using the default key bindings");
        return out;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        BindingsLoad out = parseBindings("", p.string());
        out.problems.push_back("is empty; using the default key bindings");
        log::warn(p.string() + ": is empty; using the default key bindings");
        return out;
    }
    BindingsLoad out = parseBindings(text, p.string());
    if (out.fromFile) log::info("key bindings from " + p.string());
    return out;
}

void applyBindings(const BindingTable& table, Input& input) {
    for (auto& [control, keys] : table)
        for (auto& k : keys) input.bindKey(k, control);
}

}  // namespace kr::backend
