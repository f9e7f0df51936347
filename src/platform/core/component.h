#pragma once
// Behaviour attached to a game object. A class overrides only the hooks it uses; the
// engine calls them at the moments of the frame (docs/architecture.md has the order).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/class_registry.h"
#include "platform/core/handle.h"

namespace kr {

class GameObject;
class Transform;
class Collider;    // platform/physics
struct Collision;  // platform/physics
class Routine;     // platform/time/routine.h

// The per-frame hooks the world calls on every live component; a class that leaves one
// as the no-op below is never visited for it (see World::forEachActive).
enum class Hook : uint8_t { FixedStep = 1, FrameStep = 2, LateFrameStep = 4, Gui = 8 };
inline constexpr uint8_t kAllHooks = 15;

class Component : public Object {
public:
    Component() = default;
    // A copy (template spawning) keeps the fields and the enabled flag; it belongs to no
    // object until the cloner attaches it, and it has not started.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const;
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an active object, and not being destroyed.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    const std::string& className() const { return classInfo().name; }

    // ---- hooks ----
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedStep() {}      // each physics step (frame time reads the step length)
    virtual void frameStep() {}      // each frame
    virtual void lateFrameStep() {}  // after frame steps, timed calls and routines
    virtual void onGui() {}          // once per GUI pass (layout, each event, repaint)
    virtual void onContactBegin(const Collision&) {}
    virtual void onContactEnd(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // ---- timed calls by name (names come from the class table; unknown names abort) ----
    void invoke(const std::string& name, float delaySeconds);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();  // all of this component's
    bool isInvoking(const std::string& name) const;

    // ---- routines ----
    void startRoutine(const std::string& name, Routine routine);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();
    bool isRoutineRunning(const std::string& name) const;

    // Sends a named message to this object's components and its parents'; needs no receiver.
    void sendMessageUpwards(const std::string& name);

    virtual const ClassInfo& classInfo() const = 0;
    virtual std::unique_ptr<Component> cloneComponent() const = 0;
    // Which of the per-frame hooks the class declares (KR_COMPONENT works it out at
    // compile time); a class without the macro is visited for all of them.
    virtual uint8_t declaredHooks() const { return kAllHooks; }
    bool hasHook(Hook h) const { return (hooks_ & static_cast<uint8_t>(h)) != 0; }

private:
    friend class GameObject;
    friend class World;
    friend class Cloner;
    GameObject* owner_ = nullptr;  // the owner outlives its components
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // onEnable delivered, onDisable owed
    bool destroying_ = false;
    uint8_t hooks_ = kAllHooks;  // declaredHooks(), read once when attached
};

namespace detail {
// A hook is declared by the class (or a base between it and Component) when its member
// pointer's class is not Component itself.
template <class P>
constexpr uint8_t hookBit(Hook h) {
    return std::is_same_v<P, void (Component::*)()> ? 0 : static_cast<uint8_t>(h);
}
}  // namespace detail

}  // namespace kr
