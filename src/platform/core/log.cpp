/*
 * Filters lines by level and passes them to the sink, then to stderr. The level, sink, quiet flag
 * and once-keys are shared by the whole process, not held per engine.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/core/check.h"

namespace kr {
namespace {
LogLevel gLevel = LogLevel::Info;
bool gQuiet = false;
std::function<void(LogLevel, const std::string&)> gSink;
std::set<std::string> gOnceKeys;
const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        default:
            return "?";
    }
}
}  // namespace

namespace log {
void setLevel(LogLevel level) { gLevel = level; }
LogLevel level() { return gLevel; }
void setSink(std::function<void(LogLevel, const std::string&)> sink) { gSink = std::move(sink); }
void setQuiet(bool quiet) { gQuiet = quiet; }
void write(LogLevel level, const std::string& message) {
    // At level Warning (2), an Info line (1) stops here, before the sink. Quiet is tested later
    // and silences stderr alone.
    if (level < gLevel) return;
    if (gSink) gSink(level, message);
    if (!gQuiet) std::fprintf(stderr, "[%s] %s\n", levelName(level), message.c_str());
}
bool warnOnce(const std::string& key, const std::string& message) {
    // The insert both tests and records the key, so a repeated key returns before writing.
    if (!gOnceKeys.insert(key).second) return false;
    warn(message);
    return true;
}
void forgetOnceKeys() { gOnceKeys.clear(); }
}  // namespace log

void checkFailed(const char* expr, const std::string& message, const char* file, int line) {
    // Written directly, so neither the level nor quiet can hide the reason for the abort.
    std::fprintf(stderr, "check failed: %s (%s) at %s:%d\n", message.c_str(), expr, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace kr
