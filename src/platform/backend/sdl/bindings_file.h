#pragma once
// Which keys and gamepad buttons press which on-screen controls. The defaults below are
// the table the README shows; `bindings.json` in the data folder can replace any
// control's list:
//
//   { "bindings": { "StuntButton": ["space", "gamepad a"], "GunButton": [] } }
//
// A control named in the file takes exactly the keys listed there (an empty list unbinds
// it); controls the file does not name keep their defaults. Key names are those of
// platform/input/key_names.h. A file that does not parse, or has the wrong shape, is
// reported once and ignored; a bad key name is reported and skipped.
#include "platform/backend/backend_only.h"

#include <map>
#include <string>
#include <vector>

namespace kr {
class Input;
}

namespace kr::backend {

using BindingTable = std::map<std::string, std::vector<std::string>>;  // control -> keys

const BindingTable& defaultBindings();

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
