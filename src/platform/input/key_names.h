#pragma once
// The key names the game and the bindings use: lower case, as "escape", "space", "a",
// "7", "left", "left shift", "f1", "gamepad a". "back" is the phone's back key and the
// same key as "escape" (the desktop maps Esc to it).
#include <string>

namespace kr::keys {

// Lower-cases and resolves aliases ("Back" -> "escape", "enter" -> "return"). Empty when
// the name is not a key we know.
std::string canonical(const std::string& name);

}  // namespace kr::keys
