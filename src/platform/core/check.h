#pragma once
// Programmer-error checks. They stay on in release builds: a broken contract prints a
// message and aborts instead of running on into undefined behaviour.
#include <string>

namespace kr {
[[noreturn]] void checkFailed(const char* expr, const std::string& message, const char* file, int line);
}

#define KR_CHECK(cond, msg)                                               \
    do {                                                                  \
        if (!(cond)) ::kr::checkFailed(#cond, (msg), __FILE__, __LINE__); \
    } while (0)
