/*
 * Holds the game's keys and values in memory and passes the whole set to a backend when it is
 * saved. Setters go through put(), which asks admit() about the limits, keeps fileBytes_ in step
 * with entries_ and marks the store dirty. flush() writes only when dirty, and is reached from the
 * game, from frameEnd() after a quit signal and from saveOnExit(). openProgressStore() picks the
 * file backend, or memory when there is no folder.
 */
#include "platform/store/progress_store.h"

#include "platform/core/log.h"
#include "platform/store/data_dir.h"
#include "platform/store/file_store_backend.h"
#include "platform/store/memory_store_backend.h"
#include "platform/store/signal_save.h"
#include "platform/store/store_format.h"

namespace kr {

using store_format::quoteForLog;

ProgressStore::ProgressStore() : ProgressStore(std::make_unique<MemoryStoreBackend>()) {}

ProgressStore::ProgressStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
    entries_ = backend_->load();
    fileBytes_ = store_format::kEnvelopeBytes;
    // Starts the running size that put() adjusts with each change, so admit() need not serialise
    // everything to test the limit.
    for (auto& [key, value] : entries_) fileBytes_ += store_format::entryFileBytes(key, value);
    // A state recovered from the backup is written back so the next start finds it in place.
    dirty_ = backend_->loadedFromFallback();
}

ProgressStore::~ProgressStore() { saveOnExit(); }

namespace {
// Once per game and fault: a key read every frame must not fill the log.
void warnOnce(const std::string& tag, const std::string& message) { log::warnOnce("store:" + tag, message); }
}  // namespace

int ProgressStore::getInt(const std::string& key, int def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    // get_if gives null when the key holds the other kind, which leads to the warning and the
    // default.
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    warnOnce("read-int:" + key,
             "store key " + quoteForLog(key) + " holds a string, read as an int: using " + std::to_string(def));
    return def;
}

std::string ProgressStore::getString(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return {};
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    warnOnce("read-string:" + key, "store key " + quoteForLog(key) + " holds an int, read as a string: using \"\"");
    return {};
}

bool ProgressStore::hasKey(const std::string& key) const { return entries_.count(key) != 0; }

bool ProgressStore::admit(const std::string& key, const StoreValue& value) {
    using namespace store_limits;
    auto refuse = [&](const std::string& why) {
        // The tag joins reason and key, so the same key refused for another reason is logged
        // again.
        warnOnce("refuse:" + why + ":" + key, "store refused a write to key " + quoteForLog(key) + ": " + why);
        return false;
    };
    if (key.empty()) return refuse("the key is empty");
    if (key.size() > kMaxKeyBytes) return refuse("the key is longer than " + std::to_string(kMaxKeyBytes) + " bytes");
    if (!store_format::validUtf8(key)) return refuse("the key is not valid UTF-8 text");
    if (auto* s = std::get_if<std::string>(&value); s && s->size() > kMaxValueBytes)
        return refuse("the text is longer than " + std::to_string(kMaxValueBytes) + " bytes");
    auto it = entries_.find(key);
    // The limit applies to new keys only; a full store still accepts new values for keys it has.
    if (it == entries_.end() && entries_.size() >= kMaxKeys)
        return refuse("the store already holds " + std::to_string(kMaxKeys) + " keys");
    size_t before = it == entries_.end() ? 0 : store_format::entryFileBytes(key, it->second);
    // A replaced entry gives back its old size first: with 1000 bytes counted, an old entry of 40
    // and a new one of 55, the tested size is 1015.
    if (fileBytes_ - before + store_format::entryFileBytes(key, value) > kMaxFileBytes)
        return refuse("the progress file would grow beyond " + std::to_string(kMaxFileBytes) + " bytes");
    return true;
}

bool ProgressStore::put(const std::string& key, StoreValue value) {
    if (!admit(key, value)) return false;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        // Leaves dirty_ as it was, so setting an unchanged value does not cause a file write.
        if (it->second == value) return true;  // same value again: nothing to save
        if (it->second.index() != value.index())
            warnOnce("kind:" + key, "store key " + quoteForLog(key) + " changes kind (" +
                                        (value.index() == 0 ? "string to int" : "int to string") + ")");
        // Both sizes are taken before the assignment below, which overwrites the old value and
        // moves from the new one.
        fileBytes_ -= store_format::entryFileBytes(key, it->second);
        fileBytes_ += store_format::entryFileBytes(key, value);
        it->second = std::move(value);
    } else {
        fileBytes_ += store_format::entryFileBytes(key, value);
        entries_.emplace(key, std::move(value));
    }
    dirty_ = true;
    return true;
}

bool ProgressStore::setInt(const std::string& key, int value) { return put(key, static_cast<int32_t>(value)); }

bool ProgressStore::setString(const std::string& key, const std::string& value) {
    if (store_format::validUtf8(value)) return put(key, value);
    // Stored as the game will read it back, so memory and file never disagree.
    warnOnce("utf8:" + key, "store key " + quoteForLog(key) + ": text is not valid UTF-8, bad bytes replaced");
    // Replacing comes before put(), so admit() measures the text that is really stored, whose
    // length may differ from the one passed in.
    return put(key, store_format::sanitiseUtf8(value));
}

bool ProgressStore::flush() {
    if (!dirty_) return true;
    if (!backend_->save(entries_)) return false;
    // Cleared only after a successful save, so a failed one is tried again at the next flush.
    dirty_ = false;
    return true;
}

void ProgressStore::saveOnExit() {
    // Asking writable() first spares a read-only store a pointless save attempt at exit.
    if (dirty_ && backend_->writable()) flush();
}

std::vector<std::pair<std::string, StoreValue>> ProgressStore::entries() const {
    return {entries_.begin(), entries_.end()};
}

void ProgressStore::deleteAll() {
    // Emptying an already empty store changes nothing, so it is not marked dirty.
    if (entries_.empty()) return;
    entries_.clear();
    fileBytes_ = store_format::kEnvelopeBytes;
    dirty_ = true;
}

void ProgressStore::frameEnd() {
    if (signalSaved_ || !quitSignalled()) return;
    // Set before the flush, so a failing save is not repeated every frame; the values stay dirty
    // and saveOnExit() tries once more.
    signalSaved_ = true;
    log::info("quit signal " + std::to_string(quitSignalNumber()) + ": saving progress");
    flush();
}

std::unique_ptr<ProgressStore> openProgressStore(const std::string& dataDirOverride, StoreKeyKinds kinds) {
    DataDirResult dir = resolveDataDir(dataDirOverride);
    if (!dir.ok()) {
        log::error(dir.error + "; progress will not be kept after the game ends");
        // The game can still run and store values, but they live in memory only.
        return std::make_unique<ProgressStore>();
    }
    return std::make_unique<ProgressStore>(std::make_unique<FileStoreBackend>(dir.path, std::move(kinds)));
}

}  // namespace kr
