#include "platform/time/timers.h"

#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace kr {

void Timers::schedule(Component& c, const std::string& name, double due) {
    if (std::isnan(due)) {
        // The old linear scan treated such a call as due at once; keep that.
        log::warnOnce("timed call '" + name + "' has no valid due time; it runs at the next pass");
        due = -std::numeric_limits<double>::infinity();
    }
    queue_.emplace(Key{due, nextSeq_++}, Entry{Ref<Component>(&c), name});
}

void Timers::cancel(const Component& c, const std::string& name) {
    std::erase_if(queue_, [&](const auto& kv) { return kv.second.target.get() == &c && kv.second.name == name; });
}

void Timers::cancelAll(const Component& c) {
    std::erase_if(queue_, [&](const auto& kv) { return kv.second.target.get() == &c; });
}

bool Timers::pending(const Component& c, const std::string& name) const {
    for (const auto& [key, e] : queue_)
        if (e.target.get() == &c && e.name == name) return true;
    return false;
}

void Timers::run(double now) {
    if (sweepDead_) {
        sweepDead_ = false;
        std::erase_if(queue_, [](const auto& kv) { return !kv.second.target; });
    }
    const double dueBy = now + 1e-9;
    const uint64_t limit = nextSeq_;
    for (;;) {
        // The first eligible call in (due, scheduling) order. Calls skipped here (on an
        // inactive object, or scheduled during this pass) are looked at again after each
        // call, since a call may switch an object back on.
        auto it = queue_.begin();
        while (it != queue_.end() && it->first.due <= dueBy) {
            Component* c = it->second.target.get();
            if (!c) {
                it = queue_.erase(it);
                continue;
            }
            if (it->first.seq < limit && c->gameObject().activeInHierarchy()) break;
            ++it;
        }
        if (it == queue_.end() || it->first.due > dueBy) break;
        Component* c = it->second.target.get();
        std::string name = std::move(it->second.name);
        queue_.erase(it);
        auto call = c->classInfo().calls.find(name);
        KR_CHECK(call != c->classInfo().calls.end(),
                 "timed call '" + name + "' is not in the table of " + c->className());
        call->second(c);
    }
}

}  // namespace kr
