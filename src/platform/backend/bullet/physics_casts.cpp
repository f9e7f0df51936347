// Ray and sphere casts against the Bullet world, with layer masks, the trigger choice and
// the rule that a cast does not report the collider it starts inside.
#include <algorithm>
#include <map>

#include "platform/backend/bullet/bullet_convert.h"
#include "platform/backend/bullet/physics_scene.h"
#include "platform/core/game_object.h"

namespace kr {

using namespace physics_detail;

namespace {

struct Found {
    ColliderRec* col = nullptr;
    btScalar fraction = 1;
    btVector3 point, normal;
};

// Shared filtering of both kinds of cast.
struct CastFilter {
    const PhysicsScene::CastQuery& q;
    Vec3 origin;

    bool object(const btCollisionObject* o) const {
        if (o->getUserIndex() == static_cast<int>(RecKind::Body))
            return static_cast<const BodyRec*>(o->getUserPointer())->hasSolids();
        if (o->getUserIndex() != static_cast<int>(RecKind::Collider)) return false;
        auto* c = static_cast<const ColliderRec*>(o->getUserPointer());
        return collider(c);
    }
    bool collider(const ColliderRec* c) const {
        if (!c) return false;
        if (c->trigger && !q.hitTriggers) return false;
        if (!(q.mask & (1u << (c->layer & 31)))) return false;
        return !c->raw->containsPoint(origin);
    }
};

ColliderRec* partOf(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    if (o->getUserIndex() == static_cast<int>(RecKind::Collider)) return static_cast<ColliderRec*>(o->getUserPointer());
    auto* b = static_cast<BodyRec*>(o->getUserPointer());
    int i = info ? info->m_triangleIndex : 0;
    if (i < 0 || i >= static_cast<int>(b->solids.size())) i = 0;
    return b->solids.empty() ? nullptr : b->solids[static_cast<size_t>(i)];
}

// Keeps the nearest hit of each collider; for a nearest-only cast it also narrows the
// search to what is nearer than the best hit so far.
struct Collector {
    bool all;
    std::map<uint64_t, Found> hits;
    btScalar best = 1;
    // Returns the fraction Bullet may still look within.
    btScalar add(ColliderRec* c, btScalar f, const btVector3& point, const btVector3& normal) {
        auto [it, fresh] = hits.try_emplace(c->serial);
        if (fresh || f < it->second.fraction) it->second = {c, f, point, normal};
        if (!all) best = std::min(best, f);
        return all ? btScalar(1) : best;
    }
};

struct RayCallback : btCollisionWorld::RayResultCallback {
    CastFilter filter;
    Collector out;
    btVector3 from, to;
    RayCallback(const PhysicsScene::CastQuery& q, Vec3 o) : filter{q, o}, out{q.all, {}, 1}, from(q.from), to(q.to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderRec* c = partOf(r.m_collisionObject, r.m_localShapeInfo);
        if (!filter.collider(c)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = out.add(c, r.m_hitFraction, from.lerp(to, r.m_hitFraction), n.normalized());
        return m_closestHitFraction;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    CastFilter filter;
    Collector out;
    SweepCallback(const PhysicsScene::CastQuery& q, Vec3 o) : filter{q, o}, out{q.all, {}, 1} {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderRec* c = partOf(r.m_hitCollisionObject, r.m_localShapeInfo);
        // A sphere that already overlaps a collider at the start does not report it.
        if (r.m_hitFraction <= 0 || !filter.collider(c)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = out.add(c, r.m_hitFraction, r.m_hitPointLocal, n.normalized());
        return m_closestHitFraction;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsScene::cast(const CastQuery& q) {
    Vec3 origin = toKr(q.from);
    std::map<uint64_t, Found> found;
    if (q.sphereRadius > 0) {
        btSphereShape sphere(q.sphereRadius);
        SweepCallback cb(q, origin);
        world_->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), q.from),
                                btTransform(btQuaternion::getIdentity(), q.to), cb, 0);
        found = std::move(cb.out.hits);
    } else {
        RayCallback cb(q, origin);
        world_->rayTest(q.from, q.to, cb);
        found = std::move(cb.out.hits);
    }
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (auto& [serial, f] : found) {
        RaycastHit h;
        h.collider = f.col->raw;
        h.gameObject = &f.col->raw->gameObject();
        h.rigidbody = f.col->owner ? f.col->owner->raw : nullptr;
        h.point = toKr(f.point);
        h.normal = toKr(f.normal);
        h.distance = f.fraction * q.length;
        hits.push_back(h);
    }
    // Nearest first; equal distances in registration order (the map's order), kept stable.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    if (!q.all && hits.size() > 1) hits.resize(1);
    return hits;
}

}  // namespace kr
