/*
 * Reads one file whole, up to a byte limit, and hands back the text or the reason for refusing it.
 * The file is opened first and checked through its descriptor, so type and size are those of the
 * file being read, even if the path is replaced meanwhile.
 */
#include "platform/store/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kr {

SmallFile readSmallFile(const std::string& path, size_t maxBytes) {
    SmallFile f;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return f;
        f.result = SmallFile::Result::Refused;
        f.why = std::string("cannot be read (") + std::strerror(errno) + ")";
        return f;
    }
    // Refused from here on until read reports end of file, so each early exit only has to set why.
    f.result = SmallFile::Result::Refused;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        f.why = "is not a regular file";
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        f.why = "is " + std::to_string(st.st_size) + " bytes (at most " + std::to_string(maxBytes) + ")";
    } else {
        char buf[16384];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                f.why = std::string("cannot be read (") + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) {
                f.result = SmallFile::Result::Read;
                break;
            }
            f.text.append(buf, static_cast<size_t>(n));
            if (f.text.size() > maxBytes) {  // grew after the size check
                f.why = "is more than " + std::to_string(maxBytes) + " bytes";
                break;
            }
        }
        // Drops what was read before a failure, so a partial text never leaves with a Refused
        // result.
        if (f.result != SmallFile::Result::Read) f.text.clear();
    }
    ::close(fd);
    return f;
}

}  // namespace kr
