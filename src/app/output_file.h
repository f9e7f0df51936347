#pragma once
// Checks made before a run starts on the files it will write at the end (a screenshot, a
// recording), so that a mistyped path costs a message, not a whole session.
#include <string>

namespace kr::app {

// Why `path` cannot be written, or "" when it can. Nothing is created or truncated: a new
// file is made and removed again, an existing one only opened for writing. An existing
// file is refused unless `mayReplace`.
std::string outputFileProblem(const std::string& path, bool mayReplace);

// Why the data folder `dir` cannot hold the progress, or "" when it can: it is made when
// missing (as the game would), must be a folder, and must take a new file (a probe file
// made and removed again; root writes where the mode bits say no, /proc still refuses).
std::string dataFolderProblem(const std::string& dir);

}  // namespace kr::app
