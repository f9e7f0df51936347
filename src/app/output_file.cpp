/*
 * Tries out, before a run, the paths it will write to, and answers with a sentence for the user or
 * an empty string. Stat checks come first, so that common mistakes get a message of their own; an
 * open for writing then has the last word on permissions, and a file made for the trial is removed
 * again.
 */
#include "app/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/store/data_dir.h"

namespace kr::app {

std::string outputFileProblem(const std::string& path, bool mayReplace) {
    if (path.empty()) return "no file name given";
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // Without a slash, npos + 1 wraps to 0, which the size of a non-empty path never equals;
    // "shots/" gives 5 + 1 == 6 and is refused.
    if (slash + 1 == path.size()) return "\"" + path + "\" names a folder, not a file";
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) return "the folder " + folder + " does not exist";
    if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
    // lstat also sees a dangling link, which stat alone would report as missing; with replacing
    // allowed it ends below as "not a regular file".
    if (::lstat(path.c_str(), &st) == 0 || errno != ENOENT) {
        if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return "\"" + path + "\" is a folder";
        if (!mayReplace) return "\"" + path + "\" already exists (pass --force to replace it)";
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "\"" + path + "\" is not a regular file";
        int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) return "cannot write \"" + path + "\": " + std::strerror(errno);
        ::close(fd);
        return {};
    }
    // O_EXCL makes sure that the file unlinked below is one made here.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write \"" + path + "\": " + std::strerror(errno);
    ::close(fd);
    ::unlink(path.c_str());
    return {};
}

std::string dataFolderProblem(const std::string& dir) {
    DataDirResult d = resolveDataDir(dir);
    if (!d.ok()) return d.error;
    std::string probe = d.path + "/.knuckleroad-probe-" + std::to_string(::getpid());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write in the data folder " + d.path + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace kr::app
