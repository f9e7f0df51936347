#pragma once
// Keeps the "saved" entries in memory: tests and scenario runs, where nothing may touch
// the player's real progress. Tests can look at what a flush would have written.
#include "platform/store/store_backend.h"

namespace kr {

class MemoryStoreBackend : public StoreBackend {
public:
    MemoryStoreBackend() = default;
    explicit MemoryStoreBackend(StoreEntries saved) : saved_(std::move(saved)) {}

    StoreEntries load() override { return saved_; }
    bool save(const StoreEntries& entries) override;
    std::string describe() const override { return "in-memory store"; }

    const StoreEntries& saved() const { return saved_; }
    int saveCount() const { return saveCount_; }

private:
    StoreEntries saved_;
    int saveCount_ = 0;
};

}  // namespace kr
