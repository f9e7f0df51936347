#pragma once
// Levelled log. Lines go to stderr (and to an optional capture for tests) as
// "[level] message". Nothing in the game reads the log back.
#include <functional>
#include <string>

namespace kr {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

namespace log {
void setLevel(LogLevel level);
LogLevel level();
// A sink sees every line at or above the level; pass nullptr to remove it.
void setSink(std::function<void(LogLevel, const std::string&)> sink);
// Keep lines off stderr (tests and the headless runner keep stdout/stderr clean).
void setQuiet(bool quiet);
void write(LogLevel level, const std::string& message);
inline void debug(const std::string& m) { write(LogLevel::Debug, m); }
inline void info(const std::string& m) { write(LogLevel::Info, m); }
inline void warn(const std::string& m) { write(LogLevel::Warning, m); }
inline void error(const std::string& m) { write(LogLevel::Error, m); }
// A warning that is written only the first time its key is seen, for faults in content or
// input that would otherwise repeat every frame. Keys are forgotten when an engine is
// made, so each game (and each test's engine) reports a fault once.
// Returns whether the line was written.
bool warnOnce(const std::string& key, const std::string& message);
// The message is its own key: for messages that already name the fault and where it is.
inline bool warnOnce(const std::string& message) { return warnOnce(message, message); }
void forgetOnceKeys();
}  // namespace log

}  // namespace kr
