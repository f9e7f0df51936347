/*
 * Holds the list of bindable actions with their default keys, and reads, checks, writes and
 * applies a player's own table. loadBindings fetches the text and parseBindings starts from the
 * defaults, replacing only the actions whose entries hold up, so a usable table comes back
 * whatever the file contains. Mistakes are logged and also collected in `problems`. clashes
 * decides when two actions may not share a key, and applyBindings hands a finished table to the
 * input module.
 */
#include "platform/input/binding_table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/store/small_file.h"

namespace kr {

// The group says when an action listens, which clashes uses to allow shared keys. The last value
// is true for on-screen controls and false for commands, and applyBindings picks the kind of
// binding by it.
const std::vector<BindingAction>& bindingActions() {
    using G = BindingGroup;
    // Control names are those the scenes give their on-screen controls (UiRect::controlName).
    static const std::vector<BindingAction> actions = {
        {"MoveLeftButton", "Steer left", "向左", G::Ride, true},
        {"MoveRightButton", "Steer right", "向右", G::Ride, true},
        {"PunchButton", "Punch", "出拳", G::Ride, true},
        {"KickButton", "Kick", "踢腿", G::Ride, true},
        {"StuntButton", "Stunt", "特技", G::Ride, true},
        {"GunButton", "Gun", "射击", G::Ride, true},
        {"BrakeButton", "Brake", "刹车", G::Ride, true},
        {"BoostButton", "Boost", "加速", G::Ride, true},
        {commands::kPause, "Pause", "暂停", G::Ride, false},
        {"SkipButton", "Ride on (skip)", "跳过", G::KnockedDown, true},
        {"SkipCloseButton", "Close the video", "关闭视频", G::KnockedDown, true},
        {commands::kMenuConfirm, "Menu: confirm", "菜单:确定", G::Menu, false},
        {commands::kMenuBack, "Menu: back", "菜单:返回", G::Menu, false},
        {commands::kFullscreen, "Fullscreen", "全屏", G::Everywhere, false},
        {commands::kFrameTimes, "Frame times", "帧时间", G::Everywhere, false},
    };
    return actions;
}

// Null for a name that is not in the list; clashes and applyBindings both accept that.
const BindingAction* findBindingAction(const std::string& name) {
    for (const BindingAction& a : bindingActions())
        if (name == a.name) return &a;
    return nullptr;
}

// Also the list of names a file may use: parseBindings ignores an action that has no entry here.
// Each key list is in sorted order, the same order that lists read from a file are given.
const BindingTable& defaultBindings() {
    // Arrows and A/D also tilt (see sdl_input); binding them to the hold buttons too lets
    // the same keys steer in the scenes that steer by buttons.
    static const BindingTable table = {
        {"MoveLeftButton", {"a", "gamepad dpad left", "left"}},
        {"MoveRightButton", {"d", "gamepad dpad right", "right"}},
        {"PunchButton", {"gamepad x", "j"}},
        {"KickButton", {"gamepad b", "k"}},
        {"StuntButton", {"gamepad a", "space"}},
        {"GunButton", {"f", "gamepad y"}},
        // The race's brake and boost: S under the steering hand and the shift beside it
        // (letters players pick for their own bindings stay free), the pad's triggers.
        {"BrakeButton", {"gamepad lt", "s"}},
        {"BoostButton", {"gamepad rt", "left shift"}},
        {"SkipButton", {"gamepad start", "return"}},
        {"SkipCloseButton", {"gamepad lb", "x"}},
        {commands::kPause, {"escape", "gamepad start"}},
        {commands::kMenuConfirm, {"gamepad a", "return"}},
        {commands::kMenuBack, {"escape", "gamepad b"}},
        {commands::kFullscreen, {"f11"}},
        {commands::kFrameTimes, {"f3"}},
    };
    return table;
}

// Sharing a key is fine between groups that differ, unless one is Everywhere. "gamepad a" may
// serve both StuntButton (Ride) and menu confirm (Menu), but "f11" on PunchButton clashes with
// fullscreen. An action missing from the list counts as clashing with any other that has the key.
std::vector<std::string> clashes(const BindingTable& table, const std::string& action, const std::string& key) {
    const BindingAction* mine = findBindingAction(action);
    std::vector<std::string> out;
    for (const auto& [other, keys] : table) {
        if (other == action || std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        const BindingAction* theirs = findBindingAction(other);
        bool clash = !mine || !theirs || mine->group == theirs->group || mine->group == BindingGroup::Everywhere ||
                     theirs->group == BindingGroup::Everywhere;
        if (clash) out.push_back(other);
    }
    return out;
}

// Faults that concern the whole text give back the complete default table, while a fault in one
// action costs only that action or key. fromFile becomes true only when the text got as far as
// being merged, even if each of its entries was then rejected.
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
    // JSON keeps the last of two equal keys without a word; an action named twice is a
    // mistake to report, and which list was meant is anyone's guess.
    std::set<std::string> seenTop, seenActions, twice;
    bool topTwice = false;
    auto callback = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && parsed.is_string()) {
            const std::string& k = parsed.get_ref<const std::string&>();
            // Depth 1 is a key of the outermost object and depth 2 a key one object further in.
            // The second insert of a name fails, which is how a repeat is noticed before the
            // parser merges the two.
            if (depth == 1 && !seenTop.insert(k).second && k == "bindings") topTwice = true;
            if (depth == 2 && !seenActions.insert(k).second) twice.insert(k);
        }
        // Returning true keeps the parsed element; false would drop it from the result.
        return true;
    };
    // The last argument turns exceptions off, so malformed text yields a discarded value that is
    // tested next.
    nlohmann::json j = nlohmann::json::parse(text, callback, false);
    if (j.is_discarded()) {
        problem("not valid JSON; using the default key bindings");
        out.table = defaultBindings();
        return out;
    }
    if (!j.is_object() || !j.contains("bindings") || !j["bindings"].is_object()) {
        problem("expected {\"bindings\": {action: [keys...]}}; using the default key bindings");
        return out;
    }
    if (topTwice) {
        problem("\"bindings\" appears twice; using the default key bindings");
        return out;
    }
    const BindingTable& defaults = defaultBindings();
    BindingTable result = defaults;
    std::set<std::string> fromFile;
    for (auto& [action, keys] : j["bindings"].items()) {
        if (action.empty()) {
            problem("an action with an empty name is ignored");
            continue;
        }
        if (!defaults.count(action)) {
            std::string known;
            for (auto& [name, list] : defaults) known += (known.empty() ? "" : ", ") + name;
            problem("\"" + action + "\" is not an action of the game (actions: " + known + "); ignored");
            continue;
        }
        if (twice.count(action)) {
            problem("\"" + action + "\" is named twice; it keeps its default keys");
            continue;
        }
        if (!keys.is_array()) {
            problem("\"" + action + "\" needs a list of key names; it keeps its defaults");
            continue;
        }
        std::vector<std::string> list;
        for (auto& k : keys) {
            // Names are brought to their canonical form before they are compared, so two spellings
            // of one key count as a duplicate. An entry that is not a string becomes empty and is
            // reported like an unknown name.
            std::string name = k.is_string() ? keys::canonical(k.get<std::string>()) : std::string();
            if (name.empty()) {
                problem("\"" + action + "\": " + k.dump() + " is not a key name; skipped");
                continue;
            }
            if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
        }
        std::sort(list.begin(), list.end());
        // Replaces the default keys instead of adding to them. An empty list is stored as it is
        // and leaves the action without keys.
        result[action] = list;
        fromFile.insert(action);
    }
    // One key for two actions that listen at once would do both. The file's binding gives
    // way to a default one (of two from the file, the later in name order): that action
    // keeps its default keys. Each round puts one action back, so this ends; defaults
    // never clash.
    for (bool again = true; again;) {
        // The search restarts after each change because a restored default can clash in turn. If
        // the file sets KickButton to "j" and PunchButton to "f", PunchButton first loses "f" to
        // GunButton and gets "j" back; the next round then finds KickButton on "j" and restores
        // that too.
        again = false;
        for (auto& [action, keys] : result) {
            for (auto& k : keys) {
                for (const std::string& other : clashes(result, action, k)) {
                    // Swapping two defaults works only if the file names both actions. With
                    // PunchButton on "k" alone, KickButton still has "k" by default, so
                    // PunchButton gives way.
                    std::string loser = fromFile.count(other) ? other : fromFile.count(action) ? action : "";
                    if (loser.empty()) continue;
                    const std::string& winner = loser == other ? action : other;
                    const std::string &first = std::min(winner, loser), &second = std::max(winner, loser);
                    problem("key \"" + k + "\" is bound to both " + first + " and " + second + "; " + loser +
                            " keeps its default keys");
                    result[loser] = defaults.at(loser);
                    // Now a default binding, it can no longer be the loser, which is what limits
                    // the number of rounds.
                    fromFile.erase(loser);
                    again = true;
                    // `keys` and `k` may refer to the list just replaced, so all three loops are
                    // left before either is used again.
                    break;
                }
                if (again) break;
            }
            if (again) break;
        }
    }
    out.table = std::move(result);
    out.fromFile = true;
    return out;
}

BindingsLoad loadBindings(const std::string& dataDir) {
    // Without a data directory the defaults are used and the disk is not touched.
    if (dataDir.empty()) return parseBindings("", "");
    std::string p = (std::filesystem::path(dataDir) / "bindings.json").string();
    SmallFile f = readSmallFile(p, kMaxBindingsBytes);
    // Having no file is the normal case and is not reported as a problem.
    if (f.result == SmallFile::Result::Missing) return parseBindings("", p);
    if (f.result == SmallFile::Result::Refused) {
        BindingsLoad out = parseBindings("", p);
        out.problems.push_back(f.why + "; using the default key bindings");
        log::warn(p + ": " + out.problems.back());
        return out;
    }
    // Text of nothing but white space would fail as JSON; catching it here gives a clearer
    // message.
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

// Writes the same shape that parseBindings reads, with actions and keys under "bindings".
std::string bindingsJson(const BindingTable& table) {
    nlohmann::json b = nlohmann::json::object();
    for (const auto& [action, keys] : table) b[action] = keys;
    return nlohmann::json{{"bindings", b}}.dump(2) + "\n";
}

bool isPadKey(const std::string& key) { return key.rfind("gamepad ", 0) == 0; }

// Turns a canonical key name into display text: "gamepad dpad left" becomes "D-pad left", "gamepad
// lb" becomes "LB", "f11" becomes "F11" and "left shift" becomes "Left shift". The pad prefix is
// dropped, so the label alone does not tell "gamepad a" from "a".
std::string keyLabel(const std::string& key) {
    std::string k = isPadKey(key) ? key.substr(8) : key;
    if (k.rfind("dpad ", 0) == 0) k = "d-pad " + k.substr(5);
    if (k.rfind("stick ", 0) == 0) k = "stick " + k.substr(6);
    if (isPadKey(key) && k.size() <= 2) {  // the face and shoulder buttons as printed: A, LB
        for (char& c : k) c = char(std::toupper(static_cast<unsigned char>(c)));
        return k;
    }
    // The digit test keeps the letter F, and other names that start with f, out of the
    // function-key case.
    if (k.size() > 1 && k[0] == 'f' && std::isdigit(static_cast<unsigned char>(k[1]))) {
        k[0] = 'F';
        return k;
    }
    if (k == "escape") return "Esc";
    if (!k.empty()) k[0] = char(std::toupper(static_cast<unsigned char>(k[0])));
    return k;
}

void applyBindings(const BindingTable& table, Input& input) {
    // The old bindings go first, so keys that the new table no longer lists stop working.
    input.clearBindings();
    for (const auto& [action, keys] : table) {
        const BindingAction* a = findBindingAction(action);
        for (const std::string& k : keys) {
            // An action that is not in the list is bound as an on-screen control.
            if (a && !a->control)
                input.bindCommand(k, action);
            else
                input.bindKey(k, action, false);
        }
    }
}

}  // namespace kr
