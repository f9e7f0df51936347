/*
 * Measures the process's memory through Linux's /proc and the C library, and prints it with the
 * session's figures as one JSON line.
 */
#include "app/bot/soak_sample.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace kr::app {

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return -1;
    // The kernel counts in pages, so with 4096-byte pages each one adds 4 KiB.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

HeapKiB heapKiB() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // Large blocks mapped on their own are not part of uordblks, so hblkhd is added to get all
    // live bytes.
    const struct mallinfo2 m = ::mallinfo2();
    return {static_cast<long>((m.uordblks + m.hblkhd) / 1024), static_cast<long>(m.fordblks / 1024)};
#else
    return {};
#endif
}

std::string sampleLine(const bot::SizeSample& s) {
    char buf[320];
    const HeapKiB heap = heapKiB();
    std::snprintf(buf, sizeof buf,
                  "{\"sample\":{\"wall_s\":%.0f,\"frames\":%ld,\"run\":%d,\"rss_kib\":%ld,\"heap_kib\":%ld,"
                  "\"heap_free_kib\":%ld,\"objects\":%zu,\"handles\":%zu}}",
                  s.wallSeconds, s.frames, s.run, residentKiB(), heap.live, heap.free, s.objects, s.handles);
    return buf;
}

}  // namespace kr::app
