/*
 * Keeps the suspended coroutines of components and resumes each one when its wait is over. start
 * runs a routine up to its first wait and stores it only if it is still alive; run then checks
 * each entry against the clock once per pass. Stopping only marks an entry dead, and the end of
 * run destroys its coroutine.
 */
#include "platform/time/routine.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/time/clock.h"

namespace kr {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routines::~Routines() { clear(); }

void Routines::clear() {
    for (auto& e : entries_)
        if (e.h) e.h.destroy();
    entries_.clear();
}

// Reads the wait that the coroutine left in its promise when it suspended, so it must follow each
// resume that did not finish. The delay counts from the clock's time at that moment.
void Routines::arm(Entry& e) {
    auto& p = e.h.promise();
    e.kind = p.kind;
    e.frame = clock_.frameCount();
    if (p.kind == WaitKind::Realtime)
        e.due = clock_.realtimeSinceStartup() + p.seconds;
    else
        e.due = clock_.time() + p.seconds;
}

bool Routines::resume(Entry& e) {
    ++depth_;
    e.h.resume();
    --depth_;
    if (e.h.promise().error) std::rethrow_exception(e.h.promise().error);
    if (e.h.done()) return false;
    arm(e);
    return true;
}

void Routines::start(Component& owner, const std::string& name, Routine r) {
    // release() hands the coroutine over to the entry. Entry has no destructor for it, so whoever
    // drops an entry must destroy the handle.
    Entry e{Ref<Component>(&owner), name, r.release(), WaitKind::None, 0, 0};
    if (!e.h) return;
    if (!resume(e)) {
        e.h.destroy();
        return;
    }
    entries_.push_back(e);
}

// Does not destroy anything, since a routine may stop itself while it is running.
void Routines::stop(const Component& owner, const std::string& name) {
    for (auto& e : entries_)
        if (!e.dead && e.owner.get() == &owner && e.name == name) e.dead = true;
}

void Routines::stopAll(const Component& owner) {
    for (auto& e : entries_)
        if (!e.dead && e.owner.get() == &owner) e.dead = true;
}

void Routines::stopAllOnObject(const Object& go) {
    for (auto& e : entries_) {
        Component* c = e.owner.get();
        if (!e.dead && (!c || &c->gameObject() == &go)) e.dead = true;
    }
}

bool Routines::running(const Component& owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.dead && e.owner.get() == &owner && e.name == name; });
}

void Routines::run() {
    size_t n = entries_.size();  // routines started during this pass wait for the next
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        Component* c = e.owner.get();
        // Deactivation ends a routine for good; it does not resume when the object is switched on
        // again.
        if (!c || !c->gameObject().activeInHierarchy()) {
            e.dead = true;
            continue;
        }
        bool due = false;
        switch (e.kind) {
            case WaitKind::NextFrame:
                due = clock_.frameCount() > e.frame;
                break;
            case WaitKind::Realtime:
                due = clock_.realtimeSinceStartup() >= e.due - 1e-9;
                break;
            default:
                // The tolerance absorbs rounding: 0.05f is slightly above 0.05, yet a wait begun
                // at time 0 ends on the third frame of 1/60 s.
                due = clock_.time() >= e.due - 1e-9;
                break;
        }
        if (!due) continue;
        Entry copy = e;  // resume may start routines and grow the vector
        bool alive = resume(copy);
        // Looked up again because the vector may have moved. dead is not copied back, so a stop
        // made during the resume still holds.
        Entry& again = entries_[i];
        again.kind = copy.kind;
        again.due = copy.due;
        again.frame = copy.frame;
        if (!alive) again.dead = true;
    }
    for (auto& e : entries_)
        if (e.dead && e.h) {
            e.h.destroy();
            e.h = {};
        }
    std::erase_if(entries_, [](const Entry& e) { return !e.h; });
}

}  // namespace kr
