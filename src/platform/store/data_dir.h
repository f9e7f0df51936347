#pragma once
// The folder that holds the player's progress.
#include <string>

namespace kr {

struct DataDirResult {
    std::string path;   // absolute or as given; empty on failure
    std::string error;  // why no folder could be used
    bool ok() const { return !path.empty(); }
};

// `overrideDir` (the --data-dir option) if not empty, else $XDG_DATA_HOME/knuckleroad
// (only when that is an absolute path, as XDG requires), else ~/.local/share/knuckleroad.
// Creates the folder (and its parents) when missing.
DataDirResult resolveDataDir(const std::string& overrideDir);

}  // namespace kr
