#pragma once
// The durable store: progress.json in the data folder, owned by one running game.
//
// Saving never leaves a torn or missing progress.json: the new text goes to a temp file
// in the same folder, is fsynced, the current file is hard-linked as progress.json.bak,
// the temp file is renamed over progress.json and the folder is fsynced. A crash at any
// moment leaves either the previous save or the new one in progress.json.
//
// Loading never throws and never discards a file: one that cannot be used is renamed to
// "<name>.corrupt-<n>" (n never reused), the reason is logged, progress.json.bak is tried
// next and only then does the game start fresh. A file written by a newer version of the
// game is not damaged: it goes to "<name>.newer-<n>", where no save of this one reaches it.
// Only regular files are read: a FIFO, device or socket in their place is set aside
// without being opened for reading (opening is non-blocking, then checked).
//
// Without the folder's lock (another game runs on it) the backend still loads, read-only
// (nothing is moved aside), and refuses every save.
#include <string>

#include "platform/store/file_lock.h"
#include "platform/store/store_backend.h"

namespace kr {

class FileStoreBackend : public StoreBackend {
public:
    enum class Source { Fresh, Main, Backup };

    // `dir` must exist (see resolveDataDir). Takes the folder's lock at once. A file that
    // holds the other kind of value under one of `kinds`' keys is damaged: kept aside.
    explicit FileStoreBackend(std::string dir, StoreKeyKinds kinds = {});

    StoreEntries load() override;
    bool save(const StoreEntries& entries) override;
    bool writable() const override;
    std::string ownershipError() const override;
    bool heldByAnotherGame() const override { return lock_.heldElsewhere(); }
    bool loadedFromFallback() const override { return source_ == Source::Backup; }
    std::string describe() const override { return mainPath(); }

    bool acquired() const { return lock_.acquired(); }
    Source lastLoadSource() const { return source_; }
    const std::string& dir() const { return dir_; }
    std::string mainPath() const { return dir_ + "/progress.json"; }
    std::string backupPath() const { return dir_ + "/progress.json.bak"; }
    std::string tempPath() const { return dir_ + "/progress.json.tmp"; }
    std::string lockPath() const { return dir_ + "/progress.lock"; }

private:
    struct Candidate;
    Candidate readCandidate(const std::string& path) const;
    // Renames a bad file out of the way ("<path><suffix><n>"); false (and writes blocked)
    // if it cannot be moved.
    bool keepAside(const std::string& path, const std::string& reason, const std::string& suffix = ".corrupt-");
    void refreshBackup();
    bool writeTemp(const std::string& text);

    std::string dir_;
    StoreKeyKinds kinds_;
    FileLock lock_;
    Source source_ = Source::Fresh;
    // Set when a file we could not read or move would be overwritten by a save.
    std::string blockedReason_;
};

}  // namespace kr
