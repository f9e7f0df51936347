#pragma once
// Checks made before a run starts on the files it will write at the end (a screenshot, a
// recording), so that a mistyped path costs a message, not a whole session.
#include <string>

namespace kr::app {

// Why `path` cannot be written, or "" when it can. Nothing is created or truncated: a new
// file is made and removed again, an existing one only opened for writing. An existing
// file is refused unless `mayReplace`.
std::string outputFileProblem(const std::string& path, bool mayReplace);

}  // namespace kr::app
