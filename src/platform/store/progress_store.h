#pragma once
// The game's persistent key-value store: ints and strings under flat keys. Reads of a key
// never written give the default (0, or the empty string). Writes stay in memory until
// flush(), which the game calls where progress must survive a crash, and are saved at a
// normal exit (destructor or saveOnExit) and after SIGINT/SIGTERM (see signal_save.h).
//
// Every key is meant to be always an int or always a string. Reading it as the other kind
// gives the default and logs once; writing it as the other kind replaces the value and
// logs once. Keys and values are bounded (store_value.h) so that whatever the store
// accepts can be loaded again: a write beyond the bounds is refused and logged.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/store/store_backend.h"
#include "platform/store/store_value.h"

namespace kr {

class ProgressStore : public EngineModule {
public:
    ProgressStore();  // in memory (tests, scenario runs)
    explicit ProgressStore(std::unique_ptr<StoreBackend> backend);
    ~ProgressStore() override;  // saves unflushed writes
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    int getInt(const std::string& key, int def = 0) const;
    // False when the write was refused (logged once): the key or text is beyond the bounds.
    bool setInt(const std::string& key, int value);
    std::string getString(const std::string& key) const;
    bool setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;

    // Writes pending values to permanent storage now. True when nothing is pending
    // afterwards; on failure (logged) the values stay pending for the next flush.
    bool flush();
    void saveOnExit();
    bool dirty() const { return dirty_; }

    // Every key with its value, sorted by key (the scenario runner's store dump).
    std::vector<std::pair<std::string, StoreValue>> entries() const;
    // Removes every key; saved at the next flush. Tests only: the game never deletes keys.
    void deleteAll();

    // False when another running game owns the data folder: this store then reads the
    // saved progress but never writes it. The caller decides whether to go on.
    bool acquired() const { return backend_->writable(); }
    std::string ownershipError() const { return backend_->ownershipError(); }
    // Whether acquired() is false because another running game owns the data folder.
    bool heldByAnotherGame() const { return backend_->heldByAnotherGame(); }
    StoreBackend& backend() { return *backend_; }

    // Saves once after a quit signal; the main loop then leaves (kr::quitSignalled()).
    void frameEnd() override;

private:
    bool admit(const std::string& key, const StoreValue& value);
    bool put(const std::string& key, StoreValue value);

    std::unique_ptr<StoreBackend> backend_;
    StoreEntries entries_;
    size_t fileBytes_ = 0;  // upper bound of the saved file's size
    bool dirty_ = false;
    bool signalSaved_ = false;
};

inline ProgressStore& store() { return engine().module<ProgressStore>(); }

// The game's store: progress.json in the data folder (see resolveDataDir), or an
// in-memory store, with an error logged, when no folder can be used. `kinds`: the kind
// the game keeps under each of its keys (a file that disagrees is kept aside).
std::unique_ptr<ProgressStore> openProgressStore(const std::string& dataDirOverride, StoreKeyKinds kinds = {});

}  // namespace kr
