#pragma once
// Which keys and gamepad buttons do what. Every action the player can rebind is listed
// here, in the order the Controls page shows them. Two kinds:
//   - on-screen controls ("PunchButton"): a bound key holds the control as a finger would
//     (Input::bindKey);
//   - commands ("Pause", "MenuConfirm"): read as Input::commandDown.
// `bindings.json` in the data folder keeps the player's choices:
//
//   { "bindings": { "StuntButton": ["space", "gamepad a"], "GunButton": [] } }
//
// An action named in the file takes exactly the keys listed (an empty list unbinds it);
// the others keep their defaults. Key names are those of platform/input/key_names.h.
// Each mistake is reported once and the defaults kept for what it touches: a file that
// does not parse or has the wrong shape is ignored; an unknown action is ignored; an
// action named twice, or one whose key clashes with another action's (see clashes()),
// keeps its defaults; a bad key name is skipped.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace kr {

class Input;

namespace commands {
inline constexpr const char* kPause = "Pause";
inline constexpr const char* kMenuConfirm = "MenuConfirm";
inline constexpr const char* kMenuBack = "MenuBack";
inline constexpr const char* kFullscreen = "Fullscreen";
inline constexpr const char* kFrameTimes = "FrameTimes";
}  // namespace commands

// Where an action is used. One key may serve two actions that never listen at the same
// moment (Esc pauses a ride and closes a menu); within a group, or against an action
// that listens everywhere, it would do two things at once.
enum class BindingGroup { Ride, KnockedDown, Menu, Everywhere };

struct BindingAction {
    const char* name;     // the control's or command's name, as bindings.json writes it
    const char* english;  // what the Controls page calls it
    const char* chinese;
    BindingGroup group;
    bool control;  // an on-screen control (else a command)
};

const std::vector<BindingAction>& bindingActions();
const BindingAction* findBindingAction(const std::string& name);

using BindingTable = std::map<std::string, std::vector<std::string>>;  // action -> keys

const BindingTable& defaultBindings();

inline constexpr size_t kMaxBindingsBytes = 64u << 10;

struct BindingsLoad {
    BindingTable table;
    std::vector<std::string> problems;  // one line each, already logged
    bool fromFile = false;
};

// Defaults merged with the file's text (empty text: the defaults).
BindingsLoad parseBindings(const std::string& jsonText, const std::string& sourceName);
// Reads `<dataDir>/bindings.json` when it exists (a FIFO, a folder or a file over
// kMaxBindingsBytes is refused unread).
BindingsLoad loadBindings(const std::string& dataDir);
// The file's text for `table`: every action, in name order.
std::string bindingsJson(const BindingTable& table);

// The actions other than `action` in `table` for which `key` would do a second thing at
// once (same group, or either listens everywhere); sorted by name.
std::vector<std::string> clashes(const BindingTable& table, const std::string& action, const std::string& key);

// The pad's buttons are the "gamepad ..." names; the rest are keyboard keys.
bool isPadKey(const std::string& key);
// How a key reads on screen: "J", "Left", "Space", "Left shift", "F11", "A" for
// "gamepad a", "D-pad left", "Start". The one label every screen shows a key by (the
// Controls page, the hints beside the controls), so a player finds the same words in
// both; files keep the lower-case key names, never labels.
std::string keyLabel(const std::string& key);

// Replaces every control and command binding of `input` with `table`'s. A key held
// meanwhile presses its new control only from its next press.
void applyBindings(const BindingTable& table, Input& input);

}  // namespace kr
