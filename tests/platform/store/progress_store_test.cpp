/*
 * Exercises an in-memory store of int and string values, mostly through a fixture whose backend
 * writes to a map in the test itself. Writes change the store's own entries first; a flush, or the
 * end of the engine, hands the whole set to the backend, which replaces the map and counts the
 * save. Comparing that map and count with what the store returns shows when data is saved as well
 * as what is saved. Tests that need existing data fill the map before adding the store.
 */
#include "platform/store/progress_store.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/store/memory_store_backend.h"
#include "platform/store/store_format.h"
#include "support/harness.h"

namespace kr::test {
namespace {

// Saves into storage owned by the test, so what reached "permanent storage" can be
// checked after the store (and its engine) are gone.
class SharedBackend : public StoreBackend {
public:
    // Keeps references rather than copies, so a second backend built on the same map loads what
    // the first one saved.
    SharedBackend(StoreEntries& disk, int& saves) : disk_(disk), saves_(saves) {}
    StoreEntries load() override { return disk_; }
    bool save(const StoreEntries& e) override {
        // Replaces the whole map instead of merging, so keys deleted from the store also vanish
        // here; the delete-all test depends on that.
        disk_ = e;
        ++saves_;
        return true;
    }
    std::string describe() const override { return "shared"; }

private:
    StoreEntries& disk_;
    int& saves_;
};

class ProgressStoreTest : public EngineTest {
protected:
    // The engine takes ownership of the store, so the returned reference must not be used once
    // engine_ has been reset.
    ProgressStore& addStore() {
        return eng().addModule(std::make_unique<ProgressStore>(std::make_unique<SharedBackend>(disk_, saves_)));
    }
    StoreEntries disk_;
    int saves_ = 0;
};

TEST_F(ProgressStoreTest, FreshStoreReadsDefaults) {
    ProgressStore& s = addStore();
    EXPECT_EQ(s.getInt("coins"), 0);
    EXPECT_EQ(s.getInt("coins", 7), 7);  // explicit default
    EXPECT_EQ(s.getString("flag"), "");
    EXPECT_FALSE(s.hasKey("coins"));
    EXPECT_TRUE(s.entries().empty());
    EXPECT_FALSE(s.dirty());
    EXPECT_TRUE(s.acquired());
    EXPECT_EQ(logCount("store key"), 0);  // never-written keys are not an error
}

TEST_F(ProgressStoreTest, ValuesRoundTripThroughTheEngineAndDumpSorted) {
    addStore();
    store().setInt("zeta", INT_MIN);
    store().setInt("alpha", INT_MAX);
    store().setString("mid", "True");
    store().setString("empty", "");
    EXPECT_EQ(store().getInt("zeta"), INT_MIN);
    EXPECT_EQ(store().getInt("alpha", 5), INT_MAX);
    EXPECT_EQ(store().getString("mid"), "True");
    EXPECT_TRUE(store().hasKey("empty"));  // an empty string is still a written key
    // Order follows the key, not the time of writing: zeta, alpha, mid, empty comes back as alpha,
    // empty, mid, zeta.
    auto all = store().entries();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].first, "alpha");
    // The extra parentheses stop the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(all[1], (std::pair<std::string, StoreValue>{"empty", std::string()}));
    EXPECT_EQ(all[2], (std::pair<std::string, StoreValue>{"mid", std::string("True")}));
    EXPECT_EQ(all[3], (std::pair<std::string, StoreValue>{"zeta", int32_t{INT_MIN}}));
}

TEST_F(ProgressStoreTest, ReadingTheOtherKindGivesTheDefaultAndLogsOnce) {
    ProgressStore& s = addStore();
    s.setString("flag", "True");
    s.setInt("coins", 12);
    // A kind mismatch yields the caller's default, here 3, just as a missing key would.
    EXPECT_EQ(s.getInt("flag", 3), 3);
    EXPECT_EQ(s.getInt("flag"), 0);
    EXPECT_EQ(s.getString("coins"), "");
    EXPECT_EQ(s.getString("coins"), "");
    // Each key was misread twice but is logged once, so a wrong read repeated every frame cannot
    // flood the log.
    EXPECT_EQ(logCount("\"flag\" holds a string"), 1);
    EXPECT_EQ(logCount("\"coins\" holds an int"), 1);
    // The values themselves are untouched by the wrong reads.
    EXPECT_EQ(s.getString("flag"), "True");
    EXPECT_EQ(s.getInt("coins"), 12);
}

TEST_F(ProgressStoreTest, WritingTheOtherKindReplacesTheValueAndWarns) {
    ProgressStore& s = addStore();
    s.setString("k", "x");
    s.setInt("k", 4);
    s.setString("k", "y");
    s.setInt("k", 5);
    EXPECT_EQ(s.getInt("k"), 5);
    // The kind changes three times here (string to int, back to string, then int again), yet only
    // one warning is logged.
    EXPECT_EQ(logCount("\"k\" changes kind"), 1);
}

TEST_F(ProgressStoreTest, FlushSavesPendingWritesOnlyWhenSomethingChanged) {
    ProgressStore& s = addStore();
    s.setInt("coins", 10);
    EXPECT_TRUE(disk_.empty());  // not saved before the flush
    EXPECT_TRUE(s.dirty());
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(disk_.at("coins"), StoreValue(int32_t{10}));
    EXPECT_EQ(saves_, 1);
    // Rewriting the same value every frame (as a results screen does) costs no save.
    for (int i = 0; i < 5; ++i) {
        s.setInt("coins", 10);
        s.flush();
    }
    EXPECT_EQ(saves_, 1);
    s.setString("coins", "ten");  // kind change is a change
    s.flush();
    EXPECT_EQ(saves_, 2);
}

TEST_F(ProgressStoreTest, UnflushedWritesAreSavedWhenTheEngineEnds) {
    addStore();
    store().setInt("coins", 42);
    store().setString("name", "rider");
    // No flush is called: ending the engine must save the pending writes, and both go out in a
    // single save.
    engine_.reset();
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(disk_.at("coins"), StoreValue(int32_t{42}));
    EXPECT_EQ(disk_.at("name"), StoreValue(std::string("rider")));
    // A new run sees them.
    ProgressStore again(std::make_unique<SharedBackend>(disk_, saves_));
    EXPECT_EQ(again.getInt("coins"), 42);
    // Loading existing entries does not count as a change.
    EXPECT_FALSE(again.dirty());
}

TEST_F(ProgressStoreTest, DeleteAllEmptiesTheStoreAndTheNextFlushSavesThat) {
    disk_ = {{"coins", int32_t{3}}, {"flag", std::string("True")}};
    ProgressStore& s = addStore();
    EXPECT_EQ(s.getInt("coins"), 3);
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("coins"));
    EXPECT_EQ(s.getString("flag"), "");
    s.flush();
    // Deletion has to mark the store as changed; otherwise the flush would be skipped and both
    // seeded entries would remain.
    EXPECT_TRUE(disk_.empty());
}

TEST_F(ProgressStoreTest, WritesBeyondTheBoundsAreRefusedAndLoggedOnce) {
    using namespace store_limits;
    struct Case {
        const char* name;
        std::string key;
        std::string text;
        // Part of the log message expected for this refusal.
        const char* why;
    };
    const Case cases[] = {
        {"empty key", "", "v", "the key is empty"},
        {"long key", std::string(kMaxKeyBytes + 1, 'k'), "v", "the key is longer"},
        {"key not UTF-8", "bad\xff", "v", "not valid UTF-8"},
        {"huge text", "big", std::string(kMaxValueBytes + 1, 'x'), "the text is longer"},
    };
    ProgressStore& s = addStore();
    // Gives the oversized write an existing value to fail against, so the checks below can show
    // that a refusal keeps the old text.
    s.setString("big", "before");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears earlier messages so that the count below covers this case's two identical writes
        // alone.
        clearLog();
        s.setString(c.key, c.text);
        s.setString(c.key, c.text);
        EXPECT_EQ(logCount(c.why), 1);
    }
    EXPECT_EQ(s.getString("big"), "before");
    EXPECT_EQ(s.entries().size(), 1u);
    // At the edge of the bounds a write is accepted.
    s.setString(std::string(kMaxKeyBytes, 'k'), std::string(kMaxValueBytes, 'x'));
    EXPECT_EQ(s.getString(std::string(kMaxKeyBytes, 'k')).size(), kMaxValueBytes);
}

TEST_F(ProgressStoreTest, WhatTheStoreAcceptsAlwaysFitsALoadableFile) {
    using namespace store_limits;
    ProgressStore& s = addStore();
    // Control characters escape to six bytes each: the worst case for the file size.
    std::string nasty(kMaxValueBytes / 2, '\x01');
    int accepted = 0;
    // Each value is half of kMaxValueBytes and escapes to six times its length, about 3 *
    // kMaxValueBytes in the file. All 64 would need about 192 times that limit, so the file bound
    // must stop the loop partway.
    for (int i = 0; i < 64; ++i) {
        s.setString("blob" + std::to_string(i), nasty);
        // Each key is new, so its absence after the write means the write was refused.
        accepted += s.hasKey("blob" + std::to_string(i)) ? 1 : 0;
    }
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 64);
    EXPECT_GE(logCount("would grow beyond"), 1);
    auto list = s.entries();
    StoreEntries all(list.begin(), list.end());
    std::string text = store_format::serialise(all);
    EXPECT_LE(text.size(), kMaxFileBytes);
    store_format::ParseResult back = store_format::parse(text);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.entries, all);
}

TEST_F(ProgressStoreTest, TheKeyCountIsBounded) {
    ProgressStore& s = addStore();
    for (size_t i = 0; i < store_limits::kMaxKeys; ++i) {
        std::string key = std::to_string(i);  // built in place: GCC 12 warns falsely on "k" + s
        key.insert(key.begin(), 'k');
        s.setInt(key, 1);
    }
    s.setInt("one-too-many", 1);
    EXPECT_FALSE(s.hasKey("one-too-many"));
    EXPECT_EQ(logCount("already holds"), 1);
    s.setInt("k0", 2);  // existing keys can still change
    EXPECT_EQ(s.getInt("k0"), 2);
}

TEST_F(ProgressStoreTest, TextThatIsNotUtf8IsStoredAsItWillReadBack) {
    ProgressStore& s = addStore();
    // The byte \xc3 announces a two-byte sequence, but "(" cannot continue one. Only \xc3 becomes
    // the replacement character EF BF BD; "(" and the euro sign stay. A bad key is refused,
    // whereas bad text is repaired.
    s.setString("name", "ok\xc3(\xe2\x82\xac");  // broken sequence, then a real euro sign
    EXPECT_EQ(s.getString("name"), "ok\xEF\xBF\xBD(\xe2\x82\xac");
    EXPECT_EQ(logCount("not valid UTF-8"), 1);
    s.flush();
    // The repaired text is what gets saved, so a later run reads the same string as this one.
    EXPECT_EQ(disk_.at("name"), StoreValue(s.getString("name")));
}

}  // namespace
}  // namespace kr::test
