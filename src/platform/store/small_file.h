#pragma once
// Reads a small settings file from the data folder without trusting what is there: a
// FIFO must not hang the game, /dev/zero must not fill its memory.
#include <cstddef>
#include <string>

namespace kr {

struct SmallFile {
    enum class Result { Missing, Read, Refused };
    Result result = Result::Missing;
    std::string text;  // Read
    std::string why;   // Refused: not a regular file, too big, unreadable
};

// Opens without blocking, accepts regular files of at most `maxBytes` only.
SmallFile readSmallFile(const std::string& path, size_t maxBytes);

}  // namespace kr
