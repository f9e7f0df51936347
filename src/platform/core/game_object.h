#pragma once
// A named node of the scene graph: tag, layer, active flag, transform, components.
// Objects are owned by the World; everything else refers to them through Ref<>.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/transform.h"

namespace kr {

class World;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Name and tag are read through these and changed only through the setters, which
    // keep the world's index for find and findAllWithTag current.
    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Any object's activity or any parent link changed: every object's cached
    // activeInHierarchy is worked out again on its next read.
    static void hierarchyChanged() { ++hierarchyVersion_; }
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    void setActive(bool on);
    bool isTemplate() const { return template_; }
    bool isDestroyed() const { return destroyed_; }
    bool compareTag(const std::string& t) const { return tag_ == t; }

    // A named message with one argument to this object's components and its parents':
    // a public action of that name taking one argument gets it, a timed call of that
    // name is called without it. Needs no receiver.
    void sendMessageUpwards(const std::string& name, const Value& arg);

    template <class T, class... A>
    T* addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroying_)
                if (T* t = detail::componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroying_)
                if (T* t = detail::componentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, this object first. Inactive children are skipped unless asked for.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (T* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    Component* getComponentByClassName(const std::string& className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    World* world() const { return world_; }

private:
    friend class World;
    friend class Cloner;
    friend class Component;
    Component* attach(std::unique_ptr<Component> c);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* ch : transform_.children()) ch->gameObject().collectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    World* world_ = nullptr;
    bool active_ = true;
    // activeInHierarchy is read by every hook pass for every object; it is kept until
    // something changes activity or parenting anywhere (hierarchyVersion_ moves on).
    static inline uint64_t hierarchyVersion_ = 1;
    mutable uint64_t activeVersion_ = 0;
    mutable bool activeCached_ = false;
    bool template_ = false;
    bool persistent_ = false;  // kept across scene loads
    bool destroyed_ = false;   // destroy requested; gone at the end of the frame
    size_t slot_ = 0;          // index in the world's object list (kept through compaction)
    uint64_t serial_ = 0;      // creation order in the world: the oldest of a name wins find
};

template <class T>
bool FieldTraits<Ref<T>>::set(Ref<T>& r, const Value& x) {
    const std::string* name = std::get_if<std::string>(&x);
    if (!name) return false;
    if (name->empty()) {
        r.reset();
        return true;
    }
    GameObject* go = findAnyObjectNamed(*name);
    if (!go) return false;
    if constexpr (std::is_same_v<T, GameObject>) {
        r = Ref<T>(go);
    } else {
        T* c = go->getComponent<T>();
        if (!c) return false;
        r = Ref<T>(c);
    }
    return true;
}

}  // namespace kr
