/*
 * Ties an object's name, tag, activity and components to the world that holds it. Setters return
 * early when nothing changes; otherwise they update the object and tell the world, if there is
 * one. Timed calls and routines are handed to the current engine with the component and a name, so
 * an engine must be current when they are used.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/world.h"

namespace kr {

GameObject::GameObject(std::string n) : name_(std::move(n)), transform_(*this) {}

void GameObject::setName(std::string n) {
    if (n == name_) return;
    // The entry comes out while the old name is still set: unindex receives only the object, so
    // after the assignment it could no longer read the name it was filed under.
    if (world_) world_->unindex(*this);
    name_ = std::move(n);
    if (world_) world_->index(*this);
}

void GameObject::setTag(std::string t) {
    if (t == tag_) return;
    if (world_) world_->unindex(*this);
    tag_ = std::move(t);
    if (world_) world_->index(*this);
}

GameObject::~GameObject() {
    hierarchyChanged();
    // Components go while the object is still linked to its parent, so their destructors can still
    // walk up the hierarchy.
    components_.clear();
    transform_.detachFromParent();
    // Children are not destroyed with their parent. They become roots, as their parent pointer
    // would otherwise dangle.
    for (Transform* c : transform_.children_) c->parent_ = nullptr;
    Transform::worldChanged();
}

bool GameObject::activeInHierarchy() const {
    // The cached answer holds only for the version it was computed at. With the version at 5, a
    // child cached at 4 asks its parent again; a parent already cached at 5 answers without
    // climbing further.
    if (activeVersion_ != hierarchyVersion_) {
        const Transform* p = transform_.parent();
        activeCached_ = active_ && (!p || p->gameObject().activeInHierarchy());
        activeVersion_ = hierarchyVersion_;
    }
    return activeCached_;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    // The version moves before the world is notified, so activity read during the notification is
    // computed afresh.
    hierarchyChanged();
    if (world_) world_->notifyActivation(*this);
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and hooks are filled in before componentAttached, so the world never receives a
    // half-attached component. The argument must not be null.
    raw->owner_ = this;
    raw->hooks_ = raw->declaredHooks();
    components_.push_back(std::move(c));
    if (world_) world_->componentAttached(*raw);
    return raw;
}

Component* GameObject::getComponentByClassName(const std::string& className) const {
    for (auto& c : components_)
        if (!c->destroying_ && c->className() == className) return c.get();
    return nullptr;
}

// ---- Component ----

GameObject& Component::gameObject() const {
    KR_CHECK(owner_, "component is not attached to an object");
    return *owner_;
}
Transform& Component::transform() const { return gameObject().transform(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_ && owner_->world_) owner_->world_->componentSwitched(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && !owner_->template_ && owner_->activeInHierarchy();
}

void Component::invoke(const std::string& name, float delaySeconds) {
    // An unknown name fails here, at the caller, rather than when the call falls due. A delay of
    // 1.5 at clock time 12 is scheduled for 13.5.
    KR_CHECK(classInfo().hasCall(name), "timed call '" + name + "' is not in the table of " + className());
    Engine& e = engine();
    e.timers().schedule(*this, name, e.clock().time() + delaySeconds);
}
void Component::cancelInvoke(const std::string& name) { engine().timers().cancel(*this, name); }
void Component::cancelInvoke() { engine().timers().cancelAll(*this); }
bool Component::isInvoking(const std::string& name) const { return engine().timers().pending(*this, name); }

void Component::startRoutine(const std::string& name, Routine routine) {
    engine().routines().start(*this, name, std::move(routine));
}
void Component::stopRoutine(const std::string& name) { engine().routines().stop(*this, name); }
void Component::stopAllRoutines() { engine().routines().stopAll(*this); }
bool Component::isRoutineRunning(const std::string& name) const { return engine().routines().running(*this, name); }

void GameObject::sendMessageUpwards(const std::string& name, const Value& arg) {
    for (Transform* t = &transform_; t; t = t->parent()) {
        for (auto& c : t->gameObject().components_) {
            const ClassInfo& info = c->classInfo();
            const ActionInfo* a = info.findAction(name);
            if (a && a->arity == 1) {
                a->call(c.get(), {arg});
                // A component that took the argument is done; without this, a timed call of the
                // same name would run on it too. An action of another arity falls through to the
                // timed calls.
                continue;
            }
            auto it = info.calls.find(name);
            if (it != info.calls.end()) it->second(c.get());
        }
    }
}

// Starts at the sender's own object, so the sender can receive its own message, and goes on to the
// root even after a component has responded. Only timed calls are looked up, not actions.
void Component::sendMessageUpwards(const std::string& name) {
    for (Transform* t = &transform(); t; t = t->parent()) {
        for (auto& c : t->gameObject().components_) {
            auto it = c->classInfo().calls.find(name);
            if (it != c->classInfo().calls.end()) it->second(c.get());
        }
    }
}

}  // namespace kr
