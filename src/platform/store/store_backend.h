#pragma once
// Where the progress store keeps its entries between runs.
#include <string>

#include "platform/store/store_value.h"

namespace kr {

class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // The entries saved last time; empty on a first run. Never throws: problems are logged
    // by the backend and end in a safe fallback.
    virtual StoreEntries load() = 0;
    // Makes these entries the saved state. False (and logged) when nothing was saved; the
    // previous saved state is then untouched.
    virtual bool save(const StoreEntries& entries) = 0;
    // False when this backend must not write (another running game owns the folder).
    virtual bool writable() const { return true; }
    // Why writable() is false, for the caller to show.
    virtual std::string ownershipError() const { return {}; }
    // True when writable() is false because another running game owns the folder (as
    // opposed to a folder or file this game cannot use).
    virtual bool heldByAnotherGame() const { return false; }
    // True when load() recovered an older state than the main save, so the store should
    // write the recovered state back even if the game changes nothing.
    virtual bool loadedFromFallback() const { return false; }
    virtual std::string describe() const = 0;
};

}  // namespace kr
