#pragma once
// A small component the scenario tests drive by name: a class-wide counter, fields of
// every kind, and public actions as retained-UI buttons would call them.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/math/vec.h"

namespace kr::test {

class ScenarioProbe : public Component {
    KR_COMPONENT(ScenarioProbe)
public:
    static int hits;           // class-wide, default 0
    static std::string mode;   // class-wide, default "Idle"

    int count = 0;
    float speed = 1.5f;
    bool armed = false;
    std::string label = "ready";
    Vec3 aim{0, 0, 1};
    Ref<GameObject> target;
    int framesSeen = 0;

    void frameStep() override { ++framesSeen; }
    void Punch(int power) { hits += power; }
    void Rename(std::string s) { label = std::move(s); }
    void Reset() { count = 0; }
};

}  // namespace kr::test
