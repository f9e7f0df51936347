#pragma once
// What the benchmarks share: order statistics of timed samples, and the main() of a
// benchmark that draws through the desktop backends (it says so and passes when the
// game was built without them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kr::bench {

// The sample `percent` of the way up the sorted samples (50: the median), 0 when none.
inline double percentile(std::vector<double> v, size_t percent) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * percent / 100)];
}
inline double median(std::vector<double> v) { return percentile(std::move(v), 50); }

}  // namespace kr::bench

#ifdef KR_HAVE_DESKTOP
#define KR_DRAWN_BENCHMARK_MAIN(name)                              \
    int main(int argc, char** argv) {                              \
        setenv("LP_NUM_THREADS", "2", 0); /* before Mesa starts */ \
        benchmark::Initialize(&argc, argv);                        \
        benchmark::RunSpecifiedBenchmarks();                       \
        benchmark::Shutdown();                                     \
        return 0;                                                  \
    }
#else
#define KR_DRAWN_BENCHMARK_MAIN(name)                                                           \
    int main() {                                                                                \
        std::puts(name ": built without the desktop backends (SDL2, epoxy, OpenAL, FreeType)"); \
        return 0;                                                                               \
    }
#endif
