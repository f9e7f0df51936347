#pragma once
// Typed component lookup without a dynamic_cast per component per call: whether a class
// is a T (the class itself, or derived from T) is decided once per pair of looked-up
// type and component class, then read from a table indexed by the class's type id.
// Base-class lookups keep working (asking for Collider finds a BoxCollider), because
// the one decision is still a dynamic_cast.
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "platform/core/component.h"

namespace kr::detail {

inline constexpr int kMaxComponentClasses = 2048;

template <class T>
struct ComponentIsA {
    // 0 not decided yet, 1 is a T, 2 is not. Atomic because a scene's preparation may
    // run on a worker thread; two threads deciding the same pair write the same answer.
    static inline std::atomic<uint8_t> known[kMaxComponentClasses];
};

// One address per looked-up type: the key of per-type caches.
template <class T>
struct TypeTag {
    static inline const char tag = 0;
};

template <class T>
T* componentAs(Component* c) {
    int id = c->classInfo().typeId;
    if (id < 0 || id >= kMaxComponentClasses) return dynamic_cast<T*>(c);
    std::atomic<uint8_t>& slot = ComponentIsA<T>::known[id];
    uint8_t k = slot.load(std::memory_order_relaxed);
    if (k == 0) {
        k = dynamic_cast<T*>(c) ? 1 : 2;
        slot.store(k, std::memory_order_relaxed);
    }
    if (k == 2) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);  // an interface beside Component (pointer handlers)
}

}  // namespace kr::detail
