/*
 * Picks the folder for saved progress and makes sure it exists. The first setting that applies
 * decides; if that folder cannot be created, the result carries an error instead of moving on to
 * the next choice.
 */
#include "platform/store/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kr {
namespace {
std::string homeDir() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the user's password entry is tried next.
    if (home && *home) return home;
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}
}  // namespace

DataDirResult resolveDataDir(const std::string& overrideDir) {
    namespace fs = std::filesystem;
    DataDirResult r;
    std::string dir;
    if (!overrideDir.empty()) {
        dir = overrideDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        dir = std::string(xdg) + "/knuckleroad";
    } else {
        std::string home = homeDir();
        if (home.empty()) {
            r.error = "no data folder: HOME is not set and the user has no home directory (use --data-dir)";
            return r;
        }
        dir = home + "/.local/share/knuckleroad";
    }
    std::error_code ec;
    // With ec passed in, failure is reported there instead of thrown; a folder that already exists
    // is no error.
    fs::create_directories(dir, ec);
    if (ec) {
        r.error = "cannot create data folder " + dir + ": " + ec.message();
        return r;
    }
    if (!fs::is_directory(dir, ec)) {
        r.error = "data folder " + dir + " exists but is not a folder";
        return r;
    }
    r.path = dir;
    return r;
}

}  // namespace kr
