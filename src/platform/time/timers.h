#pragma once
// Timed calls by method name, in game time. Several calls of one name may be pending;
// cancelling a name removes them all. Due calls run in order of due time, then of
// scheduling. A call due on an inactive object waits until the object is active again;
// a call whose component is gone is dropped.
//
// Pending calls are kept ordered by (due time, scheduling order), so a pass looks only
// at the calls that are due: a rider re-arming its engine sound every physics step keeps
// a long queue of calls that are not due yet, and none of them is looked at.
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/handle.h"

namespace kr {

class Component;

class Timers {
public:
    void schedule(Component& c, const std::string& name, double due);
    void cancel(const Component& c, const std::string& name);
    void cancelAll(const Component& c);
    bool pending(const Component& c, const std::string& name) const;
    size_t size() const { return queue_.size(); }
    // Runs the calls due by `now` that were scheduled before this pass began.
    void run(double now);
    void clear() { queue_.clear(); }
    // Some objects were destroyed: the next pass drops the calls aimed at them.
    void targetsDestroyed() { sweepDead_ = true; }

private:
    struct Key {
        double due;
        uint64_t seq;
        bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
    };
    struct Entry {
        Ref<Component> target;
        std::string name;
    };
    std::map<Key, Entry> queue_;
    uint64_t nextSeq_ = 1;
    bool sweepDead_ = false;
};

}  // namespace kr
