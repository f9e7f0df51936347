#!/usr/bin/env bash
# Sets up, builds the test build (AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# every test. Usage: tools/test.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The render tests draw offscreen through Mesa; without a display they get a virtual one.
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  run=(xvfb-run -a -s "-screen 0 1280x720x24")
fi
"${run[@]}" ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 300 "$@"
