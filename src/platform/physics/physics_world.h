#pragma once
// The physics service: one simulated world per scene, built fresh at every scene load
// (the simulation replays bit for bit only from a fresh world) and stepped at the
// clock's fixed 0.02 s after every component's fixedStep. Add it to the engine once;
// gameplay reaches it with kr::physics().
//
// One step: game-code moves of transforms are copied to bodies and colliders, wheels
// apply their torques, the simulation advances, dynamic bodies write their poses back,
// then contact and trigger events are delivered (ends and exits first, then begins and
// enters, each ordered by the colliders' registration order). Nothing calls gameplay
// code from inside the simulation.
//
// A collider that is disabled (or loses its object's activity) ends its contacts and
// triggers at the next step. One that is destroyed ends them at once, in the end-of-frame
// destroy pass: the other side's onContactEnd / onTriggerExit still names it; its own
// object, being destroyed, hears nothing. A scene load ends nothing: the world is rebuilt.
// On engine shutdown no events are delivered.
//
// Casts see colliders where the last step (or the first cast of the frame) left them.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics_types.h"

namespace kr {

class PhysicsScene;
class WheelCollider;
struct PhysicsEvent;

class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    // Layers are GameObject::layer, 0-31. Every pair collides until told otherwise.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    // Nearest hit along `dir` (need not be unit length) within maxDistance, on layers in
    // `layerMask`; colliders that contain the origin are skipped.
    bool raycast(Vec3 origin, Vec3 dir, RaycastHit& hit, float maxDistance = kInfinity,
                 uint32_t layerMask = kDefaultRaycastLayers, TriggerInteraction triggers = TriggerInteraction::Collide);
    bool raycast(Vec3 origin, Vec3 dir, float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                 TriggerInteraction triggers = TriggerInteraction::Collide);
    // Every hit, nearest first; one per collider.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 dir, float maxDistance = kInfinity,
                                       uint32_t layerMask = kDefaultRaycastLayers,
                                       TriggerInteraction triggers = TriggerInteraction::Collide);
    // A sphere swept along `dir`; colliders it overlaps at the start are skipped.
    bool sphereCast(Vec3 origin, float radius, Vec3 dir, RaycastHit& hit, float maxDistance = kInfinity,
                    uint32_t layerMask = kDefaultRaycastLayers,
                    TriggerInteraction triggers = TriggerInteraction::Collide);

    // Explosion force on every simulated dynamic body whose centre of mass lies within
    // `radius` of `centre` (see Rigidbody::addExplosionForce).
    void explosion(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                   ForceMode mode = ForceMode::Force);

    int bodyCount() const;      // simulated bodies
    int colliderCount() const;  // simulated colliders

    // ---- engine hooks ----
    void frameBegin() override;
    void physicsStep(float dt) override;
    void frameEnd() override;
    void sceneUnloading() override;
    void sceneLoaded() override;

    // ---- used by the physics components ----
    void add(Rigidbody& rb);
    void remove(Rigidbody& rb);
    void add(Collider& c);
    void remove(Collider& c);
    void add(WheelCollider& w);
    void remove(WheelCollider& w);
    void changed(Rigidbody& rb);
    void changed(Collider& c);
    // A collider is about to be freed: the other sides of the pairs it left get their
    // ends and exits now, while it can still be named.
    void colliderDestroyed(Collider& c);
    // Brings bodies and colliders up to date with the scene graph now (casts and
    // velocity writes do it on demand).
    void syncNow();

private:
    PhysicsScene& scene();
    void syncForCast();
    void deliver(std::vector<PhysicsEvent>& events, const Collider* leaving = nullptr);

    std::unique_ptr<PhysicsScene> scene_;
    std::vector<Ref<WheelCollider>> wheels_;
    std::array<uint32_t, kLayerCount> layerMasks_;
    Vec3 gravity_{0, -9.81f, 0};
    int64_t castSyncFrame_ = -1;
    bool inFrame_ = false;  // between frameBegin and frameEnd of the engine's frame
};

// The engine's physics world (a programmer error if none was added).
PhysicsWorld& physics();
// Null when the engine has none, for components that must not abort without it.
PhysicsWorld* findPhysics();

}  // namespace kr
