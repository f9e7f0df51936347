#pragma once
// Timed calls by method name, in game time. Several calls of one name may be pending;
// cancelling a name removes them all. Due calls run in order of due time, then of
// scheduling. A call due on an inactive object waits until the object is active again;
// a call whose component is gone is dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace kr {

class Component;

class Timers {
public:
    void schedule(Component& c, const std::string& name, double due);
    void cancel(const Component& c, const std::string& name);
    void cancelAll(const Component& c);
    bool pending(const Component& c, const std::string& name) const;
    size_t size() const { return entries_.size(); }
    // Runs the calls due by `now` that were scheduled before this pass began.
    void run(double now);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Ref<Component> target;
        std::string name;
        double due;
        uint64_t seq;
    };
    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 1;
};

}  // namespace kr
