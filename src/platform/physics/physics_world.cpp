#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/bullet/bullet_convert.h"
#include "platform/backend/bullet/physics_scene.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace kr {

namespace {
// Casts without an end stop here; far beyond any road the game builds.
constexpr float kMaxCastDistance = 100000.0f;
}  // namespace

namespace {
// The physics world last found and whose engine it was found in: a module look-up compares
// type names, and rays ask for the world several times a frame. Every world made or
// destroyed moves the generation, so an engine that goes (its world with it) or a new one
// at the same address never meets a stale answer. Only a world found is kept: an engine
// without one may be given one later.
struct FoundPhysics {
    const Engine* engine = nullptr;
    PhysicsWorld* world = nullptr;
    uint64_t generation = 0;
};
FoundPhysics gFound;
uint64_t gPhysicsGeneration = 1;
}  // namespace

PhysicsWorld& physics() {
    PhysicsWorld* w = findPhysics();
    return w ? *w : engine().module<PhysicsWorld>();  // the latter reports the missing module
}

PhysicsWorld* findPhysics() {
    if (!Engine::hasCurrent()) return nullptr;
    const Engine& e = engine();
    if (gFound.engine == &e && gFound.generation == gPhysicsGeneration) return gFound.world;
    PhysicsWorld* w = e.findModule<PhysicsWorld>();
    if (w) gFound = {&e, w, gPhysicsGeneration};
    return w;
}

PhysicsWorld::PhysicsWorld() {
    ++gPhysicsGeneration;
    layerMasks_.fill(kAllLayers);
}
PhysicsWorld::~PhysicsWorld() { ++gPhysicsGeneration; }

PhysicsScene& PhysicsWorld::scene() {
    if (!scene_) scene_ = std::make_unique<PhysicsScene>(layerMasks_, gravity_);
    return *scene_;
}

void PhysicsWorld::setGravity(Vec3 g) {
    gravity_ = g;
    if (scene_) scene_->setGravity(g);
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        log::error("setLayerCollision: layers are 0-31, got " + std::to_string(a) + " and " + std::to_string(b));
        return;
    }
    auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (collide) {
        layerMasks_[ua] |= 1u << b;
        layerMasks_[ub] |= 1u << a;
    } else {
        layerMasks_[ua] &= ~(1u << b);
        layerMasks_[ub] &= ~(1u << a);
    }
    if (scene_) scene_->layersChanged();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (layerMasks_[static_cast<size_t>(a)] & (1u << b)) != 0;
}

// ---- registration ----

void PhysicsWorld::add(Rigidbody& rb) { scene().add(rb); }
void PhysicsWorld::remove(Rigidbody& rb) {
    if (scene_) scene_->remove(rb);
}
void PhysicsWorld::add(Collider& c) { scene().add(c); }
void PhysicsWorld::remove(Collider& c) {
    if (scene_) scene_->remove(c);
}
void PhysicsWorld::add(WheelCollider& w) {
    for (auto& r : wheels_)
        if (r.get() == &w) return;
    wheels_.push_back(Ref<WheelCollider>(&w));
}
void PhysicsWorld::remove(WheelCollider& w) {
    std::erase_if(wheels_, [&w](const Ref<WheelCollider>& r) { return !r || r.get() == &w; });
}
void PhysicsWorld::changed(Rigidbody& rb) {
    if (scene_) scene_->changed(rb);
}
void PhysicsWorld::changed(Collider& c) {
    if (scene_) scene_->changed(c);
}

int PhysicsWorld::bodyCount() const { return scene_ ? scene_->bodyCount() : 0; }
int PhysicsWorld::colliderCount() const { return scene_ ? scene_->colliderCount() : 0; }

void PhysicsWorld::syncNow() { scene().sync(); }

void PhysicsWorld::syncForCast() {
    int64_t frame = Engine::hasCurrent() ? engine().clock().frameCount() : -1;
    if (frame == castSyncFrame_ && !scene().needsStructure()) return;
    scene().sync();
    castSyncFrame_ = frame;
}

// ---- the step ----

void PhysicsWorld::physicsStep(float dt) {
    PhysicsScene& s = scene();
    s.sync();
    castSyncFrame_ = engine().clock().frameCount();
    for (size_t i = 0; i < wheels_.size(); ++i)
        if (WheelCollider* w = wheels_[i].get()) w->applyForces(dt);
    std::vector<PhysicsEvent> events;
    s.step(dt, events);
    for (size_t i = 0; i < wheels_.size(); ++i)
        if (WheelCollider* w = wheels_[i].get()) w->updateRpm();
    deliver(events);
}

void PhysicsWorld::frameBegin() { inFrame_ = true; }
void PhysicsWorld::frameEnd() { inFrame_ = false; }

void PhysicsWorld::sceneUnloading() {
    // The old scene's objects leave next (their colliders unregister); what remains is
    // rebuilt into a fresh world once the new scene is in place.
    if (scene_) scene_->clearPairs();
}

void PhysicsWorld::sceneLoaded() {
    if (scene_) scene_->resetWorld();
    castSyncFrame_ = -1;
}

namespace {

// Every component of the object, as handles: a callback may add or destroy components.
std::vector<Ref<Component>> receiversOn(GameObject& go) {
    std::vector<Ref<Component>> out;
    out.reserve(go.components().size());
    for (auto& c : go.components()) out.emplace_back(c.get());
    return out;
}

}  // namespace

void PhysicsWorld::colliderDestroyed(Collider& c) {
    // Outside a frame (the engine shutting down) nobody is owed anything.
    if (!scene_ || !inFrame_) return;
    std::vector<PhysicsEvent> ends = scene_->takePendingEndsOf(c);
    if (!ends.empty()) deliver(ends, &c);
}

void PhysicsWorld::deliver(std::vector<PhysicsEvent>& events, const Collider* leaving) {
    for (PhysicsEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? e.a : e.b).get();
            Collider* other = (side == 0 ? e.b : e.a).get();
            if (!self) continue;
            if (e.trigger && !other) continue;  // a trigger callback needs the other collider
            // A collider that is being destroyed with its object hears nothing more.
            if (self == leaving && self->gameObject().isDestroyed()) continue;
            std::vector<Ref<GameObject>> targets{Ref<GameObject>(&self->gameObject())};
            if (const Ref<GameObject>& owner = side == 0 ? e.bodyA : e.bodyB;
                owner && owner.get() != &self->gameObject())
                targets.push_back(owner);
            Collision col;
            if (!e.trigger) {
                col.collider = other;
                col.gameObject = other ? &other->gameObject() : nullptr;
                col.rigidbody = other ? other->attachedRigidbody() : nullptr;
                col.thisCollider = self;
                col.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
                col.contacts.reserve(e.points.size());
                for (const ContactPoint& p : e.points) {
                    ContactPoint q = p;
                    if (side == 1) q.normal = -q.normal;
                    q.thisCollider = self;
                    q.otherCollider = other;
                    col.contacts.push_back(q);
                }
            }
            for (auto& target : targets) {
                if (!target) continue;
                for (auto& ref : receiversOn(*target)) {
                    Component* c = ref.get();
                    if (!c) continue;
                    // The other side may go during an earlier callback.
                    if (e.trigger) {
                        Collider* o = (side == 0 ? e.b : e.a).get();
                        if (!o) break;
                        if (e.begin)
                            c->onTriggerEnter(*o);
                        else
                            c->onTriggerExit(*o);
                    } else if (e.begin) {
                        c->onContactBegin(col);
                    } else {
                        c->onContactEnd(col);
                    }
                }
            }
        }
    }
}

// ---- casts ----

namespace {
// False for a null direction or distance: such a cast hits nothing.
bool makeCastQuery(Vec3 origin, Vec3 dir, float maxDistance, uint32_t layerMask, TriggerInteraction triggers,
                   PhysicsScene::CastQuery& q) {
    Vec3 d = dir.normalized();
    if (d.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
    float len = std::min(maxDistance, kMaxCastDistance);
    q.from = physics_detail::toBt(origin);
    q.to = physics_detail::toBt(origin + d * len);
    q.length = len;
    q.mask = layerMask;
    q.hitTriggers = triggers == TriggerInteraction::Collide;
    return true;
}
}  // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 dir, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           TriggerInteraction triggers) {
    PhysicsScene::CastQuery q;
    if (!makeCastQuery(origin, dir, maxDistance, layerMask, triggers, q)) return false;
    syncForCast();
    return scene().castNearest(q, hit);
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 dir, float maxDistance, uint32_t layerMask, TriggerInteraction triggers) {
    RaycastHit h;
    return raycast(origin, dir, h, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 dir, float maxDistance, uint32_t layerMask,
                                                 TriggerInteraction triggers) {
    PhysicsScene::CastQuery q;
    if (!makeCastQuery(origin, dir, maxDistance, layerMask, triggers, q)) return {};
    syncForCast();
    q.all = true;
    return scene().cast(q);
}

bool PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 dir, RaycastHit& hit, float maxDistance,
                              uint32_t layerMask, TriggerInteraction triggers) {
    if (!(radius > 0)) return raycast(origin, dir, hit, maxDistance, layerMask, triggers);
    PhysicsScene::CastQuery q;
    if (!makeCastQuery(origin, dir, maxDistance, layerMask, triggers, q)) return false;
    syncForCast();
    q.sphereRadius = radius;
    return scene().castNearest(q, hit);
}

void PhysicsWorld::explosion(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
    syncNow();
    for (Rigidbody* rb : scene().dynamicBodies()) rb->addExplosionForce(force, centre, radius, upwardsModifier, mode);
}

}  // namespace kr
