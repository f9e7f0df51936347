/*
 * Keeps the progress entries as one text file in a folder, with a backup beside it. The lock taken
 * by the constructor and blockedReason_ together decide whether save() may write. load() has
 * readCandidate() classify the main file and then the backup, passes damaged or newer ones to
 * keepAside() and returns the first usable entries. save() serialises, then runs writeTemp(),
 * refreshBackup(), the rename over the main file and a folder sync, in that order. load() must run
 * before the first save, because only it discovers files that must not be overwritten.
 */
#include "platform/store/file_store_backend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/log.h"
#include "platform/store/store_format.h"

namespace kr {
namespace {

std::string errnoText(int err) { return std::strerror(err); }

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // write() may take only part of the buffer: if 4 of 10 bytes are accepted, data moves on
        // by 4 and the next round offers the remaining 6.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // The quit signal handler is installed without SA_RESTART, so a signal can interrupt
            // the call before anything is written; that is no failure.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads at most `cap` + 1 bytes so an oversized file is recognised without reading it all.
bool readAll(int fd, std::string& out, size_t cap) {
    char buf[16384];
    // The size is tested between reads, so out can pass cap by up to one buffer, and the result is
    // still true. Success therefore does not prove that the end of the file was reached.
    while (out.size() <= cap) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return true;
}

// Syncing a file does not make its name durable; a rename survives a power loss for certain only
// once the folder itself is synced.
bool fsyncDir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool exists(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a dangling symbolic link still counts as a name in use.
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames without ever replacing `to`.
bool renameNoReplace(const std::string& from, const std::string& to, int& err) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    err = errno;
    // These two errors mean the flag is not supported here. Every other error, EEXIST included, is
    // final and goes to the caller.
    if (err != EINVAL && err != ENOSYS) return false;
    // A filesystem without RENAME_NOREPLACE: we hold the folder's lock, so check-then-rename
    // cannot race another instance of the game.
    if (exists(to)) {
        // Reports the same error as the kernel would, so keepAside() moves on to its next number
        // on either path.
        err = EEXIST;
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    err = errno;
    return false;
}

// The first key that holds the other kind of value than the game keeps there.
std::string kindMismatch(const StoreEntries& entries, const StoreKeyKinds& kinds) {
    // Only keys listed in kinds are checked; a listed key that is absent from the file is fine,
    // and an empty kinds accepts everything.
    for (auto& [key, kind] : kinds) {
        auto it = entries.find(key);
        if (it == entries.end()) continue;
        bool isInt = std::holds_alternative<int32_t>(it->second);
        // For a stored string where Int is expected, isInt is false and the comparison is true, so
        // they differ and the key is reported.
        if (isInt != (kind == StoreKeyKind::Int))
            return "key " + store_format::quoteForLog(key) + " holds " + (isInt ? "an int" : "a string") +
                   ", but the game keeps " + (isInt ? "a string" : "an int") + " there";
    }
    return {};
}

}  // namespace

// The verdict on one file: entries is filled only for Ok, and error only for Unreadable, Invalid
// and Newer.
struct FileStoreBackend::Candidate {
    enum Kind { Missing, Unreadable, Invalid, Newer, Ok } kind = Missing;
    std::string error;
    StoreEntries entries;
};

FileStoreBackend::FileStoreBackend(std::string dir, StoreKeyKinds kinds)
    : dir_(std::move(dir)), kinds_(std::move(kinds)), lock_(dir_ + "/progress.lock") {
    // Must come before the unlinks below: without the lock, those temporary files may belong to a
    // save the other game is making right now.
    if (!lock_.acquired()) {
        log::error(lock_.error() + "; this game will not save progress");
        return;
    }
    // Leftovers of a save that was cut off; the main file is still the last complete save.
    ::unlink(tempPath().c_str());
    ::unlink((backupPath() + ".new").c_str());
}

// load() can turn this false later on. blockedReason_ is never cleared, so a block lasts as long
// as the object.
bool FileStoreBackend::writable() const { return lock_.acquired() && blockedReason_.empty(); }

std::string FileStoreBackend::ownershipError() const {
    if (!lock_.acquired()) return lock_.error();
    return blockedReason_;
}

FileStoreBackend::Candidate FileStoreBackend::readCandidate(const std::string& path) const {
    Candidate c;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        int err = errno;
        // Only a file that does not exist counts as Missing. Other errors, such as denied
        // permission, may hide good progress, so they become Unreadable and block saving.
        if (err == ENOENT) return c;
        c.kind = Candidate::Unreadable;
        c.error = errnoText(err);
        return c;
    }
    struct stat st;
    std::string text;
    // Asks about the open descriptor rather than the path, so the type and size belong to the very
    // file that is read below.
    if (::fstat(fd, &st) != 0) {
        c.kind = Candidate::Unreadable;
        c.error = errnoText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        c.kind = Candidate::Invalid;
        c.error = S_ISFIFO(st.st_mode)  ? "it is a FIFO, not a regular file"
                  : S_ISDIR(st.st_mode) ? "it is a folder, not a regular file"
                                        : "it is not a regular file";
    } else if (static_cast<uint64_t>(st.st_size) > store_limits::kMaxFileBytes) {
        c.kind = Candidate::Invalid;
        c.error = "the file is " + std::to_string(st.st_size) + " bytes (at most " +
                  std::to_string(store_limits::kMaxFileBytes) + ")";
    } else if (!readAll(fd, text, store_limits::kMaxFileBytes)) {
        c.kind = Candidate::Unreadable;
        c.error = errnoText(errno);
    } else {
        store_format::ParseResult r = store_format::parse(text);
        // The kinds are compared only after a successful parse; a file with sound syntax but a
        // wrong kind ends up Invalid, like a damaged one.
        std::string wrongKind = r.ok ? kindMismatch(r.entries, kinds_) : std::string();
        if (r.ok && wrongKind.empty()) {
            c.kind = Candidate::Ok;
            c.entries = std::move(r.entries);
        } else {
            c.kind = r.newerVersion ? Candidate::Newer : Candidate::Invalid;
            c.error = r.ok ? wrongKind : std::move(r.error);
        }
    }
    ::close(fd);
    return c;
}

bool FileStoreBackend::keepAside(const std::string& path, const std::string& reason, const std::string& suffix) {
    if (!lock_.acquired()) {
        log::error("progress file " + path + " is unusable: " + reason + "; left in place (" +
                   (lock_.heldElsewhere() ? "another game owns the folder" : lock_.error()) + ")");
        return false;
    }
    // Takes the first free number: with .corrupt-1 and .corrupt-2 present, the file becomes
    // .corrupt-3 and the earlier ones stay as they are.
    for (int n = 1; n < 100000; ++n) {
        std::string target = path + suffix + std::to_string(n);
        int err = 0;
        if (renameNoReplace(path, target, err)) {
            fsyncDir(dir_);
            if (suffix == ".newer-")
                log::error("progress file " + path + " was " + reason + "; kept it as " + target +
                           " (this game never writes there: a newer game can take it back by renaming it "
                           "to progress.json)");
            else
                log::error("progress file " + path + " is unusable: " + reason + "; kept it as " + target);
            return true;
        }
        // A taken name only means trying the next number. Any other error would repeat, so the
        // file stays where it is and saving is blocked to protect it.
        if (err != EEXIST) {
            log::error("progress file " + path + " is unusable: " + reason + "; could not move it aside (" +
                       errnoText(err) + "), so this game will not save over it");
            blockedReason_ = "unusable progress file " + path + " could not be moved aside";
            return false;
        }
    }
    log::error("progress file " + path + " is unusable: " + reason + "; too many kept files, not saving over it");
    blockedReason_ = "too many kept progress files in " + dir_;
    return false;
}

StoreEntries FileStoreBackend::load() {
    source_ = Source::Fresh;
    bool trouble = false;
    // The order matters: the backup is looked at only when the main file gave no entries, whether
    // it was missing, set aside or unreadable.
    for (const std::string& path : {mainPath(), backupPath()}) {
        Candidate c = readCandidate(path);
        if (c.kind == Candidate::Ok) {
            if (path == mainPath()) {
                source_ = Source::Main;
                log::info("loaded progress from " + path);
            } else {
                source_ = Source::Backup;
                log::warn("restored progress from the backup " + path);
            }
            return std::move(c.entries);
        }
        if (c.kind == Candidate::Invalid) {
            trouble = true;
            keepAside(path, c.error);
        } else if (c.kind == Candidate::Newer) {
            trouble = true;
            keepAside(path, c.error, ".newer-");
        } else if (c.kind == Candidate::Unreadable) {
            trouble = true;
            log::error("cannot read progress file " + path + ": " + c.error + "; this game will not save over it");
            // The loop still goes on to the backup. Its entries may then be returned, but saving
            // stays blocked because a save would replace the unreadable file.
            blockedReason_ = "progress file " + path + " could not be read";
        }
    }
    // Tells lost progress from a plain first run, where both files are simply missing.
    if (trouble)
        log::error("no usable progress in " + dir_ + ": starting with fresh progress");
    else
        log::info("no saved progress in " + dir_ + " yet: starting fresh");
    return {};
}

bool FileStoreBackend::writeTemp(const std::string& text) {
    std::string tmp = tempPath();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::error("cannot save progress: cannot create " + tmp + ": " + errnoText(errno));
        return false;
    }
    bool ok = writeAll(fd, text.data(), text.size());
    // Kept at once, since the fsync, close and log calls that follow may change errno.
    int err = errno;
    // The data must reach the disk before save() renames the file; otherwise a crash could leave
    // progress.json with incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // close can report a late write error. It counts only if nothing failed earlier, so the log
    // names the first cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        log::error("cannot save progress: writing " + tmp + " failed: " + errnoText(err));
        ::unlink(tmp.c_str());
    }
    return ok;
}

// Failure here only logs a warning and the save goes on, leaving the old backup in place.
void FileStoreBackend::refreshBackup() {
    // The backup is the save being replaced. A hard link costs no copy and never leaves a
    // moment without progress.json; ".new" then replaces the old backup atomically.
    std::string main = mainPath(), fresh = backupPath() + ".new";
    ::unlink(fresh.c_str());
    if (::link(main.c_str(), fresh.c_str()) != 0) {
        int err = errno;
        if (err == ENOENT) return;  // nothing saved yet, or it was moved aside: keep the old backup
        // Filesystems without hard links: copy instead.
        int in = ::open(main.c_str(), O_RDONLY | O_CLOEXEC);
        std::string text;
        bool ok = in >= 0 && readAll(in, text, store_limits::kMaxFileBytes);
        if (in >= 0) ::close(in);
        // Stays -1 when the main file could not be read, which makes the next line fail without
        // touching the disk.
        int out = ok ? ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
        ok = out >= 0 && writeAll(out, text.data(), text.size()) && ::fsync(out) == 0;
        if (out >= 0) ::close(out);
        if (!ok) {
            log::warn("could not refresh the progress backup " + backupPath() + ": " + errnoText(err));
            ::unlink(fresh.c_str());
            return;
        }
    }
    if (::rename(fresh.c_str(), backupPath().c_str()) != 0) {
        log::warn("could not refresh the progress backup " + backupPath() + ": " + errnoText(errno));
        ::unlink(fresh.c_str());
    }
}

bool FileStoreBackend::save(const StoreEntries& entries) {
    if (!writable()) {
        log::warnOnce("store-not-writable:" + mainPath(),
                      "not saving progress to " + mainPath() + ": " + ownershipError());
        return false;
    }
    std::string text = store_format::serialise(entries);
    // Checked before any file is touched, so a refusal leaves both the main file and the backup as
    // they were.
    if (text.empty() || text.size() > store_limits::kMaxFileBytes) {
        log::error("cannot save progress: the entries cannot be written as a valid progress file");
        return false;
    }
    if (!writeTemp(text)) return false;
    // Comes after writeTemp(), so a full disk does not cost the old backup, and before the rename,
    // while progress.json is still the previous save.
    refreshBackup();
    if (::rename(tempPath().c_str(), mainPath().c_str()) != 0) {
        log::error("cannot save progress: renaming " + tempPath() + " to " + mainPath() +
                   " failed: " + errnoText(errno));
        ::unlink(tempPath().c_str());
        return false;
    }
    // The rename has already taken effect, so this is a warning and the save counts as done.
    if (!fsyncDir(dir_)) log::warn("saved progress, but syncing the folder " + dir_ + " failed: " + errnoText(errno));
    return true;
}

}  // namespace kr
