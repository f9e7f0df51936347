/*
 * Checks how progress is saved to and loaded from real files in temporary folders. Most tests
 * plant files, build a ProgressStore over a FileStoreBackend, then look at the values, the log and
 * what the folder holds. Loading and taking the folder's lock both happen while the store is
 * constructed, so files have to be planted before that. Destroying a store saves unsaved changes
 * and frees the lock, which is why inner scopes and reset() calls decide what a test proves.
 */
#include "platform/store/file_store_backend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/store/data_dir.h"
#include "platform/store/progress_store.h"
#include "platform/store/signal_save.h"
#include "store_test_support.h"
#include "support/harness.h"

namespace kr::test {
namespace {

using Source = FileStoreBackend::Source;

class FileStoreTest : public EngineTest {
protected:
    // Each call makes a new store on the same folder. After the previous store is gone it reads
    // back what was saved; while the previous one lives it gets a store without the lock.
    std::unique_ptr<ProgressStore> open() {
        return std::make_unique<ProgressStore>(std::make_unique<FileStoreBackend>(dir_.path()));
    }
    // The cast is unchecked, so pass only stores whose backend is a FileStoreBackend, such as
    // those from open(). openProgressStore() can fall back to memory instead.
    FileStoreBackend& fileBackend(ProgressStore& s) { return static_cast<FileStoreBackend&>(s.backend()); }
    std::string mainPath() const { return dir_.file("progress.json"); }
    std::string backupPath() const { return dir_.file("progress.json.bak"); }
    // A valid progress file holding these entries.
    static std::string fileOf(const StoreEntries& e) { return store_format::serialise(e); }
    // GoogleTest builds a new fixture for each test, so tests do not share this folder. Tests that
    // loop over cases make a local TempDir per case, since files left by one case would change the
    // next.
    TempDir dir_;
};

TEST_F(FileStoreTest, FlushRoundTripsThroughTheFolder) {
    {
        auto s = open();
        EXPECT_EQ(fileBackend(*s).lastLoadSource(), Source::Fresh);
        s->setInt("coins", -5);
        // Quotes and a newline need escaping in JSON, and the last three bytes form one UTF-8
        // character, so wrong escaping or cut text shows up in the comparison after reopening.
        s->setString("skin", "red \"fast\"\nline two \xe2\x82\xac");
        ASSERT_TRUE(s->flush());
        EXPECT_EQ(loadFileOrFail(mainPath()).size(), 2u);
    }
    auto s = open();
    EXPECT_EQ(fileBackend(*s).lastLoadSource(), Source::Main);
    EXPECT_EQ(s->getInt("coins"), -5);
    EXPECT_EQ(s->getString("skin"), "red \"fast\"\nline two \xe2\x82\xac");
    // A load from the main file leaves nothing to save. A restore from the backup differs: it
    // marks the store dirty so that the main file gets written again.
    EXPECT_FALSE(s->dirty());
    // The file says what it is, for whoever opens it by hand.
    auto doc = nlohmann::json::parse(readFile(mainPath()));
    // Looked up by field name, so a renamed field fails here even if the writer and the reader
    // were changed together.
    EXPECT_EQ(doc["format"], "knuckleroad-progress");
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["entries"]["coins"], -5);
}

TEST_F(FileStoreTest, UnflushedWritesReachTheFileAtExit) {
    {
        auto s = open();
        s->setInt("coins", 7);
        EXPECT_FALSE(fileExists(mainPath()));  // nothing written before the flush
        s->saveOnExit();
        EXPECT_EQ(loadFileOrFail(mainPath()).at("coins"), StoreValue(int32_t{7}));
        // A change made after saveOnExit() gives the destructor something left to write: the file
        // goes from 7 to 8.
        s->setInt("coins", 8);
    }  // destructor saves the rest
    EXPECT_EQ(loadFileOrFail(mainPath()).at("coins"), StoreValue(int32_t{8}));
}

TEST_F(FileStoreTest, EachSaveKeepsThePreviousOneAsTheBackup) {
    auto s = open();
    s->setInt("coins", 1);
    s->flush();
    EXPECT_FALSE(fileExists(backupPath()));  // nothing to keep yet
    s->setInt("coins", 2);
    s->flush();
    s->setInt("coins", 3);
    s->flush();
    // Three saves of 1, 2 and 3 leave 3 in the main file and 2 in the backup. Only one older state
    // is kept, so 1 is gone.
    EXPECT_EQ(loadFileOrFail(mainPath()).at("coins"), StoreValue(int32_t{3}));
    EXPECT_EQ(loadFileOrFail(backupPath()).at("coins"), StoreValue(int32_t{2}));
    // The list is exact, so a temporary file left behind by a save would fail here. The lock file
    // is expected, as s still owns the folder.
    EXPECT_EQ(dir_.names(), (std::vector<std::string>{"progress.json", "progress.json.bak", "progress.lock"}));
}

TEST_F(FileStoreTest, LeftoversOfAnInterruptedSaveAreIgnored) {
    writeFile(mainPath(), fileOf({{"coins", int32_t{5}}}));
    writeFile(dir_.file("progress.json.tmp"), "{\"half\":");
    writeFile(dir_.file("progress.json.bak.new"), "junk");
    auto s = open();
    EXPECT_EQ(s->getInt("coins"), 5);
    // Opening does more than ignore the leftovers: both are gone from the folder, and no backup
    // has been made, since nothing was saved.
    EXPECT_EQ(dir_.names(), (std::vector<std::string>{"progress.json", "progress.lock"}));
    EXPECT_EQ(logCount("unusable"), 0);
}

// ---- damaged files ----

struct DamageCase {
    const char* name;
    // A std::string rather than a C string, because the binary garbage row contains zero bytes,
    // which would cut a C string short.
    std::string bytes;
    const char* reason;  // part of the logged explanation
};

// Puts the text together by hand, so entriesJson can hold what a real save would not, such as the
// same key twice. The checksum is not worked out from the entries; rows that expect another reason
// need that fault to be reported instead of a checksum mismatch.
std::string validWith(const std::string& entriesJson, const std::string& checksum = "fnv1a64:0000000000000000") {
    return "{\"format\":\"knuckleroad-progress\",\"version\":1,\"checksum\":\"" + checksum +
           "\",\"entries\":" + entriesJson + "}";
}

std::vector<DamageCase> damageCases() {
    std::string good = store_format::serialise({{"coins", int32_t{99}}, {"skin", std::string("blue")}});
    std::string badSum = good;
    // 98 is as well formed as 99, so nothing but the checksum can catch this edit.
    badSum.replace(badSum.find("99"), 2, "98");  // content edited, checksum left alone
    std::string garbage;
    // 131 is odd, so the sequence (7, 138, 13, ...) passes through all 256 byte values before it
    // repeats. 700 bytes therefore include zeros and invalid UTF-8, and they are the same on each
    // run.
    for (int i = 0; i < 700; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    // The padding alone is as long as the limit, so the text around it pushes the file past the
    // limit.
    std::string huge = validWith("{\"pad\":\"" + std::string(store_limits::kMaxFileBytes, 'x') + "\"}");
    // The integer rows probe different limits. 4294967296 is 2^32 and would become 0 if simply cut
    // to 32 bits. 99999999999999999999 does not fit in 64 bits either, and nlohmann::json parses
    // such a number as floating point, so its row makes sure the message still speaks of an int
    // out of range and not of a non-integer number.
    return {
        {"empty file", "", "the file is empty"},
        {"truncated", good.substr(0, good.size() / 2), "ends early"},
        {"not JSON", "coins=99\nskin=blue\n", "not valid JSON"},
        {"binary garbage", garbage, "not valid JSON"},
        {"bad checksum", badSum, "checksum mismatch"},
        {"float value", validWith("{\"coins\":1.5}"), "non-integer number"},
        {"nested object", validWith("{\"coins\":{\"a\":1}}"), "key \"coins\" holds a nested object"},
        {"array value", validWith("{\"coins\":[1,2]}"), "key \"coins\" holds an array"},
        {"deeper than an entry", validWith("{\"coins\":[[[1]]]}"), "key \"coins\" holds an array"},
        {"nested outside the entries", "{\"format\":{\"a\":{\"b\":1}}}", "nested deeper"},
        {"true/false value", validWith("{\"coins\":true}"), "true/false"},
        {"null value", validWith("{\"coins\":null}"), "null"},
        {"int beyond 32 bits", validWith("{\"coins\":4294967296}"), "outside the 32-bit range"},
        {"int beyond 64 bits", validWith("{\"coins\":99999999999999999999}"),
         "key \"coins\" holds an int outside the 32-bit range"},
        {"negative int beyond 64 bits", validWith("{\"coins\":-99999999999999999999}"),
         "an int outside the 32-bit range"},
        {"duplicate key", validWith("{\"coins\":1,\"coins\":2}"), "appears twice"},
        {"huge file", huge, "at most 1048576"},
        {"long key", validWith("{\"" + std::string(300, 'k') + "\":1}"), "bytes long"},
        {"not a progress file", "{\"name\":\"something else\"}", "unexpected field"},
        {"top level array", "[1,2,3]", "not a JSON object"},
    };
}

TEST_F(FileStoreTest, DamagedFileIsKeptAsideExplainedAndTheBackupUsed) {
    StoreEntries older{{"coins", int32_t{42}}};
    for (const DamageCase& c : damageCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeFile(dir.file("progress.json"), c.bytes);
        writeFile(dir.file("progress.json.bak"), fileOf(older));
        // The log belongs to the fixture and runs on across cases, so it is emptied before each
        // store is built; otherwise the exact counts below would include earlier cases.
        clearLog();
        ProgressStore s(std::make_unique<FileStoreBackend>(dir.path()));
        EXPECT_EQ(s.getInt("coins"), 42);
        EXPECT_EQ(static_cast<FileStoreBackend&>(s.backend()).lastLoadSource(), Source::Backup);
        // The damaged bytes are kept, unchanged, under a new name...
        ASSERT_TRUE(fileExists(dir.file("progress.json.corrupt-1")));
        EXPECT_EQ(readFile(dir.file("progress.json.corrupt-1")), c.bytes);
        // ...and the log says where it was, what was wrong and where it went.
        EXPECT_EQ(logCount(dir.file("progress.json") + " is unusable: "), 1);
        EXPECT_EQ(logCount(c.reason), 1) << (log_.empty() ? "" : log_.front());
        EXPECT_EQ(logCount("kept it as " + dir.file("progress.json.corrupt-1")), 1);
        EXPECT_EQ(logCount("restored progress from the backup"), 1);
        // The recovered state goes back in place at exit, the backup stays as it was.
        EXPECT_TRUE(s.dirty());
        s.saveOnExit();
        EXPECT_EQ(loadFileOrFail(dir.file("progress.json")), older);
        // A save that moved the damaged main file into the backup's place would destroy the last
        // good copy.
        EXPECT_EQ(loadFileOrFail(dir.file("progress.json.bak")), older);
    }
}

// Things that are not regular files where progress.json should be: none may be opened
// for a blocking read (a FIFO would hang the game) or read whole (/dev/zero never ends).
TEST_F(FileStoreTest, ANonRegularFileIsNeverReadButKeptAsideAndTheBackupUsed) {
    struct Case {
        const char* name;
        // Creates the odd node at the given path. An ASSERT inside these lambdas returns only from
        // the lambda, so a failed set-up is recorded but the loop carries on.
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "it is a FIFO"},
        {"symlink to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         "not a regular file"},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "it is a folder"},
    };
    StoreEntries older{{"coins", int32_t{42}}};
    for (const Case& c : cases) {
        for (const char* which : {"progress.json", "progress.json.bak"}) {
            SCOPED_TRACE(std::string(c.name) + " as " + which);
            TempDir dir;
            bool asMain = std::string(which) == "progress.json";
            // The good file takes whichever name c.make is not about to use, so 42 can be loaded
            // in both arrangements.
            writeFile(dir.file(asMain ? "progress.json.bak" : "progress.json"), fileOf(older));
            c.make(dir.file(which));
            clearLog();
            ProgressStore s(std::make_unique<FileStoreBackend>(dir.path()));
            EXPECT_EQ(s.getInt("coins"), 42);
            if (asMain) {
                // Kept (the node itself, not a copy of what it would read) under a new name.
                EXPECT_TRUE(
                    std::filesystem::exists(std::filesystem::symlink_status(dir.file("progress.json.corrupt-1"))));
                EXPECT_EQ(logCount(c.reason), 1);
                EXPECT_TRUE(s.acquired());
                s.saveOnExit();
                EXPECT_EQ(loadFileOrFail(dir.file("progress.json")), older);
            } else {
                EXPECT_EQ(logCount("unusable"), 0);  // the main file loaded; the backup is not looked at
            }
        }
    }
}

TEST_F(FileStoreTest, AFileOfANewerVersionIsKeptAsideUnderItsOwnNameAndNeverSavedOver) {
    StoreEntries older{{"coins", int32_t{42}}};
    std::string newer = validWith("{\"coins\":900}");
    // 11 is the length of "version":1 with its quotes, so exactly that text is swapped. The file
    // is then foreign rather than damaged, and has to get the .newer-1 name instead of .corrupt-1.
    newer.replace(newer.find("\"version\":1"), 11, "\"version\":7");
    writeFile(mainPath(), newer);
    writeFile(backupPath(), fileOf(older));
    auto s = open();
    EXPECT_EQ(s->getInt("coins"), 42);  // this version goes on from its own last save
    EXPECT_EQ(logCount("was written by a newer version of the game (format version 7; this one reads version 1)"), 1);
    EXPECT_EQ(logCount("kept it as " + mainPath() + ".newer-1"), 1);
    EXPECT_EQ(logCount("corrupt"), 0);
    EXPECT_FALSE(fileExists(mainPath() + ".corrupt-1"));
    s->setInt("coins", 43);
    EXPECT_TRUE(s->flush());
    // Nothing has changed since the first flush, and a flush with nothing to write still has to
    // report success.
    EXPECT_TRUE(s->flush());
    // Destroying the store runs the exit save too, so the checks below cover each point at which
    // the newer file could have been overwritten.
    s.reset();
    EXPECT_EQ(readFile(mainPath() + ".newer-1"), newer);
    EXPECT_EQ(loadFileOrFail(mainPath()).at("coins"), StoreValue(int32_t{43}));
}

TEST_F(FileStoreTest, AValueOfTheWrongKindForAGameKeyIsKeptAsideNotReadAsTheDefault) {
    struct Case {
        const char* name;
        StoreEntries bad;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"int key holding a string",
         {{"cash", std::string("1234")}},
         "key \"cash\" holds a string, but the game keeps an int there"},
        {"string key holding an int",
         {{"bikeMesh", int32_t{3}}},
         "key \"bikeMesh\" holds an int, but the game keeps a string there"},
    };
    // The backend compares loaded values with these kinds. A file can be well formed with a
    // correct checksum and still be refused because the game would read a key as the other type.
    const StoreKeyKinds kinds{{"cash", StoreKeyKind::Int}, {"bikeMesh", StoreKeyKind::String}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string bytes = fileOf(c.bad);  // well formed, checksum right
        writeFile(dir.file("progress.json"), bytes);
        clearLog();
        {
            ProgressStore s(std::make_unique<FileStoreBackend>(dir.path(), kinds));
            EXPECT_EQ(logCount(c.reason), 1);
            EXPECT_EQ(logCount("kept it as " + dir.file("progress.json.corrupt-1")), 1);
            s.setInt("cash", 5);
            EXPECT_TRUE(s.flush());
        }
        // Compared after the store is gone, so neither the flush nor the exit save may have
        // touched the kept bytes.
        EXPECT_EQ(readFile(dir.file("progress.json.corrupt-1")), bytes);
        // Keys the game does not know are the file's own business: they load as they are.
        TempDir other;
        // modKey is missing from kinds and cash has the right kind, so this file has to load.
        writeFile(other.file("progress.json"), fileOf({{"modKey", std::string("x")}, {"cash", int32_t{7}}}));
        ProgressStore fine(std::make_unique<FileStoreBackend>(other.path(), kinds));
        EXPECT_EQ(fine.getInt("cash"), 7);
    }
}

// A folder whose lock file cannot be used is not "another game": the message names the
// real cause. Setups that fail for root too come first; permission bits only stop
// other users.
TEST_F(FileStoreTest, AnUnusableFolderSaysWhyRatherThanBlamingAnotherGame) {
    struct Case {
        const char* name;
        std::function<bool(const std::string& dir)> make;  // false: cannot be set up here
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"lock path is a folder",
         [](const std::string& d) { return std::filesystem::create_directory(d + "/progress.lock"); },
         "Is a directory"},
        {"lock path is a FIFO",
         [](const std::string& d) { return ::mkfifo((d + "/progress.lock").c_str(), 0644) == 0; },
         "is not a regular file"},
        {"read-only folder", [](const std::string& d) { return ::geteuid() != 0 && ::chmod(d.c_str(), 0500) == 0; },
         "Permission denied"},
        {"unreadable folder", [](const std::string& d) { return ::geteuid() != 0 && ::chmod(d.c_str(), 0000) == 0; },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (!c.make(dir.path())) {
            // Root ignores permission bits: nothing to show for this row.
            std::printf("[  NOTE    ] %s: skipped, permission bits do not stop root\n", c.name);
            continue;
        }
        clearLog();
        {
            // The inner scope destroys the store before the permissions are put back, so its exit
            // save is also tried against the unusable folder.
            ProgressStore s(std::make_unique<FileStoreBackend>(dir.path()));
            EXPECT_FALSE(s.acquired());
            // acquired() is false for a second instance as well; heldByAnotherGame() is what tells
            // the two situations apart.
            EXPECT_FALSE(s.heldByAnotherGame());
            EXPECT_NE(s.ownershipError().find(c.cause), std::string::npos) << s.ownershipError();
            EXPECT_EQ(s.ownershipError().find("another"), std::string::npos) << s.ownershipError();
            s.setInt("coins", 1);
            EXPECT_FALSE(s.flush());
        }
        ::chmod(dir.path().c_str(), 0700);
        EXPECT_EQ(logCount("another"), 0);
    }
}

TEST_F(FileStoreTest, BothFilesDamagedStartsFreshAndKeepsBoth) {
    writeFile(mainPath(), "{\"broken\"");
    writeFile(backupPath(), "");
    // Occupies the first name for a damaged main file, so the new one has to go to corrupt-2. The
    // backup is numbered separately and starts at 1.
    writeFile(dir_.file("progress.json.corrupt-1"), "an earlier casualty");
    auto s = open();
    EXPECT_TRUE(s->entries().empty());
    EXPECT_EQ(fileBackend(*s).lastLoadSource(), Source::Fresh);
    EXPECT_EQ(readFile(dir_.file("progress.json.corrupt-1")), "an earlier casualty");  // never overwritten
    EXPECT_EQ(readFile(dir_.file("progress.json.corrupt-2")), "{\"broken\"");
    EXPECT_EQ(readFile(dir_.file("progress.json.bak.corrupt-1")), "");
    EXPECT_EQ(logCount("starting with fresh progress"), 1);
    // Damage costs the old progress but not ownership: the lock is held, so the fresh store can
    // save.
    EXPECT_TRUE(s->acquired());
    s->setInt("coins", 1);
    EXPECT_TRUE(s->flush());
    EXPECT_EQ(loadFileOrFail(mainPath()).size(), 1u);
}

TEST_F(FileStoreTest, MissingMainFileFallsBackToTheBackup) {
    writeFile(backupPath(), fileOf({{"coins", int32_t{3}}}));
    {
        auto s = open();
        EXPECT_EQ(s->getInt("coins"), 3);
        EXPECT_EQ(logCount("restored progress from the backup"), 1);
    }
    // No value was set and no flush was called. The restore itself left the store dirty, so the
    // destructor wrote 3 back to the main file.
    EXPECT_EQ(loadFileOrFail(mainPath()).at("coins"), StoreValue(int32_t{3}));
}

// ---- one game per folder ----

TEST_F(FileStoreTest, ASecondInstanceReadsButNeverWrites) {
    auto first = open();
    first->setInt("coins", 10);
    first->flush();
    std::string before = readFile(mainPath());
    clearLog();
    {
        // Both stores live in one process. POSIX fcntl record locks belong to the process and
        // would not by themselves refuse the second store, so the backend has to keep two stores
        // apart here too.
        auto second = open();
        EXPECT_FALSE(second->acquired());
        EXPECT_TRUE(second->heldByAnotherGame());
        EXPECT_NE(second->ownershipError().find("another Knuckle Road is already running"), std::string::npos);
        // The owner is the first store in this same process, hence our own process id.
        EXPECT_NE(second->ownershipError().find("process " + std::to_string(getpid())), std::string::npos);
        EXPECT_EQ(logCount("will not save progress"), 1);
        EXPECT_EQ(second->getInt("coins"), 10);  // it sees the saved progress
        second->setInt("coins", 11);
        EXPECT_FALSE(second->flush());
        // A refused flush keeps the change pending, so the destructor still has an unsaved 11 and
        // must hold it back.
        EXPECT_TRUE(second->dirty());
    }  // and its exit saves nothing either
    EXPECT_EQ(readFile(mainPath()), before);
    first.reset();
    auto third = open();  // the folder is free again
    EXPECT_TRUE(third->acquired());
}

TEST_F(FileStoreTest, TheLockHoldsAgainstAnotherProcessAndDiesWithIt) {
    // toParent carries the child's one-byte answer about the lock; toChild exists only to keep the
    // child waiting.
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        log::setLevel(LogLevel::Off);
        // Built after the fork, so the lock is taken by the child and not inherited from the
        // parent.
        FileStoreBackend owner(dir_.path());
        char c = owner.acquired() ? 'y' : 'n';
        // _exit skips destructors and exit handlers, so the child does not run the clean-up of the
        // fixture it shares a copy of with the parent.
        if (write(toParent[1], &c, 1) != 1) _exit(2);
        // No byte is ever sent. The read blocks and keeps the child and its lock alive until
        // SIGKILL arrives.
        if (read(toChild[0], &c, 1) != 1) _exit(2);  // hold the lock until told
        _exit(0);
    }
    char c = 0;
    // Waits until the child has tried for the lock; without this the parent's own backend could
    // get there first.
    ASSERT_EQ(read(toParent[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    {
        FileStoreBackend second(dir_.path());
        EXPECT_FALSE(second.acquired());
        EXPECT_NE(second.ownershipError().find("process " + std::to_string(child)), std::string::npos);
    }
    kill(child, SIGKILL);  // a crashed game must not leave the folder locked
    int status = 0;
    // kill() only sends the signal. Once waitpid returns, the child has ended and its files are
    // closed, so the next attempt does not race with its exit. SIGKILL ran none of its
    // destructors, so the lock cannot depend on an orderly shutdown.
    waitpid(child, &status, 0);
    FileStoreBackend after(dir_.path());
    EXPECT_TRUE(after.acquired());
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
}

TEST_F(FileStoreTest, ASecondInstanceLeavesADamagedFileInPlace) {
    auto first = open();
    // Planted after the first store has loaded, so only the second one meets the damage. As it
    // does not own the folder it may not rename the file; it reads 4 from the backup and leaves
    // everything where it is.
    writeFile(mainPath(), "garbage");
    writeFile(backupPath(), fileOf({{"coins", int32_t{4}}}));
    auto second = open();
    EXPECT_EQ(second->getInt("coins"), 4);
    EXPECT_EQ(readFile(mainPath()), "garbage");
    EXPECT_FALSE(fileExists(dir_.file("progress.json.corrupt-1")));
    EXPECT_EQ(logCount("left in place"), 1);
}

// ---- the data folder ----

class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        // The value is copied because a later setenv may invalidate the pointer getenv returned.
        // had_ separates a variable that was unset from one set to an empty string, which the
        // destructor has to restore differently.
        if (const char* v = std::getenv(name)) saved_ = v, had_ = true;
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~EnvGuard() {
        if (had_)
            setenv(name_, saved_.c_str(), 1);
        else
            unsetenv(name_);
    }
    // Null removes the variable, which is not the same as setting it to an empty string.
    void set(const char* v) {
        if (v)
            setenv(name_, v, 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive the guard; the callers pass string
    // literals.
    const char* name_;
    std::string saved_;
    bool had_ = false;
};

TEST_F(FileStoreTest, DataFolderFollowsOptionThenXdgThenHome) {
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    struct Case {
        const char* name;
        std::string option, xdgValue;
        bool setXdg;
        std::string expected;
    };
    std::string root = dir_.path();
    // Set for all the cases, so the fallback creates its folders under the temporary root and not
    // in the real home.
    home.set((root + "/home").c_str());
    const Case cases[] = {
        {"option wins", root + "/opt/a", root + "/xdg", true, root + "/opt/a"},
        {"xdg when absolute", "", root + "/xdg", true, root + "/xdg/knuckleroad"},
        {"relative xdg is ignored", "", "relative/dir", true, root + "/home/.local/share/knuckleroad"},
        {"home otherwise", "", "", false, root + "/home/.local/share/knuckleroad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xdg.set(c.setXdg ? c.xdgValue.c_str() : nullptr);
        DataDirResult r = resolveDataDir(c.option);
        EXPECT_EQ(r.path, c.expected);
        // The whole chain has to be created: for root + "/opt/a" the parent opt does not exist
        // beforehand either.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));  // created
    }
    writeFile(root + "/plainfile", "x");
    // A path below a plain file cannot become a folder, not even for root, so this fails whoever
    // runs the test.
    DataDirResult bad = resolveDataDir(root + "/plainfile/sub");
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error.find(root + "/plainfile/sub"), std::string::npos);
}

TEST_F(FileStoreTest, NoUsableDataFolderFallsBackToMemory) {
    writeFile(dir_.file("plainfile"), "x");
    auto s = openProgressStore(dir_.file("plainfile/sub"));
    s->setInt("coins", 1);
    // The memory fallback accepts a flush as a success, unlike a store whose folder could not be
    // acquired. The log line is what tells that progress will be lost.
    EXPECT_TRUE(s->flush());
    EXPECT_EQ(logCount("progress will not be kept"), 1);
    EXPECT_EQ(readFile(dir_.file("plainfile")), "x");
}

// ---- quit signals ----

TEST_F(FileStoreTest, AQuitSignalSavesAtTheEndOfTheFrame) {
    // Handing the store to the engine makes it reachable through store() and lets the end of a
    // frame save it.
    eng().addModule(openProgressStore(dir_.path()));
    store().setInt("coins", 77);
    installSignalSave();
    // raise() returns after the handler has run in this thread, so the signal is already recorded
    // below. Without the handler, SIGTERM would end the test process.
    std::raise(SIGTERM);  // handled: the test goes on
    uninstallSignalSave();
    EXPECT_TRUE(quitSignalled());
    EXPECT_EQ(quitSignalNumber(), SIGTERM);
    EXPECT_FALSE(fileExists(mainPath()));  // the handler itself writes nothing
    // The saving happens here in ordinary code, because a signal handler may only call
    // async-signal-safe functions, which rules out allocating memory.
    frames(1);
    EXPECT_EQ(loadFileOrFail(mainPath()).at("coins"), StoreValue(int32_t{77}));
    EXPECT_EQ(logCount("quit signal 15: saving progress"), 1);
    // The recorded signal outlives uninstallSignalSave(), as the checks above show, so it is
    // cleared to keep later tests in this process from seeing a quit request.
    clearQuitSignal();
}

}  // namespace
}  // namespace kr::test
