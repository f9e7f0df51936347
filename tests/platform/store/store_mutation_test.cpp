// The loader against a few hundred seeded random mutations of a real progress file: it
// must never crash, and whatever it accepts must be exactly the original entries (the
// checksum lets no changed value through). CI runs this under the sanitizers with g++;
// tests/fuzz holds the open-ended libFuzzer version.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/store/file_store_backend.h"
#include "platform/store/store_format.h"
#include "store_test_support.h"
#include "support/harness.h"

namespace kr::test {
namespace {

StoreEntries sampleEntries() {
    StoreEntries e;
    for (int i = 0; i < 12; ++i) e["int" + std::to_string(i)] = int32_t(i * 1000003 - 5000000);
    e["flag"] = std::string("True");
    e["texture"] = std::string("bike_skin_3");
    e["quoted"] = std::string("a \"b\" \\ c\n\t\x01 \xe4\xb8\xad\xe6\x96\x87");
    e["empty"] = std::string();
    return e;
}

std::string mutate(std::string s, Random& r) {
    static const char* const kTokens[] = {"{",          "}",           "[",           "]",   ",",    ":",
                                          "\"",         "\\u0000",     "1e9",         "-",   "null", "true",
                                          "9999999999", "\"entries\"", "\"version\"", "0.5", " ",    "\\"};
    int ops = r.range(1, 5);
    for (int k = 0; k < ops && !s.empty(); ++k) {
        size_t at = static_cast<size_t>(r.range(0, static_cast<int>(s.size())));
        switch (r.range(0, 7)) {
            case 0:
                s[at] = static_cast<char>(s[at] ^ (1 << r.range(0, 8)));
                break;  // flip a bit
            case 1:
                s[at] = static_cast<char>(r.range(0, 256));
                break;
            case 2:
                s.insert(at, kTokens[r.range(0, std::size(kTokens))]);
                break;
            case 3:
                s.erase(at, static_cast<size_t>(r.range(1, 16)));
                break;
            case 4:
                s.resize(at);
                break;  // cut off
            case 5:
                s.insert(at, s.substr(at, static_cast<size_t>(r.range(1, 64))));
                break;  // repeat a piece
            case 6:     // change a digit: the checksum must notice
                for (size_t i = at; i < s.size(); ++i)
                    if (s[i] >= '0' && s[i] <= '9') {
                        s[i] = static_cast<char>('0' + (s[i] - '0' + 1) % 10);
                        break;
                    }
                break;
        }
    }
    return s;
}

TEST(StoreMutationTest, TheLoaderSurvivesMutationsAndAcceptsOnlyTheOriginal) {
    const StoreEntries original = sampleEntries();
    const std::string valid = store_format::serialise(original);
    ASSERT_TRUE(store_format::parse(valid).ok);
    Random r(777);
    int accepted = 0;
    for (int i = 0; i < 600; ++i) {
        std::string bytes = mutate(valid, r);
        store_format::ParseResult res = store_format::parse(bytes);
        if (res.ok) {
            ++accepted;
            EXPECT_EQ(res.entries, original) << "mutation " << i << " let a changed value through";
        } else {
            EXPECT_FALSE(res.error.empty()) << "mutation " << i;
        }
    }
    // Some mutations only touch spacing or escapes and must still load.
    EXPECT_LT(accepted, 600);
}

class StoreMutationFileTest : public EngineTest {};

TEST_F(StoreMutationFileTest, DamagedFilesOnDiskAreAlwaysKeptByteForByte) {
    const StoreEntries original = sampleEntries();
    const std::string valid = store_format::serialise(original);
    Random r(4242);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE("mutation " + std::to_string(i));
        TempDir dir;
        std::string bytes = mutate(valid, r);
        writeFile(dir.file("progress.json"), bytes);
        FileStoreBackend backend(dir.path());
        StoreEntries loaded = backend.load();
        if (backend.lastLoadSource() == FileStoreBackend::Source::Main) {
            EXPECT_EQ(loaded, original);
        } else {
            EXPECT_TRUE(loaded.empty());
            EXPECT_EQ(readFile(dir.file("progress.json.corrupt-1")), bytes);
            EXPECT_FALSE(fileExists(dir.file("progress.json")));
        }
    }
}

}  // namespace
}  // namespace kr::test
