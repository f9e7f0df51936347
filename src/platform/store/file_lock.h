#pragma once
// An exclusive advisory lock (flock) on a file, held for the object's lifetime. The
// kernel drops it when the process dies, so a crashed game never leaves the folder locked.
#include <string>

namespace kr {

class FileLock {
public:
    // Tries once, without waiting.
    explicit FileLock(std::string path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool acquired() const { return fd_ >= 0; }
    // Why the lock was not acquired (names the holder's process id when known).
    const std::string& error() const { return error_; }
    // True when another process holds it; false when the lock file itself could not be
    // used (a read-only or unreadable folder, a lock path that is not a regular file).
    bool heldElsewhere() const { return heldElsewhere_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string error_;
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace kr
