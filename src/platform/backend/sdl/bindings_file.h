#pragma once
// Which keys and gamepad buttons press which on-screen controls. The defaults below are
// the table the README shows; `bindings.json` in the data folder can replace any
// control's list:
//
//   { "bindings": { "StuntButton": ["space", "gamepad a"], "GunButton": [] } }
//
// A control named in the file takes exactly the keys listed there (an empty list unbinds
// it); controls the file does not name keep their defaults. Key names are those of
// platform/input/key_names.h. Each mistake is reported once and the defaults kept for
// what it touches: a file that does not parse, has the wrong shape, is not a regular
// file or is larger than kMaxBindingsBytes is ignored; an unknown control is ignored; a
// control named twice, or one whose key another control also has, keeps its defaults;
// a bad key name is skipped.
#include "platform/backend/backend_only.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace kr {
class Input;
}

namespace kr::backend {

using BindingTable = std::map<std::string, std::vector<std::string>>;  // control -> keys

// The controls of the game are the ones this table names.
const BindingTable& defaultBindings();

inline constexpr size_t kMaxBindingsBytes = 64u << 10;

struct BindingsLoad {
    BindingTable table;
    std::vector<std::string> problems;  // one line each, already logged
    bool fromFile = false;
};

// Defaults merged with the file's text (empty text: the defaults).
BindingsLoad parseBindings(const std::string& jsonText, const std::string& sourceName);
// Reads `<dataDir>/bindings.json` when it exists.
BindingsLoad loadBindings(const std::string& dataDir);

void applyBindings(const BindingTable& table, Input& input);

}  // namespace kr::backend
