#pragma once
// Checked handles. Every game object and component owns a slot in one process-wide
// table; a handle is (slot, generation). Destroying the object bumps the slot's
// generation, so every handle to it reads null from then on, including handles kept
// across a scene change. Dereferencing a null handle fails a check (abort), never UB.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/core/check.h"

namespace kr {

struct HandleId {
    uint32_t index = 0;
    uint32_t gen = 0;  // 0 is never a live generation
    bool operator==(const HandleId&) const = default;
    uint64_t key() const { return (uint64_t(index) << 32) | gen; }
};

class Object;

class HandleTable {
public:
    static HandleId add(Object* obj);
    static HandleId reserve();  // a live id not yet bound to an object
    static void bind(HandleId id, Object* obj);
    static void remove(HandleId id);
    // Inline: every read through a Ref comes here, many times a frame.
    static Object* get(HandleId id) {
        if (id.index == 0 || id.index >= count_) return nullptr;
        const Slot& slot = slots_[id.index];
        return (slot.live && slot.gen == id.gen) ? slot.obj : nullptr;
    }
    static size_t liveCount();

    struct Slot {
        Object* obj = nullptr;
        uint32_t gen = 0;
        bool live = false;
    };

private:
    // The table's storage as last grown (zero before the first id, so constant-initialised).
    static inline const Slot* slots_ = nullptr;
    static inline size_t count_ = 0;
};

// Base of everything a handle can point at.
class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with its own slot
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();
    HandleId handleId() const { return id_; }

private:
    HandleId id_;
};

// While a hierarchy is being copied, handles copied inside it are remapped from the
// original's parts to the copy's parts (so a copy's internal references point at itself).
class CloneRemap {
public:
    explicit CloneRemap(std::unordered_map<uint64_t, HandleId>* map);
    ~CloneRemap();
    static HandleId apply(HandleId id);
    static HandleId pendingSelf();  // the reserved id for the object being copied now
    static void setPendingSelf(HandleId id);

private:
    std::unordered_map<uint64_t, HandleId>* previous_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->handleId() : HandleId{}) {}
    Ref(T& p) : id_(static_cast<const Object&>(p).handleId()) {}
    Ref(const Ref& o) : id_(CloneRemap::apply(o.id_)) {}
    Ref& operator=(const Ref& o) {
        id_ = CloneRemap::apply(o.id_);
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : id_(CloneRemap::apply(o.id())) {}

    T* get() const { return static_cast<T*>(HandleTable::get(id_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        KR_CHECK(p, "dereferenced a null or stale handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { id_ = {}; }
    HandleId id() const { return id_; }

private:
    HandleId id_{};
};

}  // namespace kr
