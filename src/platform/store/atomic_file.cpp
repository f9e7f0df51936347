#include "platform/store/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace kr {

bool writeFileAtomically(const std::string& path, const std::string& text, std::string* error) {
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::string.
    auto fail = [&](const char* what, const std::string& file, int err, const std::string& to = {}) {
        if (error) {
            std::string m = what;
            m += file;
            if (!to.empty()) m.append(" to ").append(to);
            m.append(" (").append(std::strerror(err)).append(")");
            *error = m;
        }
        return false;
    };
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create ", tmp, errno);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("cannot write ", tmp, err);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot write ", tmp, err);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot rename ", tmp, err, path);
    }
    // The rename is durable once the folder is synced; a folder that cannot be synced
    // still holds the new file.
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty()) dir = std::filesystem::path(".");  // assigning "." to a string trips GCC 12's -Wrestrict
    if (int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return true;
}

}  // namespace kr
