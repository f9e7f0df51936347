#pragma once
// The platform's context: the one place services are reached through. One Engine is
// current at a time (the game's, or a test's); gameplay reaches it with kr::engine().
// Constructing an engine makes it current; destroying it makes current again the engine
// that was current when it was constructed (or none). Engines therefore nest like scopes:
// destroying one that is not the current engine is a programmer error (a failed check).
// Constructing one also forgets the log's warn-once keys (log::warnOnce).
//
// One frame (runFrame), in this order:
//   1. modules' frameBegin: input is polled and touch phases computed;
//   2. a finished asynchronous load that may activate takes effect; start hooks of
//      components not yet started;
//   3. as many physics steps as the scaled accumulator allows (0.02 s, at most 8):
//      fixedStep of every component, then the modules' physicsStep (Bullet step, then
//      contact and trigger events in a stable order);
//   4. frameStep; 5. due timed calls, then routines; 6. lateFrameStep;
//   7. modules' gui (GUI passes, retained UI events); 8. modules' render;
//   9. end of frame: delayed and deferred destroys, then a requested scene load.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/device.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"
#include "platform/time/timers.h"

namespace kr {

class Engine;

// A service that takes part in the frame (physics, input, audio, GUI, renderer, ...).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void frameBegin() {}
    virtual void physicsStep(float /*dt*/) {}
    virtual void gui() {}
    virtual void render() {}
    virtual void frameEnd() {}
    virtual void sceneUnloading() {}  // before the old scene's objects go
    virtual void sceneLoaded() {}     // after the new scene's builder ran
};

class Engine {
public:
    explicit Engine(uint64_t seed = 1);  // becomes the current engine
    ~Engine();                           // must be the current engine; restores the previous one
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    World& world() { return *world_; }
    Clock& clock() { return clock_; }
    Timers& timers() { return timers_; }
    Routines& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    Random& random() { return random_; }
    Screen& screen() { return screen_; }
    Device& device() { return device_; }

    // Modules are owned by the engine and get their hooks in the order added.
    template <class M>
    M& addModule(std::unique_ptr<M> m) {
        M& ref = *m;
        modules_.push_back({std::type_index(typeid(M)), std::move(m)});
        return ref;
    }
    template <class M>
    M* findModule() const {
        // Asked many times a frame. Within one program a type's name is one string, so
        // comparing the names' addresses finds the module without a string compare per
        // module passed; the full comparison stays for a type seen from two copies.
        const std::type_index wanted(typeid(M));
        for (auto& [type, m] : modules_)
            if (type.name() == wanted.name()) return static_cast<M*>(m.get());
        for (auto& [type, m] : modules_)
            if (type == wanted) return static_cast<M*>(m.get());
        return nullptr;
    }
    template <class M>
    M& module() const {
        M* m = findModule<M>();
        KR_CHECK(m, std::string("engine module missing: ") + typeid(M).name());
        return *m;
    }

    void runFrame();
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) runFrame();
    }
    // The program is asked to end (the quit dialog's Yes): the loop that runs frames (the
    // desktop loop, a headless run, a scenario) leaves after the current frame, and the
    // normal exit saves the store. Frames still run if someone keeps calling runFrame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Physics steps run in the frame so far (for the frame-time overlay).
    int lastPhysicsSteps() const { return lastSteps_; }

    // ---- used by the scene manager ----
    void unloadScene();
    void sceneLoaded();

private:
    bool quitRequested_ = false;
    // By index: a module first reached from inside another module's hook (the media
    // modules install themselves on first use) is appended without invalidating the
    // walk, and takes part from the next hook on.
    template <class F>
    void forEachModule(F&& f) {
        for (size_t i = 0, n = modules_.size(); i < n; ++i) f(*modules_[i].second);
    }

    std::unique_ptr<World> world_;
    Clock clock_;
    Timers timers_;
    Routines routines_;
    SceneManager scenes_;
    Random random_;
    Screen screen_;
    Device device_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> modules_;
    Engine* previous_ = nullptr;
    int lastSteps_ = 0;
};

inline Engine& engine() { return Engine::current(); }

// ---- short forms for gameplay code ----
namespace time {
inline float deltaTime() { return engine().clock().deltaTime(); }
inline float fixedDeltaTime() { return engine().clock().fixedDeltaTime(); }
inline float timeScale() { return engine().clock().timeScale(); }
inline void setTimeScale(float s) { engine().clock().setTimeScale(s); }
inline double now() { return engine().clock().time(); }
inline double timeSinceLevelLoad() { return engine().clock().timeSinceLevelLoad(); }
inline double realtimeSinceStartup() { return engine().clock().realtimeSinceStartup(); }
}  // namespace time

inline GameObject* find(const std::string& name) { return engine().world().find(name); }
inline GameObject* findWithTag(const std::string& tag) { return engine().world().findWithTag(tag); }
inline std::vector<GameObject*> findAllWithTag(const std::string& tag) { return engine().world().findAllWithTag(tag); }
inline GameObject* instantiate(GameObject& t, Vec3 p, Quat r) { return engine().world().instantiate(t, p, r); }
inline void destroy(GameObject* go, float delay = 0.0f) { engine().world().destroy(go, delay); }
inline const std::string& activeSceneName() { return engine().scenes().activeName(); }

}  // namespace kr
