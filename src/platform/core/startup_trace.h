#pragma once
// Where start-up time goes. With KR_STARTUP_TRACE set in the environment, every mark
// writes "startup: <ms since the process started> ms  <phase>" to stderr; without it a
// mark costs one flag test. The process's start comes from /proc (10 ms grain), the
// gaps between marks from the steady clock.
#include <string_view>

namespace kr::startup {

// Milliseconds since this process was started, -1 where the system does not say.
double msSinceProcessStart();

bool tracing();
void mark(std::string_view phase);

}  // namespace kr::startup
