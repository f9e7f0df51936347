/*
 * Stores a copy of the entries in memory and counts the calls.
 */
#include "platform/store/memory_store_backend.h"

namespace kr {

bool MemoryStoreBackend::save(const StoreEntries& entries) {
    saved_ = entries;
    ++saveCount_;
    return true;
}

}  // namespace kr
