#pragma once
// The Bullet side of the physics world: one btDiscreteDynamicsWorld and a record for
// every registered body and collider. Records outlive the Bullet objects: a scene load
// throws the Bullet world away and builds a fresh one from the records that remain.
//
// Bullet objects:
//   a btRigidBody per Rigidbody, its shape a compound of the body's solid colliders;
//   a static btCollisionObject per solid collider without a body;
//   a btCollisionObject without contact response per trigger collider (on a body, its
//   pose follows the body before every step).
#include "platform/backend/backend_only.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"

namespace kr {

namespace physics_detail {

struct ColliderRec;

enum class RecKind { Body = 1, Collider = 2 };

struct BodyRec {
    Ref<Rigidbody> rb;
    Rigidbody* raw = nullptr;  // valid while registered: removal precedes destruction
    uint64_t serial = 0;
    // Compound of the solids, or a placeholder when none; empty when the body uses its
    // lone solid's shape directly.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRec*> solids;  // in compound child order
    std::vector<ColliderRec*> triggers;
    btVector3 com{0, 0, 0};  // centre of mass in the object's space
    uint64_t poseHash = 0;
    // What the Bullet body was built with; a difference asks for a rebuild.
    float builtMass = 0;
    bool builtKinematic = false;
    bool builtComSet = false;
    Vec3 builtCom{};
    bool rebuild = true;  // shape, mass or kind changed
    bool params = true;   // drag, gravity or constraints changed
    bool hasSolids() const { return !solids.empty(); }
};

struct ColliderRec {
    Ref<Collider> col;
    Collider* raw = nullptr;  // valid while registered
    uint64_t serial = 0;
    BodyRec* owner = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> obj;          // static solid or trigger
    int child = -1;                                  // index in the owner's compound
    btTransform local = btTransform::getIdentity();  // in the owner object's frame
    Vec3 scale{1, 1, 1};
    uint64_t poseHash = 0;
    bool reshape = true;
    int layer = 0;
    bool trigger = false;
    // Its world pose as the casts last worked it out, while the scene's world stamp was
    // castPoseStamp (the rays of a frame meet the same few colliders again and again).
    btTransform castPose;
    uint64_t castPoseStamp = 0;
};

}  // namespace physics_detail

// A contact or trigger change, ready for delivery (side a has the lower serial).
struct PhysicsEvent {
    bool begin = false;
    bool trigger = false;
    Ref<Collider> a, b;
    // The objects of the sides' bodies when not the colliders' own (they hear the event
    // too); for an end, the bodies the pair began with.
    Ref<GameObject> bodyA, bodyB;
    std::vector<ContactPoint> points;  // a's view; pointers filled at delivery
    Vec3 relativeVelocity;             // b's body minus a's body
};

class PhysicsScene {
public:
    explicit PhysicsScene(const std::array<uint32_t, kLayerCount>& layerMasks, Vec3 gravity);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void add(Rigidbody& rb);
    void remove(Rigidbody& rb);
    void add(Collider& c);
    void remove(Collider& c);
    void changed(Rigidbody& rb);
    void changed(Collider& c);
    void setGravity(Vec3 g);
    void layersChanged();

    // Throws the Bullet world away (scene load); records stay and are rebuilt.
    void resetWorld();
    // Forgets every pair without events (the scene they belonged to is going).
    void clearPairs() {
        pairs_.clear();
        pendingEnds_.clear();
    }
    bool needsStructure() const { return structureDirty_; }
    // Takes out the ends still waiting for delivery that involve `c`.
    std::vector<PhysicsEvent> takePendingEndsOf(const Collider& c);
    // Structure and poses up to date with the scene graph.
    void sync();
    // One Bullet step, pose write-back, then the contact diff appended to `events`.
    void step(float dt, std::vector<PhysicsEvent>& events);

    // ---- casts ----
    struct CastQuery {
        btVector3 from, to;
        float length = 0;
        uint32_t mask = kDefaultRaycastLayers;
        bool hitTriggers = true;
        float sphereRadius = 0;  // 0: ray
        bool all = false;
    };
    std::vector<RaycastHit> cast(const CastQuery& q);
    // The nearest hit only (q.all is not read), without building a list.
    bool castNearest(const CastQuery& q, RaycastHit& hit);
    // Four leaves of the broadphase's trees as they stand, each bound of the four boxes
    // side by side so that a ray tests the four at once.
    using Lanes = float __attribute__((vector_size(16)));
    struct LeafBlock {
        Lanes lo[3], hi[3];                // per axis: the boxes' min and max
        btBroadphaseProxy* proxy[4] = {};  // null past the last leaf
    };

    // ---- bodies ----
    bool dynamic(const physics_detail::BodyRec& b) const;
    std::vector<Rigidbody*> dynamicBodies() const;
    int bodyCount() const;
    int colliderCount() const;

    // Used by Bullet's pair filter and the casts.
    bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;

private:
    struct PairKey {
        uint64_t a, b;
        bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const PairKey& o) const = default;
    };
    struct PairState {
        PairKey key;
        Ref<Collider> a, b;
        Ref<GameObject> bodyA, bodyB;
        bool trigger = false;
    };
    // The colliders of a manifold point, lower serial first; null when it does not count.
    struct PointPair {
        physics_detail::ColliderRec* a = nullptr;
        physics_detail::ColliderRec* b = nullptr;
        bool flipped = false;  // a is the manifold's body 1
    };
    // A collider pair seen touching in one manifold this step.
    struct Touch {
        PairKey key;
        physics_detail::ColliderRec* a;
        physics_detail::ColliderRec* b;
        int manifold;
    };
    struct Side {
        physics_detail::BodyRec* body = nullptr;
        physics_detail::ColliderRec* col = nullptr;  // null for a compound as a whole
        bool trigger = false;
        int layer = 0;
    };
    Side sideOf(const btCollisionObject* o) const;
    physics_detail::ColliderRec* childOf(const btCollisionObject* o, int index) const;

    void createWorld();
    void destroyBulletObjects();
    void resolveOwners();
    void buildCollider(physics_detail::ColliderRec& c);
    void buildBody(physics_detail::BodyRec& b);
    void applyParams(physics_detail::BodyRec& b);
    // Takes the Bullet body out, keeping its velocities in the Rigidbody for the rebuild.
    void detachBody(physics_detail::BodyRec& b);
    void removeColliderObject(physics_detail::ColliderRec& c);
    void placeBodyTriggers(physics_detail::BodyRec& b);
    void syncPoses();
    void endPairsOf(uint64_t serial);
    void collectPairs(std::vector<PhysicsEvent>& events);
    PointPair pointPair(const btPersistentManifold& m, const btManifoldPoint& p) const;
    void gatherPoints(const Touch* first, const Touch* last, std::vector<ContactPoint>& out) const;
    // The leaves for a ray to test one by one, gathered once since the world last
    // changed; null when the world is too large for that to pay.
    const std::vector<LeafBlock>* rayLeaves();

    const std::array<uint32_t, kLayerCount>& layerMasks_;
    Vec3 gravity_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<physics_detail::BodyRec>> bodies_;         // registration order
    std::vector<std::unique_ptr<physics_detail::ColliderRec>> colliders_;  // registration order
    std::vector<PairState> pairs_;                                         // touching now, ordered by key
    // Scratch of collectPairs, kept to reuse the memory.
    std::vector<Touch> touches_;
    std::vector<PairState> nextPairs_;
    std::vector<PhysicsEvent> pendingEnds_;  // pairs ended by removals, delivered next step
    uint64_t nextSerial_ = 1;
    bool structureDirty_ = true;
    // Every change to the Bullet world (a step, a sync, an object in or out) marks them
    // stale and moves the stamp that kept collider poses are checked against.
    void worldTouched() {
        leavesStale_ = true;
        ++worldStamp_;
    }
    std::vector<LeafBlock> leaves_;
    bool leavesStale_ = true;
    uint64_t worldStamp_ = 1;
};

}  // namespace kr
