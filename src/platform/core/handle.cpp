/*
 * Hands out the slots behind handles and lets a copied object take an id reserved for it in
 * advance. Object's constructor either binds that pending id or adds a new one, and its destructor
 * frees the slot for reuse. During a copy, the innermost CloneRemap supplies the map that
 * translates copied handles.
 */
#include "platform/core/handle.h"

#include <vector>

namespace kr {
namespace {
using Slot = HandleTable::Slot;
std::vector<Slot>& slots() {
    static std::vector<Slot> s(1);  // slot 0 is never used
    return s;
}
std::vector<uint32_t>& freeList() {
    static std::vector<uint32_t> f;
    return f;
}
size_t gLive = 0;
thread_local std::unordered_map<uint64_t, HandleId>* gRemap = nullptr;
thread_local HandleId gPendingSelf{};
}  // namespace

HandleId HandleTable::reserve() {
    auto& s = slots();
    uint32_t index;
    if (!freeList().empty()) {
        index = freeList().back();
        freeList().pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
        // Growing may move the vector's storage, and the inline get reads through these two
        // fields.
        slots_ = s.data();
        count_ = s.size();
    }
    Slot& slot = s[index];
    // The generation moves on at reuse: after slot 5 is freed and reserved again, {5, 1} is stale
    // and {5, 2} is live. Wrapping skips 0, which marks a null handle.
    ++slot.gen;
    if (slot.gen == 0) slot.gen = 1;
    slot.live = true;
    slot.obj = nullptr;
    ++gLive;
    return {index, slot.gen};
}

HandleId HandleTable::add(Object* obj) {
    HandleId id = reserve();
    slots()[id.index].obj = obj;
    return id;
}

void HandleTable::bind(HandleId id, Object* obj) {
    auto& s = slots();
    KR_CHECK(id.index < s.size() && s[id.index].gen == id.gen && s[id.index].live, "bind of a dead handle");
    s[id.index].obj = obj;
}

void HandleTable::remove(HandleId id) {
    auto& s = slots();
    if (id.index == 0 || id.index >= s.size()) return;
    Slot& slot = s[id.index];
    // A second remove must not free the index again, or two objects would share one slot.
    if (slot.gen != id.gen || !slot.live) return;
    slot.live = false;
    slot.obj = nullptr;
    freeList().push_back(id.index);
    --gLive;
}

size_t HandleTable::liveCount() { return gLive; }

Object::Object() {
    HandleId pending = CloneRemap::pendingSelf();
    if (pending.gen != 0) {
        id_ = pending;
        HandleTable::bind(id_, this);
        // Cleared at once, so the next object constructed gets its own slot.
        CloneRemap::setPendingSelf({});
    } else {
        id_ = HandleTable::add(this);
    }
}
Object::Object(const Object&) : Object() {}
Object::~Object() { HandleTable::remove(id_); }

CloneRemap::CloneRemap(std::unordered_map<uint64_t, HandleId>* map) : previous_(gRemap) { gRemap = map; }
CloneRemap::~CloneRemap() { gRemap = previous_; }
HandleId CloneRemap::apply(HandleId id) {
    if (!gRemap || id.gen == 0) return id;
    // Ids not in the map keep pointing at the original, outside the copied hierarchy.
    auto it = gRemap->find(id.key());
    return it == gRemap->end() ? id : it->second;
}
HandleId CloneRemap::pendingSelf() { return gPendingSelf; }
void CloneRemap::setPendingSelf(HandleId id) { gPendingSelf = id; }

}  // namespace kr
