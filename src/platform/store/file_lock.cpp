#include "platform/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kr {
namespace {
// The holder writes its pid into the lock file; only used to make the message useful.
std::string holderOf(int fd) {
    char buf[32] = {};
    ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return {};
    std::string s(buf, static_cast<size_t>(n));
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    for (char c : s)
        if (c < '0' || c > '9') return {};
    return s;
}
}  // namespace

FileLock::FileLock(std::string path) : path_(std::move(path)) {
    // Non-blocking and checked before use: a FIFO planted as the lock must not hang us.
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        error_ = "cannot open lock file " + path_ + ": " + std::strerror(errno);
        return;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = "lock file " + path_ + " is not a regular file";
        ::close(fd);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        if (err == EWOULDBLOCK) {
            heldElsewhere_ = true;
            std::string pid = holderOf(fd);
            error_ = "another Knuckle Road is already running with this data folder (lock " + path_ + " held" +
                     (pid.empty() ? std::string() : " by process " + pid) + ")";
        } else {
            error_ = "cannot lock " + path_ + ": " + std::strerror(err);
        }
        ::close(fd);
        return;
    }
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        ssize_t ignored = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)ignored;  // the pid is only a hint for the message of a second instance
    }
    fd_ = fd;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the flock
}

}  // namespace kr
