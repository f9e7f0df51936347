/*
 * Holds the game objects in creation order, indexed by name and tag, and takes their components
 * through awake, enable, start, disable and destroy. New and copied objects enter through
 * register_; a component that is attached or switched goes through settle, which queues its awake
 * while a build is open and otherwise tries to deliver it at once. Enabling queues the start hook
 * for startPending. Destroy requests are only recorded until flushDestroys, which runs the hooks,
 * frees the memory and closes the gaps in the object list. The cached hook and type lists hold raw
 * pointers, so they go stale when components they cover are added or freed.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "platform/core/engine.h"

namespace kr {

World::World() = default;
// Runs the destroy hooks while the lists and indexes they may use still exist, which member
// destruction would not guarantee.
World::~World() { clear(); }

// The slot is the object's position in objects_, so it is read before the push: with three entries
// the new object gets slot 3. compact renumbers slots, but a serial stays for life. It must be set
// before index, because addTo sorts by it.
void World::register_(std::unique_ptr<GameObject> go) {
    changed();
    go->world_ = this;
    go->slot_ = objects_.size();
    go->serial_ = nextSerial_++;
    index(*go);
    objects_.push_back(std::move(go));
}

// Keeps the list sorted by serial even when an older object comes back under a new name or tag.
// Adding serial 4 to 2, 5, 9 steps back past 9 and 5 and inserts it after 2.
void World::addTo(std::vector<GameObject*>& list, GameObject* go) {
    // Nearly always the newest object: it goes at the end.
    auto at = list.end();
    while (at != list.begin() && (*(at - 1))->serial_ > go->serial_) --at;
    list.insert(at, go);
}

// The key goes with its last object, so a key that is present has at least one object. findAny
// relies on that when it takes the front.
void World::removeFrom(ObjectIndex& index, const std::string& key, GameObject* go) {
    auto it = index.find(key);
    if (it == index.end()) return;
    std::erase(it->second, go);
    if (it->second.empty()) index.erase(it);
}

void World::index(GameObject& go) {
    addTo(byName_[go.name_], &go);
    addTo(byTag_[go.tag_], &go);
}

// Looks the object up under its current name and tag, so it has to run before either of them
// changes.
void World::unindex(GameObject& go) {
    removeFrom(byName_, go.name_, &go);
    removeFrom(byTag_, go.tag_, &go);
}

// The template and persistent flags are taken from the parent once, at creation. Parenting with
// false leaves the local pose as it is, so the parent's pose carries the new object along.
GameObject* World::create(const std::string& name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    register_(std::move(go));
    if (parent) {
        raw->template_ = parent->template_;
        raw->persistent_ = parent->persistent_;
        raw->transform_.setParent(&parent->transform_, false);
    }
    return raw;
}

GameObject* World::createTemplate(const std::string& name) {
    GameObject* go = create(name);
    // Set before the caller can attach anything, so settle turns the template's components away;
    // children made through create inherit the flag.
    go->template_ = true;
    return go;
}

// ---- copies of templates ----

class Cloner {
public:
    // `beforeWake` poses and names the copy while it is still being built, so that its
    // components wake up already seeing where they are and what they are called.
    static GameObject* copy(World& w, GameObject& original, GameObject* parent,
                            const std::function<void(GameObject&)>& beforeWake = {}) {
        // Two passes: the first reserves a handle for every object and component of the subtree,
        // the second builds them. The old-to-new table is thus complete before the first component
        // is cloned, and a reference to something copied later can still be remapped.
        std::vector<GameObject*> src;
        collect(original, src);
        std::unordered_map<uint64_t, HandleId> remap;
        std::vector<HandleId> objIds, compIds;
        for (GameObject* s : src) {
            objIds.push_back(HandleTable::reserve());
            remap[s->handleId().key()] = objIds.back();
            // Components being destroyed get an id as well, so that ci in the second pass stays in
            // step with this order.
            for (auto& c : s->components_) {
                compIds.push_back(HandleTable::reserve());
                remap[c->handleId().key()] = compIds.back();
            }
        }
        w.beginBuild();
        std::unordered_map<GameObject*, GameObject*> made;
        size_t ci = 0;
        GameObject* root = nullptr;
        CloneRemap scope(&remap);
        for (size_t i = 0; i < src.size(); ++i) {
            GameObject* s = src[i];
            CloneRemap::setPendingSelf(objIds[i]);
            auto go = std::make_unique<GameObject>(s->name_);
            GameObject* g = go.get();
            // The template flag is left out of the copied fields, so a copy of a template becomes
            // an ordinary scene object.
            g->tag_ = s->tag_;
            g->layer = s->layer;
            g->active_ = s->active_;
            g->transform_.localPos_ = s->transform_.localPos_;
            g->transform_.localRot_ = s->transform_.localRot_;
            g->transform_.localScale_ = s->transform_.localScale_;
            // The local values were written without the setters, so the epoch has to be moved by
            // hand or kept world values would pass for current.
            Transform::worldChanged();
            w.register_(std::move(go));
            made[s] = g;
            if (s == &original) {
                root = g;
                if (parent) {
                    g->persistent_ = parent->persistent_;
                    g->transform_.setParent(&parent->transform_, false);
                }
            } else {
                // collect puts a parent ahead of its children, so the parent's copy is already in
                // the map.
                GameObject* p = made.at(&s->transform_.parent()->gameObject());
                g->persistent_ = p->persistent_;
                g->transform_.setParent(&p->transform_, false);
            }
            for (auto& c : s->components_) {
                // Such a component is not copied. Its reserved id is given back, and ci still
                // advances past it.
                if (c->destroying_) {
                    HandleTable::remove(compIds[ci++]);
                    continue;
                }
                CloneRemap::setPendingSelf(compIds[ci++]);
                std::unique_ptr<Component> copy = c->cloneComponent();
                g->attach(std::move(copy));
            }
        }
        if (beforeWake) beforeWake(*root);
        w.endBuild();
        return root;
    }

private:
    static void collect(GameObject& go, std::vector<GameObject*>& out) {
        out.push_back(&go);
        for (Transform* c : go.transform_.children()) collect(c->gameObject(), out);
    }
};

GameObject* World::instantiate(GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
    // Name, pose, then parent keeping the world pose, all before awake.
    return Cloner::copy(*this, original, nullptr, [&](GameObject& root) {
        root.setName(original.name_ + "(Clone)");
        // Set while the copy has no parent, so these are world values, and the reparenting below
        // keeps them.
        root.transform_.setPosition(position);
        root.transform_.setRotation(rotation);
        if (parent) root.transform_.setParent(&parent->transform_, true);
    });
}

GameObject* World::instantiate(GameObject& original) {
    return instantiate(original, original.transform_.position(), original.transform_.rotation());
}

// ---- lifecycle ----

void World::beginBuild() { ++buildDepth_; }

// Builds nest, and only the outermost one delivers: going from depth 2 to 1 returns, from 1 to 0
// empties the queue. The queue is moved out first because an awake hook may run a build of its
// own, which would grow awakeQueue_ during the loop. Components destroyed meanwhile come back as
// null and are skipped.
void World::endBuild() {
    KR_CHECK(buildDepth_ > 0, "endBuild without beginBuild");
    if (--buildDepth_ > 0) return;
    auto queue = std::move(awakeQueue_);
    awakeQueue_.clear();
    for (auto& r : queue)
        if (Component* c = r.get()) deliverAwake(*c);
}

void World::componentAttached(Component& c) {
    changed();
    componentListsTouched(c);
    settle(c);
}

void World::componentSwitched(Component& c) {
    // The hook and type lists hold components whether on or off: only the version moves.
    ++version_;
    settle(c);
}

// A component that has not awoken goes to awake whether it is enabled or not; its enabled flag
// only counts afterwards, in refreshEnabled.
void World::settle(Component& c) {
    GameObject* go = c.owner_;
    if (!go || go->template_ || c.destroying_) return;
    if (!c.awoken_) {
        if (buildDepth_ > 0)
            awakeQueue_.push_back(Ref<Component>(&c));
        else
            deliverAwake(c);
        return;
    }
    refreshEnabled(c);
}

// A component can be queued twice, by attachment and by activation, and awoken_ makes the second
// delivery do nothing. The flag is set before the hook, so switching the component from inside its
// own awake leads to refreshEnabled and not to a second awake.
void World::deliverAwake(Component& c) {
    if (c.awoken_ || c.destroying_ || !c.owner_ || c.owner_->template_) return;
    if (!c.owner_->activeInHierarchy()) return;  // awakes when the object is first active
    c.awoken_ = true;
    c.awake();
    refreshEnabled(c);
}

// Compares the wanted state with the one last notified, so onEnable and onDisable alternate
// however often this is called. The flag flips before the hook, so a nested call sees the new
// state. Being enabled twice before starting queues the component twice; startPending skips the
// repeat through started_.
void World::refreshEnabled(Component& c) {
    bool should = c.awoken_ && c.enabled_ && !c.destroying_ && c.owner_ && c.owner_->activeInHierarchy();
    if (should && !c.enabledNotified_) {
        c.enabledNotified_ = true;
        c.onEnable();
        if (!c.started_) startQueue_.push_back(Ref<Component>(&c));
    } else if (!should && c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.onDisable();
    }
}

// The object and everything below it, parents before children, siblings in order.
std::vector<GameObject*> World::subtree(GameObject& root) {
    std::vector<GameObject*> sub;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        sub.push_back(g);
        // Pushed in reverse because the stack pops the last one first: children A and B go on as
        // B, A, and A's whole branch comes out before B.
        for (auto it = g->transform_.children().rbegin(); it != g->transform_.children().rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    return sub;
}

// Reads the activity as it is now, so the object's own flag must already have changed. Each
// component is then judged by its own object, so a child switched off by itself stays off when its
// parent comes on.
void World::notifyActivation(GameObject& go) {
    if (go.template_) return;
    std::vector<GameObject*> sub = subtree(go);
    bool on = go.activeInHierarchy();
    if (!on && Engine::hasCurrent())
        for (GameObject* g : sub) engine().routines().stopAllOnObject(*g);
    for (GameObject* g : sub) {
        // Indexed, with the size read each time, because a hook may attach a component here and
        // make the vector reallocate.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (!c.awoken_) {
                if (buildDepth_ > 0)
                    awakeQueue_.push_back(Ref<Component>(&c));
                else
                    deliverAwake(c);
            } else {
                refreshEnabled(c);
            }
        }
    }
}

// Takes the queue over first, so a component enabled by a start hook waits for the next call. One
// that is inactive at its turn is dropped, and refreshEnabled queues it again when it is next
// enabled.
void World::startPending() {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& r : queue) {
        Component* c = r.get();
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
}

void World::forEachActive(const std::function<void(Component&)>& fn) {
    // Fixed at the start, so objects that fn creates, which are appended, are not visited in this
    // pass. Null entries are objects freed but not yet compacted.
    size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* go = objects_[i].get();
        if (!go || go->template_ || !go->activeInHierarchy()) continue;
        for (size_t k = 0; k < go->components_.size(); ++k) {
            Component* c = go->components_[k].get();
            if (c->enabled_ && c->started_ && !c->destroying_) fn(*c);
        }
    }
}

void World::forEachActiveSlow(Hook hook, const std::function<void(Component&)>& fn) {
    forEachActive([&](Component& c) {
        if (c.hasHook(hook)) fn(c);
    });
}

// Takes in disabled and inactive components too, since the pass checks those states itself;
// switching a component therefore needs no rebuild. A class with two hooks appears in two lists.
void World::rebuildHookLists() {
    for (auto& l : hookLists_) l.clear();
    for (auto& go : objects_) {
        if (!go || go->template_) continue;
        for (auto& c : go->components_)
            for (Hook h : {Hook::FixedStep, Hook::FrameStep, Hook::LateFrameStep, Hook::Gui})
                if (c->hasHook(h)) hookLists_[hookIndex(h)].push_back(c.get());
    }
    hookListsStale_ = false;
    hookListsBuiltAt_ = ++rebuilds_;
}

// Lists are told apart by the address of the type's tag. The first look-up of a type adds an empty
// stale entry, which the code below fills like any other stale one.
const std::vector<Component*>& World::componentsOfType(const void* tag, bool (*isA)(Component*)) const {
    auto it = std::find_if(typeLists_.begin(), typeLists_.end(), [tag](const TypeList& l) { return l.tag == tag; });
    if (it == typeLists_.end()) {
        typeLists_.push_back({tag, isA, true, 0, {}});
        it = typeLists_.end() - 1;
    }
    if (it->stale) {
        it->components.clear();
        for (auto& go : objects_) {
            if (!go || go->template_) continue;
            for (auto& c : go->components_)
                if (isA(c.get())) it->components.push_back(c.get());
        }
        it->stale = false;
        it->builtAt = ++rebuilds_;
    }
    return it->components;
}

void World::componentListsTouched(Component& c) {
    for (TypeList& l : typeLists_)
        if (!l.stale && l.isA(&c)) l.stale = true;
    for (Hook h : {Hook::FixedStep, Hook::FrameStep, Hook::LateFrameStep, Hook::Gui})
        if (c.hasHook(h)) hookListsStale_ = true;
}

// With a snapshot of 7, a list built as rebuild 8 goes stale, while one built at 7 or earlier is
// left to the marks made before the snapshot.
void World::componentListsBuiltSince(uint64_t rebuilds) {
    for (TypeList& l : typeLists_)
        if (l.builtAt > rebuilds) l.stale = true;
    if (hookListsBuiltAt_ > rebuilds) hookListsStale_ = true;
}

// A delayed request leaves the object unmarked, so an immediate one can still overtake it. The due
// time counts from the last tick: at 12.0 with a delay of 1.5 it is 13.5. A delay of zero or less
// marks the object now.
void World::destroy(GameObject* go, float delay) {
    if (!go || go->destroyed_) return;
    if (delay > 0) {
        delayed_.push_back({Ref<GameObject>(go), now_ + delay});
        return;
    }
    go->destroyed_ = true;
    ++destroyMarks_;
    pendingDestroy_.push_back(Ref<GameObject>(go));
}

void World::destroy(Component* c) {
    if (!c || c->destroying_) return;
    // The component is not marked here, so it may be queued twice; the flush finds the second
    // reference empty once the first has freed it.
    pendingComponentDestroy_.push_back(Ref<Component>(c));
}

void World::dontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Starts at the root even when given a child, because unloadScene looks only at the flag of
    // roots.
    Transform* root = go->transform_.root();
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().persistent_ = true;
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

// The small tolerance lets a due time count when summed frame steps fall short of it by rounding.
// destroy with zero delay only adds to pendingDestroy_, so the list being walked does not change;
// finished entries are erased after the loop.
void World::tickDelayedDestroys(double gameTime) {
    now_ = gameTime;
    for (auto& d : delayed_)
        if (d.go && d.due <= gameTime + 1e-9) {
            destroy(d.go.get(), 0);
            d.go.reset();
        }
    std::erase_if(delayed_, [](const Delayed& d) { return !d.go; });
}

void World::flushDestroys() {
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& r : comps)
        if (Component* c = r.get()) destroyComponentNow(c);
    // Repeats because a destroy hook may ask for more objects to go, and those go in the same
    // flush. The component queue is taken only once, so components requested by hooks wait for the
    // next flush.
    while (!pendingDestroy_.empty()) {
        auto gos = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : gos)
            if (GameObject* g = r.get()) destroyNow(g);
    }
    compact();
}

void World::destroyComponentNow(Component* c) {
    changed();
    componentListsTouched(*c);
    // Taken after the lists were marked and before the hooks run. A hook may rebuild a list while
    // the component is still attached, and this number tells such lists apart afterwards.
    const uint64_t rebuilds = rebuilds_;
    c->destroying_ = true;
    if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    if (Engine::hasCurrent()) {
        engine().timers().cancelAll(*c);
        engine().routines().stopAll(*c);
    }
    auto& v = c->owner_->components_;
    // Searched for after the hooks, since they may have changed the vector.
    auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    if (it != v.end()) {
        v.erase(it);
        // Stops a running hook pass, whose list may still point at the freed component.
        ++frees_;
        changed();  // after the erase: lists kept for the old version hold the freed component
        componentListsBuiltSince(rebuilds);
    }
}

// Runs the hooks of the whole subtree before freeing any of it, so a destroy hook can still reach
// its relatives.
void World::destroyNow(GameObject* go) {
    changed();
    if (Engine::hasCurrent()) engine().timers().targetsDestroyed();
    std::vector<GameObject*> sub = subtree(*go);
    for (GameObject* g : sub)
        for (auto& c : g->components_) componentListsTouched(*c);
    const uint64_t rebuilds = rebuilds_;
    for (GameObject* g : sub) {
        g->destroyed_ = true;
        ++destroyMarks_;
        if (Engine::hasCurrent()) engine().routines().stopAllOnObject(*g);
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            c.destroying_ = true;
            if (c.enabledNotified_) {
                c.enabledNotified_ = false;
                c.onDisable();
            }
            if (c.awoken_) c.onDestroy();
        }
    }
    go->transform_.detachFromParent();
    // Cuts the links inside the subtree, so that no transform points to a relative that the loop
    // below has already freed.
    for (GameObject* g : sub) {
        g->transform_.children_.clear();
        g->transform_.parent_ = nullptr;
    }
    Transform::worldChanged();
    GameObject::hierarchyChanged();
    for (GameObject* g : sub) {
        // Freed in the subtree's order, which the handle table's reuse of ids follows.
        if (g->slot_ < objects_.size() && objects_[g->slot_].get() == g) {
            // Needs the object's name and tag, so it comes before the reset.
            unindex(*g);
            // Leaves a null in place instead of erasing, which keeps the slots of later objects
            // right until compact runs.
            objects_[g->slot_].reset();
            ++frees_;
            ++deadCount_;
        }
    }
    // Again once they are gone: a list rebuilt by a destroy hook above still holds them.
    changed();
    componentListsBuiltSince(rebuilds);
}

// Closes the gaps without changing the order: null, B, null, D becomes B, D with slots 0 and 1.
void World::compact() {
    if (deadCount_ == 0) return;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p; });
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    deadCount_ = 0;
}

void World::unloadScene() {
    // Roots are gathered first because destroy hooks may create objects and make objects_
    // reallocate. Children go along with their root.
    std::vector<GameObject*> roots;
    for (auto& g : objects_)
        if (g && !g->persistent_ && !g->transform_.parent()) roots.push_back(g.get());
    for (GameObject* r : roots) destroyNow(r);
    delayed_.clear();
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    compact();
}

void World::clear() {
    std::vector<GameObject*> roots;
    for (auto& g : objects_)
        if (g && !g->transform_.parent()) roots.push_back(g.get());
    for (GameObject* r : roots) destroyNow(r);
    compact();
    // Objects that a destroy hook created during the loop above are still in the list and go here.
    objects_.clear();
    byName_.clear();
    byTag_.clear();
    ++frees_;
    changed();
    startQueue_.clear();
    awakeQueue_.clear();
    delayed_.clear();
    pendingDestroy_.clear();
}

// ---- finding ----

GameObject* World::find(const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    // Oldest first, so among several active objects of one name the first created wins. Activity
    // is not part of the index and is checked at each look-up.
    for (GameObject* g : it->second)
        if (!g->template_ && g->activeInHierarchy()) return g;
    return nullptr;
}

GameObject* World::findWithTag(const std::string& tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (GameObject* g : it->second)
        if (!g->template_ && g->activeInHierarchy()) return g;
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    out.reserve(it->second.size());
    for (GameObject* g : it->second)
        if (!g->template_ && g->activeInHierarchy()) out.push_back(g);
    return out;
}

GameObject* World::findAny(const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (GameObject* g : it->second)
        if (!g->template_) return g;
    // Only templates bear this name. An object outside the templates wins even when younger: with
    // a template of serial 1 and an inactive object of serial 6, the loop returns the latter.
    return it->second.front();
}

// Counts entries instead of taking the size, because freed objects leave nulls until compact runs.
size_t World::objectCount() const {
    size_t n = 0;
    for (auto& g : objects_)
        if (g) ++n;
    return n;
}

std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> out;
    for (auto& g : objects_)
        if (g) out.push_back(g.get());
    return out;
}

}  // namespace kr
