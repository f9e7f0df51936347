#include "platform/time/timers.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace kr {

void Timers::schedule(Component& c, const std::string& name, double due) {
    entries_.push_back({Ref<Component>(&c), name, due, nextSeq_++});
}

void Timers::cancel(const Component& c, const std::string& name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.target.get() == &c && e.name == name; });
}

void Timers::cancelAll(const Component& c) {
    std::erase_if(entries_, [&](const Entry& e) { return e.target.get() == &c; });
}

bool Timers::pending(const Component& c, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.target.get() == &c && e.name == name; });
}

void Timers::run(double now) {
    std::erase_if(entries_, [](const Entry& e) { return !e.target; });
    uint64_t limit = nextSeq_;
    for (;;) {
        // Earliest due call of those eligible in this pass.
        size_t best = entries_.size();
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.seq >= limit || e.due > now + 1e-9) continue;
            Component* c = e.target.get();
            if (!c || !c->gameObject().activeInHierarchy()) continue;
            if (best == entries_.size() || e.due < entries_[best].due ||
                (e.due == entries_[best].due && e.seq < entries_[best].seq))
                best = i;
        }
        if (best == entries_.size()) break;
        Entry e = entries_[best];
        entries_.erase(entries_.begin() + static_cast<long>(best));
        Component* c = e.target.get();
        auto it = c->classInfo().calls.find(e.name);
        KR_CHECK(it != c->classInfo().calls.end(), "timed call '" + e.name + "' is not in the table of " + c->className());
        it->second(c);
    }
}

}  // namespace kr
