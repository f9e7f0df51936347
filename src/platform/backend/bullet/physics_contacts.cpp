// Which pairs exist, and the contact diff that turns Bullet's manifolds into begin/end
// and enter/exit events.
#include <algorithm>

#include "platform/backend/bullet/bullet_convert.h"
#include "platform/backend/bullet/physics_scene.h"
#include "platform/core/game_object.h"

namespace kr {

using namespace physics_detail;

namespace {
// Manifold points farther apart than this are Bullet's look-ahead, not a touch.
constexpr btScalar kTouchDistance = 0.005f;
// Enough to describe a face contact; more only costs.
constexpr size_t kMaxPointsPerPair = 8;
}  // namespace

// Reads the record back through the kind stored in the object's user index. A static collider has
// no body, a trigger on a body has both col and body, and a null or unknown object has neither,
// which pairAllowed refuses.
PhysicsScene::Side PhysicsScene::sideOf(const btCollisionObject* o) const {
    Side s;
    if (!o) return s;
    if (o->getUserIndex() == static_cast<int>(RecKind::Body)) {
        s.body = static_cast<BodyRec*>(o->getUserPointer());
        s.layer = o->getUserIndex2();
    } else if (o->getUserIndex() == static_cast<int>(RecKind::Collider)) {
        s.col = static_cast<ColliderRec*>(o->getUserPointer());
        s.body = s.col->owner;
        s.trigger = s.col->trigger;
        s.layer = s.col->layer;
    }
    return s;
}

// Manifold points name a compound's child by index, and buildBody adds the children in the order
// of b.solids, so the index finds the record. A body that uses its lone collider's shape directly
// has no child index, so an index out of range means that collider; with several solids it gives
// null and pointPair drops the point.
ColliderRec* PhysicsScene::childOf(const btCollisionObject* o, int index) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == static_cast<int>(RecKind::Collider)) return static_cast<ColliderRec*>(o->getUserPointer());
    if (o->getUserIndex() != static_cast<int>(RecKind::Body)) return nullptr;
    auto* b = static_cast<BodyRec*>(o->getUserPointer());
    if (b->solids.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(b->solids.size())) return b->solids.size() == 1 ? b->solids[0] : nullptr;
    return b->solids[static_cast<size_t>(index)];
}

// Judges whole Bullet objects. For a body the layer is that of its own object; the layers of its
// parts are tested later, point by point, in pointPair.
bool PhysicsScene::pairAllowed(const btCollisionObject* oa, const btCollisionObject* ob) const {
    Side a = sideOf(oa), b = sideOf(ob);
    if (!a.body && !a.col) return false;
    if (!b.body && !b.col) return false;
    if (a.body && a.body == b.body) return false;      // parts of one body
    if (!a.body && !b.body) return false;              // static against static
    if (!a.col && !a.body->hasSolids()) return false;  // a body with no solid shape
    if (!b.col && !b.body->hasSolids()) return false;
    if (!(layerMasks_[static_cast<size_t>(a.layer & 31)] & (1u << (b.layer & 31)))) return false;
    // Two solids need a dynamic body between them, so a kinematic platform against a static wall
    // makes no pair. A trigger lifts this rule but not the one for static against static: a static
    // trigger meets a kinematic body, not a static collider.
    if (!a.trigger && !b.trigger && !(a.body && dynamic(*a.body)) && !(b.body && dynamic(*b.body))) return false;
    return true;
}

// Turns the pairs of one collider into waiting end events and takes them out of pairs_, so the
// next merge cannot end them twice. The rest keeps its order, which the merge in collectPairs
// needs.
void PhysicsScene::endPairsOf(uint64_t serial) {
    std::erase_if(pairs_, [&](const PairState& p) {
        if (p.key.a != serial && p.key.b != serial) return false;
        PhysicsEvent e;
        e.begin = false;
        e.trigger = p.trigger;
        e.a = p.a;
        e.b = p.b;
        e.bodyA = p.bodyA;
        e.bodyB = p.bodyB;
        pendingEnds_.push_back(std::move(e));
        return true;
    });
}

std::vector<PhysicsEvent> PhysicsScene::takePendingEndsOf(const Collider& c) {
    std::vector<PhysicsEvent> out;
    std::erase_if(pendingEnds_, [&](PhysicsEvent& e) {
        if (e.a.get() != &c && e.b.get() != &c) return false;
        out.push_back(std::move(e));
        return true;
    });
    return out;
}

// Puts the collider with the lower serial first, so a pair has one key whichever way round Bullet
// stores it: serial 7 on body 0 and 3 on body 1 give 3 as a, 7 as b and flipped set. A point that
// does not count gives an empty pair.
PhysicsScene::PointPair PhysicsScene::pointPair(const btPersistentManifold& m, const btManifoldPoint& p) const {
    if (p.getDistance() > kTouchDistance) return {};
    ColliderRec* c0 = childOf(m.getBody0(), p.m_index0);
    ColliderRec* c1 = childOf(m.getBody1(), p.m_index1);
    if (!c0 || !c1 || c0 == c1) return {};
    // Bullet filters bodies as a whole; a body's parts keep their own layers.
    if (!(layerMasks_[static_cast<size_t>(c0->layer & 31)] & (1u << (c1->layer & 31)))) return {};
    if (c1->serial < c0->serial) return {c1, c0, true};
    return {c0, c1, false};
}

void PhysicsScene::gatherPoints(const Touch* first, const Touch* last, std::vector<ContactPoint>& out) const {
    for (const Touch* t = first; t != last; ++t) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(t->manifold);
        for (int k = 0; k < m->getNumContacts() && out.size() < kMaxPointsPerPair; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // A manifold between two compounds can hold points of several collider pairs, so each
            // point is matched again and those of other pairs are passed over.
            PointPair pp = pointPair(*m, p);
            if (pp.a != t->a || pp.b != t->b) continue;
            // Seen from side a: the normal points from b towards a. Bullet's normal on B
            // points towards A.
            ContactPoint cp;
            cp.point = toKr((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            cp.normal = toKr(pp.flipped ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
            cp.separation = p.getDistance();
            out.push_back(cp);
        }
    }
}

// Compares this step's touches with pairs_, both in key order, and appends the differences to
// events. pairs_ stays in order from step to step because nextPairs_ is filled in key order.
void PhysicsScene::collectPairs(std::vector<PhysicsEvent>& events) {
    // Every touching collider pair, once per manifold it shows in. Most steps change no
    // pair, so the points are only read for the pairs that begin.
    touches_.clear();
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const size_t start = touches_.size();
        for (int k = 0; k < m->getNumContacts(); ++k) {
            PointPair pp = pointPair(*m, m->getContactPoint(k));
            if (!pp.a) continue;
            PairKey key{pp.a->serial, pp.b->serial};
            bool seen = false;
            // Searches only the entries of this manifold. Four points between the same two
            // colliders give one touch, while a pair spread over two manifolds keeps two, which
            // gatherPoints needs to reach all its points.
            for (size_t j = start; j < touches_.size() && !seen; ++j) seen = touches_[j].key == key;
            if (!seen) touches_.push_back({key, pp.a, pp.b, i});
        }
    }
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& x, const Touch& y) { return x.key == y.key ? x.manifold < y.manifold : x.key < y.key; });

    auto velocityOf = [](ColliderRec* c) {
        return c->owner && c->owner->body ? toKr(c->owner->body->getLinearVelocity()) : Vec3{};
    };
    std::vector<PhysicsEvent> begins;
    std::vector<PhysicsEvent> ends = std::move(pendingEnds_);
    pendingEnds_.clear();
    // The body objects come from the stored pair, so an end names the same bodies as its begin
    // did, even if a collider has changed owner since.
    auto endOf = [](const PairState& s) {
        PhysicsEvent e;
        e.trigger = s.trigger;
        e.a = s.a;
        e.b = s.b;
        e.bodyA = s.bodyA;
        e.bodyB = s.bodyB;
        return e;
    };
    // Null unless the body sits on another object than the collider, as for a collider on a child
    // of the body.
    auto bodyObject = [](const ColliderRec* c) {
        if (!c->owner || &c->owner->raw->gameObject() == &c->raw->gameObject()) return Ref<GameObject>();
        return Ref<GameObject>(&c->owner->raw->gameObject());
    };
    auto beginOf = [&](const Touch* first, const Touch* last, bool trigger) {
        PhysicsEvent e;
        e.begin = true;
        e.trigger = trigger;
        e.a = first->a->col;
        e.b = first->b->col;
        e.bodyA = bodyObject(first->a);
        e.bodyB = bodyObject(first->b);
        if (!trigger) gatherPoints(first, last, e.points);
        e.relativeVelocity = velocityOf(first->b) - velocityOf(first->a);
        return e;
    };
    // Merge the two ordered lists: what is only old ends, what is only new begins.
    nextPairs_.clear();
    auto old = pairs_.begin();
    const Touch* cur = touches_.data();
    const Touch* end = cur + touches_.size();
    // With old keys K1 and K3 and touches K1 and K2, in rising order, K1 carries over, K2 begins
    // and K3 ends.
    while (old != pairs_.end() || cur != end) {
        if (cur == end || (old != pairs_.end() && old->key < cur->key)) {
            ends.push_back(endOf(*old));
            ++old;
            continue;
        }
        const Touch* group = cur;
        while (cur != end && cur->key == group->key) ++cur;
        bool trigger = group->a->trigger || group->b->trigger;
        if (old == pairs_.end() || group->key < old->key) {
            nextPairs_.push_back(PairState{group->key, group->a->col, group->b->col, bodyObject(group->a),
                                           bodyObject(group->b), trigger});
            begins.push_back(beginOf(group, cur, trigger));
            continue;
        }
        nextPairs_.push_back(std::move(*old));
        if (nextPairs_.back().trigger != trigger) {  // the trigger flag flipped while touching
            ends.push_back(endOf(nextPairs_.back()));
            nextPairs_.back().trigger = trigger;
            nextPairs_.back().bodyA = bodyObject(group->a);
            nextPairs_.back().bodyB = bodyObject(group->b);
            begins.push_back(beginOf(group, cur, trigger));
        }
        ++old;
    }
    std::swap(pairs_, nextPairs_);
    // Ends go first, so a pair whose trigger flag flipped is reported as ended in its old kind
    // before it begins in the new one.
    for (auto& e : ends) events.push_back(std::move(e));
    for (auto& e : begins) events.push_back(std::move(e));
}

}  // namespace kr
