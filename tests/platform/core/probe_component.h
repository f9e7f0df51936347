#pragma once
// A component that records its hooks, for tests of the frame order and lifecycle.
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace kr::test {

inline std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

class Probe : public Component {
    KR_COMPONENT(Probe)
public:
    std::string label = "p";
    Ref<GameObject> buddy;  // a reference copies must remap when it points inside
    Ref<Probe> buddyProbe;
    int fixedSteps = 0, frames = 0, calls = 0;
    float lastFixedDelta = 0, lastFrameDelta = 0;
    std::string awakeName;  // what the object was called and where it stood at awake
    Vec3 awakePosition;
    void awake() override {
        hookLog().push_back(label + ".awake");
        awakeName = gameObject().name();
        awakePosition = transform().position();
    }
    void onEnable() override { hookLog().push_back(label + ".enable"); }
    void start() override { hookLog().push_back(label + ".start"); }
    void fixedStep() override {
        ++fixedSteps;
        lastFixedDelta = time::deltaTime();
        if (fixedSteps == 1) hookLog().push_back(label + ".fixed");
    }
    void frameStep() override {
        ++frames;
        lastFrameDelta = time::deltaTime();
        if (frames == 1) hookLog().push_back(label + ".frame");
    }
    void onDisable() override { hookLog().push_back(label + ".disable"); }
    void onDestroy() override { hookLog().push_back(label + ".destroy"); }
    void ping() {
        ++calls;
        hookLog().push_back(label + ".ping@" + std::to_string(engine().clock().frameCount()));
    }
    void pong() { hookLog().push_back(label + ".pong"); }
    static inline int sharedCount = 7;
    static inline std::string sharedMode = "Idle";
};

}  // namespace kr::test
