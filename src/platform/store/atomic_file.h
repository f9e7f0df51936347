#pragma once
// Writes a small settings file of the data folder so that a crash at any moment leaves
// either the old text or the new one: a temp file beside it, fsynced, renamed over the
// file, then the folder fsynced.
#include <string>

namespace kr {

// False (with the reason in `error`) when the text could not be put in place; the old
// file is then untouched.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string* error = nullptr);

}  // namespace kr
