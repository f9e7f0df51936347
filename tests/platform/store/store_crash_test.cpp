// Kills a game that keeps saving, at seeded random moments, and checks that what is on
// disk afterwards is always a whole save: the last one that completed or the one that
// was being written, never a torn file or an older state.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "platform/core/random.h"
#include "platform/store/file_store_backend.h"
#include "platform/store/progress_store.h"
#include "store_test_support.h"
#include "support/harness.h"

namespace kr::test {
namespace {

// Long and different for every counter value, so a torn or mixed file cannot pass.
std::string payloadFor(int counter) {
    Random r(static_cast<uint64_t>(counter));
    std::string s(static_cast<size_t>(1000 + r.range(0, 12000)), ' ');
    for (char& c : s) c = static_cast<char>('a' + r.range(0, 26));
    return std::to_string(counter) + ":" + s;
}

// The child: save forever, reporting each completed flush. Only _exit, never return.
[[noreturn]] void keepSaving(const std::string& dir, int reportFd) {
    log::setLevel(LogLevel::Off);
    ProgressStore store(std::make_unique<FileStoreBackend>(dir));
    if (!store.acquired()) _exit(3);
    int ready = -1;  // loading is done: the kills should land among the saves
    if (write(reportFd, &ready, sizeof ready) != sizeof ready) _exit(5);
    for (int counter = store.getInt("counter") + 1;; ++counter) {
        store.setInt("counter", counter);
        store.setString("payload", payloadFor(counter));
        if (!store.flush()) _exit(4);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(5);
    }
}

void sleepMicros(long us) {
    timespec ts{us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&ts, &ts) != 0) {}
}

TEST(StoreCrashTest, KilledWhileSavingAlwaysLeavesAWholeSave) {
    log::setLevel(LogLevel::Off);
    TempDir dir;
    const std::string mainPath = dir.file("progress.json");
    constexpr int kRounds = 200;
    Random random(20240611);
    int confirmed = 0;  // counter of the last save known complete before the kill
    int inFlightSeen = 0, killedBeforeFirstSave = 0, totalSaves = 0;
    auto started = std::chrono::steady_clock::now();

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            keepSaving(dir.path(), fds[1]);
        }
        close(fds[1]);
        int value = 0;
        ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value)) << "the writer did not start";
        ASSERT_EQ(value, -1);
        // Every other round waits for a first completed save before its random delay, so
        // the kills land among saves however slowly a loaded machine writes; the rest may
        // also kill before the first save.
        int lastReported = -1, n = 0;
        if (round % 2 == 1) {
            ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value)) << "no first save";
            lastReported = value;
            n = 1;
        }
        sleepMicros(random.range(0, 25000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, exit code " << WEXITSTATUS(status);

        while (read(fds[0], &value, sizeof value) == sizeof value) {
            lastReported = value;
            ++n;
        }
        close(fds[0]);
        totalSaves += n;
        if (n == 0) ++killedBeforeFirstSave;
        int mustHave = n > 0 ? lastReported : confirmed;

        if (mustHave == 0 && !fileExists(mainPath)) continue;  // killed before anything was saved
        store_format::ParseResult r = store_format::parse(readFile(mainPath));
        ASSERT_TRUE(r.ok) << "torn progress file: " << r.error;
        ASSERT_TRUE(r.entries.count("counter") && r.entries.count("payload"));
        int onDisk = std::get<int32_t>(r.entries.at("counter"));
        ASSERT_TRUE(onDisk == mustHave || onDisk == mustHave + 1)
            << "on disk " << onDisk << ", last completed save " << mustHave;
        ASSERT_EQ(std::get<std::string>(r.entries.at("payload")), payloadFor(onDisk));
        if (onDisk == mustHave + 1) ++inFlightSeen;
        confirmed = onDisk;
        if (fileExists(dir.file("progress.json.bak"))) {
            store_format::ParseResult bak = store_format::parse(readFile(dir.file("progress.json.bak")));
            ASSERT_TRUE(bak.ok) << "torn backup: " << bak.error;
            ASSERT_LE(std::get<int32_t>(bak.entries.at("counter")),
                      onDisk);  // equal when killed between the two renames
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Nothing was ever judged damaged, and a normal open finds the last state in place.
    for (const std::string& name : dir.names()) EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
    ProgressStore reopened(std::make_unique<FileStoreBackend>(dir.path()));
    EXPECT_EQ(reopened.getInt("counter"), confirmed);
    // The kills really landed among saves: beyond the first saves the odd rounds wait for.
    EXPECT_GT(totalSaves, kRounds / 2 + kRounds / 8);
    std::printf(
        "[ crash    ] %d kills in %.2f s: %d completed saves, %d kills before a first save, "
        "%d times the save in flight had landed\n",
        kRounds, seconds, totalSaves, killedBeforeFirstSave, inFlightSeen);
    log::setLevel(LogLevel::Info);
}

}  // namespace
}  // namespace kr::test
