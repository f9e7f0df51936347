#pragma once
// The fingerprint of a run's end state, printed on the scenario's last line: two runs
// that end with the same hash ended with the same store, the same class-wide values and
// every object in the same place.
#include <cstdint>
#include <string>
#include <string_view>

namespace kr {
class Engine;
}

namespace kr::app {

uint64_t fnv1a64(std::string_view bytes);
std::string hashHex(uint64_t h);  // 16 lowercase hex digits

// The text the hash covers, one line per item, in this order:
//   store keys sorted ("s <key>=i:<int>" / "s <key>=s:<length>:<text>"),
//   class-wide values sorted by class then field ("c <Class>.<field>=<valueToString>"),
//   live objects in creation order ("o <name> <x> <y> <z> <qx> <qy> <qz> <qw>", world
//   pose, 6 decimals).
// The store part is empty when the engine has no ProgressStore.
std::string canonicalState(Engine& engine);
std::string stateHash(Engine& engine);

}  // namespace kr::app
