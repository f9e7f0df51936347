/*
 * Reduces a key name in whatever letter case to the single spelling used in the bindings, or to an
 * empty string when the name is unknown. canonical() lower-cases the name, replaces two aliases
 * and then looks the result up in the set that known() builds. That set is the one place that
 * decides which keys can be bound, so a new key has to be added there.
 */
#include "platform/input/key_names.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace kr::keys {
namespace {

const std::set<std::string>& known() {
    // Built by the lambda on the first call and kept for the rest of the run; C++ makes this
    // initialisation happen once even with several threads.
    static const std::set<std::string> names = [] {
        std::set<std::string> s{"space",
                                "escape",
                                "return",
                                "tab",
                                "backspace",
                                "delete",
                                "left",
                                "right",
                                "up",
                                "down",
                                "left shift",
                                "right shift",
                                "left ctrl",
                                "right ctrl",
                                "left alt",
                                "right alt",
                                "home",
                                "end",
                                "page up",
                                "page down",
                                "insert",
                                "menu",
                                "gamepad a",
                                "gamepad b",
                                "gamepad x",
                                "gamepad y",
                                "gamepad start",
                                "gamepad back",
                                "gamepad lb",
                                "gamepad rb",
                                "gamepad lt",
                                "gamepad rt",
                                "gamepad dpad left",
                                "gamepad dpad right",
                                "gamepad dpad up",
                                "gamepad dpad down",
                                "gamepad stick left",
                                "gamepad stick right",
                                "gamepad stick up",
                                "gamepad stick down"};
        for (char c = 'a'; c <= 'z'; ++c) s.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) s.insert(std::string(1, c));
        // Adds "f1" to "f12"; "f13" is not in the set and comes back from canonical() as empty.
        for (int i = 1; i <= 12; ++i) {
            std::string f = "f";  // appended, not "f" + ...: GCC 12 warns falsely on that form
            f += std::to_string(i);
            s.insert(f);
        }
        return s;
    }();
    return names;
}

}  // namespace

std::string canonical(const std::string& name) {
    std::string n = name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Aliases are matched after lower-casing and against the whole name, so "Back" becomes
    // "escape" while "gamepad back" stays a button of its own. Neither alias is in the set, so
    // without these two lines both would be rejected.
    if (n == "back") n = "escape";
    if (n == "enter") n = "return";
    return known().count(n) ? n : std::string();
}

}  // namespace kr::keys
