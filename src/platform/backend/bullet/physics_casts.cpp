// Ray and sphere casts against the Bullet world, with layer masks, the trigger choice and
// the rule that a cast does not report the collider it starts inside.
#include <algorithm>
#include <vector>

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
    bool collider(const ColliderRec* c) const { return layerAndKind(c) && !startsInside(c); }
    bool layerAndKind(const ColliderRec* c) const {
        if (!c) return false;
        if (c->trigger && !q.hitTriggers) return false;
        return (q.mask & (1u << (c->layer & 31))) != 0;
    }
    bool startsInside(const ColliderRec* c) const { return c->raw->containsPoint(origin); }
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
    Found nearest;  // nearest-only: the best so far, when `any`
    bool any = false;
    std::vector<Found> hits;  // every collider's nearest (all only)
    // Returns the fraction Bullet may still look within.
    btScalar add(ColliderRec* c, btScalar f, const btVector3& point, const btVector3& normal) {
        if (!all) {
            if (!any || f < nearest.fraction || (f == nearest.fraction && c->serial < nearest.col->serial))
                nearest = {c, f, point, normal};
            any = true;
            return nearest.fraction;
        }
        auto it = std::find_if(hits.begin(), hits.end(), [c](const Found& h) { return h.col == c; });
        if (it == hits.end())
            hits.push_back({c, f, point, normal});
        else if (f < it->fraction)
            *it = {c, f, point, normal};
        return btScalar(1);
    }
};

// ---- rays: Bullet's broadphase finds the candidates, the shapes are hit exactly ----
//
// Bullet's own ray test against convex shapes is iterative: on a long box (a road piece)
// it misses or misplaces hits away from the middle. Our shapes are boxes, spheres and
// capsules, which a ray meets in closed form.

// Entry distance of a unit ray (o, d) in the shape's own frame, with the outward normal
// there; false when it misses within maxT or starts inside.
bool boxEntry(const btVector3& o, const btVector3& d, const btVector3& half, btScalar maxT, btScalar& t, btVector3& n) {
    btScalar tmin = -BT_LARGE_FLOAT, tmax = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (btFabs(d[i]) < btScalar(1e-12)) {
            if (btFabs(o[i]) > half[i]) return false;
            continue;
        }
        btScalar inv = btScalar(1) / d[i];
        btScalar t1 = (-half[i] - o[i]) * inv, t2 = (half[i] - o[i]) * inv;
        btScalar s = d[i] > 0 ? btScalar(-1) : btScalar(1);  // the face the ray enters by
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0 || tmin > maxT) return false;
    t = tmin;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

bool sphereEntry(const btVector3& o, const btVector3& d, btScalar r, btScalar maxT, btScalar& t, btVector3& n) {
    btScalar b = o.dot(d);
    btScalar c = o.length2() - r * r;
    if (c > 0 && b > 0) return false;
    btScalar disc = b * b - c;
    if (disc < 0) return false;
    btScalar hit = -b - btSqrt(disc);
    if (hit < 0 || hit > maxT) return false;
    t = hit;
    n = (o + d * hit) / r;
    return true;
}

bool capsuleEntry(const btVector3& o, const btVector3& d, int axis, btScalar r, btScalar halfLine, btScalar maxT,
                  btScalar& t, btVector3& n) {
    bool got = false;
    // The side: a cylinder round the axis, between the caps.
    btVector3 oc = o, dc = d;
    oc[axis] = 0;
    dc[axis] = 0;
    btScalar a = dc.length2();
    if (a > btScalar(1e-12)) {
        btScalar b = oc.dot(dc), c = oc.length2() - r * r;
        btScalar disc = b * b - a * c;
        if (disc >= 0) {
            btScalar hit = (-b - btSqrt(disc)) / a;
            btScalar along = o[axis] + d[axis] * hit;
            if (hit >= 0 && hit <= maxT && btFabs(along) <= halfLine) {
                t = hit;
                n = (oc + dc * hit) / r;
                got = true;
            }
        }
    }
    for (btScalar end : {-halfLine, halfLine}) {
        btVector3 centre(0, 0, 0);
        centre[axis] = end;
        btScalar ht;
        btVector3 hn;
        if (sphereEntry(o - centre, d, r, got ? t : maxT, ht, hn) && (!got || ht < t)) {
            t = ht;
            n = hn;
            got = true;
        }
    }
    return got;
}

// The collider's pose in world space, as Bullet has it now; false while it has none. A
// body's part keeps the pose worked out under the same world stamp.
bool worldPose(ColliderRec& c, uint64_t stamp, btTransform& pose) {
    if (c.owner && !c.trigger) {
        const btRigidBody* b = c.owner->body.get();
        if (!b) return false;
        if (c.castPoseStamp != stamp) {
            c.castPose = b->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -c.owner->com) * c.local;
            c.castPoseStamp = stamp;
        }
        pose = c.castPose;
        return true;
    }
    if (!c.obj) return false;
    pose = c.obj->getWorldTransform();
    return true;
}

// Exact hit of a world ray (unit direction) on one collider.
bool rayHit(ColliderRec& c, uint64_t stamp, const btVector3& from, const btVector3& dir, btScalar length, btScalar& t,
            btVector3& normal) {
    btTransform pose;
    if (!worldPose(c, stamp, pose)) return false;
    btVector3 o = pose.invXform(from);
    btVector3 d = pose.getBasis().transpose() * dir;
    btVector3 n;
    bool got = false;
    const btCollisionShape* shape = c.shape.get();
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            got = boxEntry(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), length, t, n);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            got = sphereEntry(o, d, static_cast<const btSphereShape*>(shape)->getRadius(), length, t, n);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* cap = static_cast<const btCapsuleShape*>(shape);
            got = capsuleEntry(o, d, cap->getUpAxis(), cap->getRadius(), cap->getHalfHeight(), length, t, n);
            break;
        }
        default:
            break;
    }
    if (got) normal = (pose.getBasis() * n).normalized();
    return got;
}

struct RayCallback : btBroadphaseRayCallback {
    CastFilter filter;
    Collector out;
    btVector3 from, dir;
    btScalar length;
    uint64_t stamp;  // the scene's world stamp, for kept collider poses
    RayCallback(const PhysicsScene::CastQuery& q, Vec3 o, uint64_t worldStamp)
        : filter{q, o}, out{q.all}, from(q.from), stamp(worldStamp) {
        btVector3 span = q.to - q.from;
        length = span.length();
        dir = span / length;
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }
    // The filter's tests and the exact hit are all pure, so the costly one (whether the
    // ray starts inside, in the collider's own transform) runs last, once, and only for
    // a collider the ray actually meets.
    void test(ColliderRec* c) {
        if (!c || !c->shape || !filter.layerAndKind(c)) return;
        btScalar t;
        btVector3 n;
        if (rayHit(*c, stamp, from, dir, length, t, n) && !filter.startsInside(c))
            out.add(c, t / length, from + dir * t, n);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == static_cast<int>(RecKind::Collider)) {
            test(static_cast<ColliderRec*>(o->getUserPointer()));
        } else if (o->getUserIndex() == static_cast<int>(RecKind::Body)) {
            auto* body = static_cast<const BodyRec*>(o->getUserPointer());
            if (body->hasSolids())
                for (ColliderRec* c : body->solids) test(c);
        }
        return true;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    CastFilter filter;
    Collector out;
    SweepCallback(const PhysicsScene::CastQuery& q, Vec3 o) : filter{q, o}, out{q.all} {}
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

// The leaves whose box the ray meets, by the test Bullet's own walk applies to every
// node (btRayAabb2), four boxes at a time with the ray's side of each box picked once.
// A node's box holds its children's, and that test only passes more easily on a larger
// box, so these are exactly the leaves the walk reaches; the collector keeps the same
// hits in whatever order they come. (The walk widens each box by the ray's zero extent,
// which leaves every bound as it is.) Lane by lane the arithmetic and the comparisons
// are the scalar ones, and each "a > b ? a : b" keeps the original's choice on a NaN.
void scanLeaves(const std::vector<PhysicsScene::LeafBlock>& blocks, const btVector3& from, RayCallback& cb) {
    using Lanes = PhysicsScene::Lanes;
    using Mask = int __attribute__((vector_size(16)));
    const btVector3& inv = cb.m_rayDirectionInverse;
    const bool sx = cb.m_signs[0] != 0, sy = cb.m_signs[1] != 0, sz = cb.m_signs[2] != 0;
    const float fx = from.x(), fy = from.y(), fz = from.z(), ix = inv.x(), iy = inv.y(), iz = inv.z();
    const float lambdaMax = cb.m_lambda_max, lambdaMin = 0;
    for (const PhysicsScene::LeafBlock& b : blocks) {
        const Lanes txmin = ((sx ? b.hi[0] : b.lo[0]) - fx) * ix;
        const Lanes txmax = ((sx ? b.lo[0] : b.hi[0]) - fx) * ix;
        const Lanes tymin = ((sy ? b.hi[1] : b.lo[1]) - fy) * iy;
        const Lanes tymax = ((sy ? b.lo[1] : b.hi[1]) - fy) * iy;
        const Mask missXY = (txmin > tymax) | (tymin > txmax);
        const Lanes tmin1 = tymin > txmin ? tymin : txmin;
        const Lanes tmax1 = tymax < txmax ? tymax : txmax;
        const Lanes tzmin = ((sz ? b.hi[2] : b.lo[2]) - fz) * iz;
        const Lanes tzmax = ((sz ? b.lo[2] : b.hi[2]) - fz) * iz;
        const Mask missZ = (tmin1 > tzmax) | (tzmin > tmax1);
        const Lanes tmin2 = tzmin > tmin1 ? tzmin : tmin1;
        const Lanes tmax2 = tzmax < tmax1 ? tzmax : tmax1;
        const Mask met = ~missXY & ~missZ & (tmin2 < lambdaMax) & (tmax2 > lambdaMin);
        for (int i = 0; i < 4; ++i)
            if (met[i] && b.proxy[i]) cb.process(b.proxy[i]);
    }
}

RaycastHit toHit(const Found& f, float length) {
    RaycastHit h;
    h.collider = f.col->raw;
    h.gameObject = &f.col->raw->gameObject();
    h.rigidbody = f.col->owner ? f.col->owner->raw : nullptr;
    h.point = toKr(f.point);
    h.normal = toKr(f.normal);
    h.distance = f.fraction * length;
    return h;
}

void collect(btCollisionWorld& world, const std::vector<PhysicsScene::LeafBlock>* leaves, uint64_t stamp,
             const PhysicsScene::CastQuery& q, Collector& out) {
    Vec3 origin = toKr(q.from);
    if (q.sphereRadius > 0) {
        btSphereShape sphere(q.sphereRadius);
        SweepCallback cb(q, origin);
        world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), q.from),
                              btTransform(btQuaternion::getIdentity(), q.to), cb, 0);
        out = std::move(cb.out);
        return;
    }
    RayCallback cb(q, origin, stamp);
    if (cb.length > 0) {
        if (leaves)
            scanLeaves(*leaves, q.from, cb);
        else
            world.getBroadphase()->rayTest(q.from, q.to, cb);
    }
    out = std::move(cb.out);
}

}  // namespace

const std::vector<PhysicsScene::LeafBlock>* PhysicsScene::rayLeaves() {
    // Below this many leaves a ray tests each of them instead of walking the trees: the
    // walk's tests of inner nodes and its chase through scattered nodes cost more.
    constexpr int kLeafScanLimit = 64;
    auto& bp = static_cast<btDbvtBroadphase&>(*broadphase_);
    if (bp.m_sets[0].m_leaves + bp.m_sets[1].m_leaves > kLeafScanLimit) return nullptr;
    if (leavesStale_) {
        // Gathered into a few blocks: the rays of a frame then read a few cache lines.
        leaves_.clear();
        int lane = 4;
        for (btDbvtProxy* root : bp.m_stageRoots)
            for (btDbvtProxy* p = root; p; p = p->links[1]) {
                if (lane == 4) {
                    leaves_.emplace_back();
                    lane = 0;
                }
                LeafBlock& b = leaves_.back();
                const btVector3 &lo = p->leaf->volume.Mins(), &hi = p->leaf->volume.Maxs();
                for (int axis = 0; axis < 3; ++axis) {
                    b.lo[axis][lane] = lo[axis];
                    b.hi[axis][lane] = hi[axis];
                }
                b.proxy[lane++] = p;
            }
        leavesStale_ = false;
    }
    return &leaves_;
}

bool PhysicsScene::castNearest(const CastQuery& query, RaycastHit& hit) {
    CastQuery q = query;
    q.all = false;
    Collector out{false};
    collect(*world_, q.sphereRadius > 0 ? nullptr : rayLeaves(), worldStamp_, q, out);
    if (!out.any) return false;
    hit = toHit(out.nearest, q.length);
    return true;
}

std::vector<RaycastHit> PhysicsScene::cast(const CastQuery& q) {
    if (!q.all) {
        RaycastHit h;
        if (!castNearest(q, h)) return {};
        return {h};
    }
    Collector out{true};
    collect(*world_, q.sphereRadius > 0 ? nullptr : rayLeaves(), worldStamp_, q, out);
    std::vector<Found>& found = out.hits;
    // Nearest first; equal distances in registration order.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.col->serial < b.col->serial;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const Found& f : found) hits.push_back(toHit(f, q.length));
    return hits;
}

}  // namespace kr
