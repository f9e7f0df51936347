#pragma once
// Behaviour attached to a game object. A class overrides only the hooks it uses; the
// engine calls them at the moments of the frame (docs/architecture.md has the order).
#include <memory>
#include <string>

#include "platform/core/class_registry.h"
#include "platform/core/handle.h"

namespace kr {

class GameObject;
class Transform;
class Collider;     // platform/physics
struct Collision;   // platform/physics
class Routine;      // platform/time/routine.h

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
};

}  // namespace kr
