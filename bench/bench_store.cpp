// Costs of the progress store: the game writes ints on hot paths (a results screen
// writes and flushes every GUI pass) and saves whole files on flush.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/store/file_store_backend.h"
#include "platform/store/progress_store.h"
#include "platform/store/store_format.h"

namespace {

kr::StoreEntries typicalEntries() {
    kr::StoreEntries e;
    for (int i = 0; i < 16; ++i) e["int_key_" + std::to_string(i)] = int32_t(i * 977);
    for (int i = 0; i < 7; ++i)
        e["string_key_" + std::to_string(i)] = std::string("some_texture_name_") + char('a' + i);
    return e;
}

std::string makeDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kr-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_SetIntChanged(benchmark::State& state) {
    kr::ProgressStore s;
    int v = 0;
    for (auto _ : state) s.setInt("cash", ++v);
}
BENCHMARK(BM_SetIntChanged);

// Same value again and a flush with nothing pending: what the endless results screen costs a frame.
void BM_RewriteSameValueAndFlush(benchmark::State& state) {
    std::string dir = makeDir();
    {
        kr::ProgressStore s(std::make_unique<kr::FileStoreBackend>(dir));
        s.setInt("cash", 5);
        s.flush();
        for (auto _ : state) {
            s.setInt("cash", 5);
            benchmark::DoNotOptimize(s.flush());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RewriteSameValueAndFlush);

void BM_GetInt(benchmark::State& state) {
    kr::ProgressStore s;
    for (auto& [k, v] : typicalEntries())
        if (auto* i = std::get_if<int32_t>(&v)) s.setInt(k, *i);
    for (auto _ : state) benchmark::DoNotOptimize(s.getInt("int_key_7"));
}
BENCHMARK(BM_GetInt);

// A real save: serialise, temp file, fsync, backup link, rename, folder fsync.
void BM_FlushToDisk(benchmark::State& state) {
    std::string dir = makeDir();
    {
        kr::ProgressStore s(std::make_unique<kr::FileStoreBackend>(dir));
        for (auto& [k, v] : typicalEntries()) {
            if (auto* i = std::get_if<int32_t>(&v))
                s.setInt(k, *i);
            else
                s.setString(k, std::get<std::string>(v));
        }
        int v = 0;
        for (auto _ : state) {
            s.setInt("cash", ++v);
            benchmark::DoNotOptimize(s.flush());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FlushToDisk)->Unit(benchmark::kMillisecond);

void BM_ParseTypicalFile(benchmark::State& state) {
    std::string text = kr::store_format::serialise(typicalEntries());
    for (auto _ : state) benchmark::DoNotOptimize(kr::store_format::parse(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseTypicalFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    kr::log::setLevel(kr::LogLevel::Warning);  // keep the load messages out of the figures
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
