#pragma once
// Owns every game object of the running program: the loaded scene's objects, objects
// kept across loads, and templates (hierarchies held outside the running scene that
// get no hooks and are only copied). Iteration is in creation order, so every run of
// the same inputs calls the same components in the same order.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component_type.h"
#include "platform/core/game_object.h"

namespace kr {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject* create(const std::string& name, GameObject* parent = nullptr);
    // A template root (and its children) live outside the scene: no hooks, not found by
    // name or tag, destroyed with the scene that made it.
    GameObject* createTemplate(const std::string& name);
    // Deep copy named "<name>(Clone)", references inside the copy remapped to the copy.
    GameObject* instantiate(GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    GameObject* instantiate(GameObject& original);  // at the original's pose
    // Deferred to the end of the frame (or after `delay` seconds of game time).
    void destroy(GameObject* go, float delay = 0.0f);
    void destroy(Component* c);
    void dontDestroyOnLoad(GameObject* go);

    // Active, non-template objects only.
    GameObject* find(const std::string& name) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    // Any live object (also inactive ones and templates); for the field registry.
    GameObject* findAny(const std::string& name) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachOfType<T>([&out](T& t) { out.push_back(&t); }, includeInactive);
        return out;
    }
    // The same components in the same order, handed to `fn` without building a list (for
    // code that looks every frame). `fn` must not add or remove objects or components.
    template <class T, class F>
    void forEachOfType(F&& fn, bool includeInactive = false) const {
        // The components that are a T are kept per type while the structure stands still
        // (most frames); whether each one counts is read now, as a walk would read it.
        const std::vector<Component*>& all = componentsOfType(
            &detail::TypeTag<T>::tag, [](Component* c) { return detail::componentAs<T>(c) != nullptr; });
        for (Component* c : all) {
            const GameObject* go = c->owner_;
            if (go->destroyed_ || c->destroying_) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            fn(*detail::componentAs<T>(c));
        }
    }
    template <class T>
    T* findObjectOfType() const {
        auto v = findObjectsOfType<T>();
        return v.empty() ? nullptr : v.front();
    }
    size_t objectCount() const;
    // Changes whenever an object or a component comes or goes (or a component is
    // switched on or off): caches of "which objects carry X" compare it to stay current.
    uint64_t structureVersion() const { return version_; }
    // Moves on whenever an object is marked for destruction (it stays until the end of
    // the frame, so the structure version only moves when it goes).
    uint64_t destroyMarks() const { return destroyMarks_; }
    std::vector<GameObject*> objects() const;  // live, in creation order

    // ---- driven by the Engine ----
    // While a builder runs (or a copy is made), awake/onEnable wait until it is done so
    // that they see every field the builder sets.
    void beginBuild();
    void endBuild();
    void startPending();                                            // start hooks not yet run
    void forEachActive(const std::function<void(Component&)>& fn);  // enabled, active, started
    // The same, for the components whose class declares `hook` (the others would run a
    // no-op): same order, same checks at the moment each one is reached.
    template <class F>
    void forEachActive(Hook hook, F&& fn);
    void tickDelayedDestroys(double gameTime);
    void flushDestroys();
    void unloadScene();  // all but persistent objects
    void clear();        // everything

    // Component lifecycle on activation changes.
    void notifyActivation(GameObject& go);
    void componentAttached(Component& c);
    void componentSwitched(Component& c);  // enabled or disabled

private:
    static std::vector<GameObject*> subtree(GameObject& root);
    friend class GameObject;
    friend class Cloner;
    void register_(std::unique_ptr<GameObject> go);
    // Kept in step with every object's name and tag (GameObject's setters call these).
    void index(GameObject& go);
    void unindex(GameObject& go);
    using ObjectIndex = std::unordered_map<std::string, std::vector<GameObject*>>;
    static void addTo(std::vector<GameObject*>& list, GameObject* go);
    static void removeFrom(ObjectIndex& index, const std::string& key, GameObject* go);
    void changed() { ++version_; }
    void settle(Component& c);  // awake or enable/disable hooks as its state asks
    void deliverAwake(Component& c);
    void refreshEnabled(Component& c);
    void destroyNow(GameObject* go);
    void destroyComponentNow(Component* c);
    void compact();
    void rebuildHookLists();
    const std::vector<Component*>& componentsOfType(const void* tag, bool (*isA)(Component*)) const;
    void forEachActiveSlow(Hook hook, const std::function<void(Component&)>& fn);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> awakeQueue_;
    struct Delayed {
        Ref<GameObject> go;
        double due;
    };
    std::vector<Delayed> delayed_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    int buildDepth_ = 0;
    double now_ = 0;
    size_t deadCount_ = 0;
    uint64_t version_ = 0;
    uint64_t destroyMarks_ = 0;
    // Per hook, the components (of non-template objects, in iteration order) whose class
    // declares it; rebuilt when one of those comes or goes. `frees_` counts
    // objects and components freed: a pass stops if memory it points into goes.
    static constexpr int kHookLists = 4;
    static int hookIndex(Hook h) {
        return h == Hook::FixedStep ? 0 : h == Hook::FrameStep ? 1 : h == Hook::LateFrameStep ? 2 : 3;
    }
    std::vector<Component*> hookLists_[kHookLists];
    // Stale only when a component with a hook comes or goes (or they were built while
    // something was being destroyed); most components that come and go have none.
    bool hookListsStale_ = true;
    uint64_t hookListsBuiltAt_ = 0;  // rebuilds_ when last built
    int hookListsInUse_ = 0;
    uint64_t frees_ = 0;
    // Per looked-up type, its components; stale only when a component of that type comes
    // or goes (objects of other types come and go every few frames in a ride).
    struct TypeList {
        const void* tag = nullptr;
        bool (*isA)(Component*) = nullptr;
        bool stale = true;
        uint64_t builtAt = 0;                // rebuilds_ when last built
        std::vector<Component*> components;  // on non-template objects, in creation order
    };
    mutable std::vector<TypeList> typeLists_;
    mutable uint64_t rebuilds_ = 0;
    // The type and hook lists `c` belongs in go stale (`c` is live: its class is read).
    void componentListsTouched(Component& c);
    // The lists built since `rebuilds` go stale: a destroy hook may have built one that
    // holds what is being freed.
    void componentListsBuiltSince(uint64_t rebuilds);
    // The live objects (templates too) of each name and of each tag, oldest first: the
    // order of objects_, so a look-up picks what a walk over the objects would pick.
    ObjectIndex byName_, byTag_;
    uint64_t nextSerial_ = 0;
};

template <class F>
void World::forEachActive(Hook hook, F&& fn) {
    // A pass started from inside another one while the lists are stale walks the objects
    // instead, so the outer pass keeps its list.
    if (hookListsStale_) {
        if (hookListsInUse_ > 0) {
            forEachActiveSlow(hook, fn);
            return;
        }
        rebuildHookLists();
    }
    const std::vector<Component*>& list = hookLists_[hookIndex(hook)];
    const uint64_t frees = frees_;
    ++hookListsInUse_;
    // An object's activity is read once, at its first component, as a walk over the
    // objects reads it before calling any of them.
    const GameObject* last = nullptr;
    bool objectLive = false;
    for (size_t i = 0, n = list.size(); i < n && frees == frees_; ++i) {
        Component* c = list[i];
        const GameObject* go = c->owner_;
        if (go != last) {
            last = go;
            objectLive = !go->template_ && go->activeInHierarchy();
        }
        if (objectLive && c->enabled_ && c->started_ && !c->destroying_) fn(*c);
    }
    --hookListsInUse_;
}

}  // namespace kr
