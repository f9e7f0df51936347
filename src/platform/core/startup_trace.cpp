/*
 * Measures time since the process began by combining its age, read once from /proc, with
 * steady-clock time elapsed since that reading.
 */
#include "platform/core/startup_trace.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace kr::startup {

namespace {

// The process's start in the steady clock's terms, read from /proc once.
struct Origin {
    std::chrono::steady_clock::time_point readAt = std::chrono::steady_clock::now();
    // Stays -1 if any read below fails, which msSinceProcessStart reports as unknown.
    double msBeforeRead = -1;
    Origin() {
        std::ifstream stat("/proc/self/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');  // the command name may hold spaces
        if (close == std::string::npos || close + 2 > text.size()) return;
        // Skipping the parenthesis and the space after it leaves field 3 first, hence the loop
        // starting at 3; field 22 is the start time in clock ticks since boot.
        std::istringstream rest(text.substr(close + 2));
        std::string field;
        unsigned long long startTicks = 0;
        for (int i = 3; i <= 22 && rest >> field; ++i)
            if (i == 22) startTicks = std::strtoull(field.c_str(), nullptr, 10);
        std::ifstream up("/proc/uptime");
        double uptime = 0;
        if (!(up >> uptime) || startTicks == 0) return;
        // With uptime 1000.5 s, 100000 start ticks and 100 ticks per second, the process is 500 ms
        // old.
        msBeforeRead = (uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1e3;
    }
};

const Origin& origin() {
    static const Origin o;
    return o;
}

// Read once during static initialisation, so later changes to the environment have no effect.
// Unset, empty and "0" all mean off.
const bool kTracing = [] {
    const char* v = std::getenv("KR_STARTUP_TRACE");
    return v && *v && std::string(v) != "0";
}();

}  // namespace

double msSinceProcessStart() {
    const Origin& o = origin();
    if (o.msBeforeRead < 0) return -1;
    return o.msBeforeRead +
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - o.readAt).count();
}

bool tracing() { return kTracing; }

void mark(std::string_view phase) {
    if (!kTracing) return;
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    std::fprintf(stderr, "startup: %7.1f ms  %.*s\n", msSinceProcessStart(), static_cast<int>(phase.size()),
                 phase.data());
}

}  // namespace kr::startup
