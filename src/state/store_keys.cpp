/*
 * Finds a key by scanning kAll in order, matching case exactly.
 */
#include "state/store_keys.h"

namespace kr::keys {

const KeyInfo* find(std::string_view name) {
    for (const KeyInfo& k : kAll)
        if (name == k.name) return &k;
    return nullptr;
}

}  // namespace kr::keys
