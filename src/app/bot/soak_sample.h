#pragma once
// What this process holds, for soak runs: resident memory, the bytes it holds from the
// allocator (live) beside the allocator's own free pool, and the sample line a soak reads.
// Resident memory that grows while live bytes stay flat is fragmentation, not a leak.
#include <string>

#include "app/bot/autoplay.h"

namespace kr::app {

// KiB resident (Linux); -1 where it cannot be read.
long residentKiB();

struct HeapKiB {
    long live = -1, free = -1;  // -1 where the C library does not say
};
HeapKiB heapKiB();

// {"sample":{"wall_s":..,"frames":..,"run":..,"rss_kib":..,"heap_kib":..,"heap_free_kib":..,
// "objects":..,"handles":..}}: the game's size now, with the session's figures in `s`.
std::string sampleLine(const bot::SizeSample& s);

}  // namespace kr::app
